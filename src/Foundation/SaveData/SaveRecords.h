#pragma once
// Records stored inside the profile's collections. Field names are the JSON keys of the save files.
//
//   LevelPlayInfoData      play statistics of one level (all counters start at 0)
//   GameModePlayInfoData   how often a mode was played
//   SkinAdsProgress        ads watched towards a skin
#include "Platform/Engine/Json.h"

namespace Korvel::SaveData {

struct LevelPlayInfoData {
  int levelId = 0;
  int playCount = 0;
  int victoryCount = 0;
  int loseCount = 0;
  int deadCount = 0;
  int reviveCount = 0;
  int skipCount = 0;
  int replayCount = 0;
  int score = 0;

  LevelPlayInfoData() = default;
  LevelPlayInfoData(int levelId_, int playCount_, int victoryCount_, int loseCount_, int deadCount_, int reviveCount_,
                    int skipCount_, int replayCount_, int score_)
      : levelId(levelId_),
        playCount(playCount_),
        victoryCount(victoryCount_),
        loseCount(loseCount_),
        deadCount(deadCount_),
        reviveCount(reviveCount_),
        skipCount(skipCount_),
        replayCount(replayCount_),
        score(score_) {}
  bool operator==(const LevelPlayInfoData&) const = default;
};
THRUMBO_RECORD(LevelPlayInfoData, levelId, playCount, victoryCount, loseCount, deadCount, reviveCount, skipCount,
               replayCount, score)

struct GameModePlayInfoData {
  int timesPlay = 0;

  GameModePlayInfoData() = default;
  explicit GameModePlayInfoData(int timesPlay_) : timesPlay(timesPlay_) {}
  bool operator==(const GameModePlayInfoData&) const = default;
};
THRUMBO_RECORD(GameModePlayInfoData, timesPlay)

struct SkinAdsProgress {
  int id = 0;
  int currentProgress = 0;

  SkinAdsProgress() = default;
  SkinAdsProgress(int id_, int currentProgress_) : id(id_), currentProgress(currentProgress_) {}
  bool operator==(const SkinAdsProgress&) const = default;
};
THRUMBO_RECORD(SkinAdsProgress, id, currentProgress)

}  // namespace Korvel::SaveData
