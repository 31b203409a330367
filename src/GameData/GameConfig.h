#pragma once
// GameConfig — the content configuration: a few fixed constants, the references to the content tables,
// and the start-up pass that unlocks the beat characters remote configuration marks as free.
//
//   TotalLevel, MaxCountSkinProgressVictory, listTypeSkinDaily   fixed constants (50, 3, [3])
//   CharacterResourceData      the character table (Resources/CharacterResourceData.json)
//   GuessEmojiQuestionData     the emoji quiz's question table
//   GuessVoiceQuestionData     the voice quiz's question table
//                              All three are named by the "GameConfig" table and read on wake; a reference
//                              set before then (a builder, a test) is kept. The question table classes
//                              belong to the quiz modes; they load through AssetRef as any table does.
//   Start()                    starts the free-character pass: tested once per frame until the remote values
//                              have arrived (IsFirebaseGetDataCompleted) and the profile is loaded
//                              (allDataLoaded), then CheckCharacterBeatUnlock(beat_normal), then (beat_horror)
//   CheckCharacterBeatUnlock(mode)   unlocks, in that mode, every character of the mode's remote list whose
//                              RewardAdCount ≤ 0 and whose index the character table has; only adds
//   IsCharacterBeatRewardAd(id, mode)   the character is in the mode's remote list with RewardAdCount > 0
//                              and not unlocked in that mode: the picker marks it for unlock by rewarded ad
//
// The normal remote list is ItemBeatCharacterConfig; every other mode reads ItemBeatHorrorCharacterConfig.
// Frame thread only. Lives with the service objects of the splash scene.
#include <array>

#include "Analytics/AnalyticID.h"
#include "Foundation/SingletonBehaviour.h"
#include "GameData/AssetRef.h"
#include "GameData/CharacterResourceData.h"
#include "Platform/Engine/Routine.h"

namespace GuessEmoji {
class GuessEmojiQuestionData;
}
namespace GuessVoice {
class GuessVoiceQuestionData;
}

class GameConfig : public SingletonBehaviour<GameConfig> {
 public:
  using GameModeName = AnalyticID::GameModeName;

  static constexpr int TotalLevel = 50;
  static constexpr int MaxCountSkinProgressVictory = 3;
  static constexpr std::array<int, 1> listTypeSkinDaily = {3};

  AssetRef<::CharacterResourceData> CharacterResourceData;
  AssetRef<GuessEmoji::GuessEmojiQuestionData> GuessEmojiQuestionData;
  AssetRef<GuessVoice::GuessVoiceQuestionData> GuessVoiceQuestionData;

  void CheckCharacterBeatUnlock(GameModeName mode);
  bool IsCharacterBeatRewardAd(int id, GameModeName mode) const;

  void Awake() override;
  void Start() override;

 private:
  Engine::Routine UnlockFreeCharacterBeats();
  void ReadReferences();
};
