#pragma once
// eData — the keys of the player profile. Each member but None names one save file (the member name,
// scrambled, is the file name), so the names must never change.
//
// KORVEL_EDATA_FIELDS(F, X) is the one list of keys: F(X, member, value, stored type, default). The
// enumeration, DataField's fields and the load/save loops all expand it, so they cannot drift apart.
// Types with commas go through the aliases in DataField.h.
#include "Platform/Engine/Json.h"

#define KORVEL_EDATA_FIELDS(F, X)                              \
  F(X, FirstOpen, 1, bool, false)                              \
  F(X, FirstPlay, 2, bool, false)                              \
  F(X, Rated, 3, bool, false)                                  \
  F(X, RemoveAds, 4, bool, false)                              \
  F(X, GDPR, 5, bool, true)                                    \
  F(X, GDPRShowed, 6, bool, false)                             \
  F(X, MuteAll, 7, bool, false)                                \
  F(X, Music, 8, bool, true)                                   \
  F(X, SoundFX, 9, bool, true)                                 \
  F(X, Vibrate, 10, bool, true)                                \
  F(X, MasterVolume, 11, float, 1.0f)                          \
  F(X, MusicVolume, 12, float, 1.0f)                           \
  F(X, SoundFXVolume, 13, float, 1.0f)                         \
  F(X, Coin, 14, int, 0)                                       \
  F(X, Diamond, 15, int, 0)                                    \
  F(X, VictoryCount, 16, int, 0)                               \
  F(X, LoseCount, 17, int, 0)                                  \
  F(X, CurrentLevel, 18, int, 1)                               \
  F(X, LevelUnlocked, 19, int, 1)                              \
  F(X, ListLevelUnlockID, 20, IntList, {0})                    \
  F(X, DictLevelPlayInfoData, 21, LevelPlayInfoDict, {})       \
  F(X, DictGameModePlayInfoData, 22, GameModePlayInfoDict, {}) \
  F(X, SkinSelectedID, 23, int, 0)                             \
  F(X, TrySkinSelectedID, 24, int, -1)                         \
  F(X, LastSkinSelectedID, 25, int, 0)                         \
  F(X, ListSkinUnlockedID, 26, IntList, {0})                   \
  F(X, ListSkinAdsID, 27, SkinAdsProgressList, {})             \
  F(X, DayLogin, 28, int64_t, 1)                               \
  F(X, DayDailyReward, 29, int, 0)                             \
  F(X, StartAngleSpin, 30, float, 0.0f)                        \
  F(X, CanSpin, 31, bool, false)                               \
  F(X, TimeSpin, 32, int64_t, 1)                               \
  F(X, CountDownTimeSpin, 33, float, -1.0f)                    \
  F(X, ListIdSkinSpin, 34, IntList, {})                        \
  F(X, ProgressSkinVictoryCurrentCount, 35, int, 0)            \
  F(X, ListIdSkinVictoryProgressDisplayed, 36, IntList, {})    \
  F(X, CurrentLanguage, 37, int, 0)                            \
  F(X, ListCharacterBeatUnlockedID, 38, IntList, {})           \
  F(X, ListCharacterBeatHorrorUnlockedID, 39, IntList, {})     \
  F(X, BeatStageMix, 40, StringList, {})

#define KORVEL_EDATA_AS_ENUM_(X, name, value, type, fallback) X(name, value)
#define KORVEL_EDATA_VALUES(X) X(None, 0) KORVEL_EDATA_FIELDS(KORVEL_EDATA_AS_ENUM_, X)

namespace Korvel::SaveData {

THRUMBO_ENUM(eData, int, KORVEL_EDATA_VALUES)

// Keys 1 to 40 each have a file; None has none. BeatStageMix (the stage left last, per theme, as mix
// codes) came after the others: a folder from before it gets its default file on the next start.
inline constexpr int kStoredKeyCount = static_cast<int>(Engine::EnumCount<eData>()) - 1;

}  // namespace Korvel::SaveData
