#pragma once
// AudioNames — the music and sound identifiers. Their member names are the keys of the "AudioTable"
// resource, so renaming one is a change of the data format.
//
//   eMusicName   None 0, BGM 1
//   eSoundName   56 members: effects 0–7 and 28–35, one normal loop per character 8–27 (8 + index) and one
//                horror loop per character 36–55 (36 + index), in the order of the character roster
//   NormalBeatOf(k) / HorrorBeatOf(k)   the loops of character k (0–19); None outside that range
//   EnumName(name) / EnumFromName<eSoundName>(text)   see Platform/Engine/Json.h
#include <cstdint>

#include "Platform/Engine/Json.h"

namespace Korvel::Audio {

#define KORVEL_MUSIC_NAME_VALUES(X) \
  X(None, 0)                        \
  X(BGM, 1)
THRUMBO_ENUM(eMusicName, int32_t, KORVEL_MUSIC_NAME_VALUES)

#define KORVEL_SOUND_NAME_VALUES(X) \
  X(None, 0)                        \
  X(ButtonClick, 1)                 \
  X(CollectCoin, 2)                 \
  X(CollectDiamond, 3)              \
  X(Tick, 4)                        \
  X(Lose, 5)                        \
  X(Victory, 6)                     \
  X(SuccessReward, 7)               \
  X(BongoBeatNormal, 8)             \
  X(TockBeatNormal, 9)              \
  X(KikoBeatNormal, 10)             \
  X(DotBeatNormal, 11)              \
  X(RumbleBeatNormal, 12)           \
  X(WubBeatNormal, 13)              \
  X(GubboBeatNormal, 14)            \
  X(MaveBeatNormal, 15)             \
  X(LumoBeatNormal, 16)             \
  X(HumBeatNormal, 17)              \
  X(CleffBeatNormal, 18)            \
  X(QuillBeatNormal, 19)            \
  X(PipBeatNormal, 20)              \
  X(FizzBeatNormal, 21)             \
  X(NibBeatNormal, 22)              \
  X(ZeeBeatNormal, 23)              \
  X(HootBeatNormal, 24)             \
  X(EchoBeatNormal, 25)             \
  X(JoltBeatNormal, 26)             \
  X(SizzleBeatNormal, 27)           \
  X(SpendCoin, 28)                  \
  X(CoinMove, 29)                   \
  X(EarnCoin, 30)                   \
  X(ThreeTwoOneGo, 31)              \
  X(ClockCountdown, 32)             \
  X(CorrectAnswer, 33)              \
  X(WrongAnswer, 34)                \
  X(CardShuffle, 35)                \
  X(BongoBeatHorror, 36)            \
  X(TockBeatHorror, 37)             \
  X(KikoBeatHorror, 38)             \
  X(DotBeatHorror, 39)              \
  X(RumbleBeatHorror, 40)           \
  X(WubBeatHorror, 41)              \
  X(GubboBeatHorror, 42)            \
  X(MaveBeatHorror, 43)             \
  X(LumoBeatHorror, 44)             \
  X(HumBeatHorror, 45)              \
  X(CleffBeatHorror, 46)            \
  X(QuillBeatHorror, 47)            \
  X(PipBeatHorror, 48)              \
  X(FizzBeatHorror, 49)             \
  X(NibBeatHorror, 50)              \
  X(ZeeBeatHorror, 51)              \
  X(HootBeatHorror, 52)             \
  X(EchoBeatHorror, 53)             \
  X(JoltBeatHorror, 54)             \
  X(SizzleBeatHorror, 55)
THRUMBO_ENUM(eSoundName, int32_t, KORVEL_SOUND_NAME_VALUES)

inline constexpr int kCharacterCount = 20;
inline constexpr int32_t kFirstNormalBeat = 8;
inline constexpr int32_t kFirstHorrorBeat = 36;

constexpr eSoundName NormalBeatOf(int character) {
  return character >= 0 && character < kCharacterCount ? static_cast<eSoundName>(kFirstNormalBeat + character)
                                                       : eSoundName::None;
}
constexpr eSoundName HorrorBeatOf(int character) {
  return character >= 0 && character < kCharacterCount ? static_cast<eSoundName>(kFirstHorrorBeat + character)
                                                       : eSoundName::None;
}

}  // namespace Korvel::Audio
