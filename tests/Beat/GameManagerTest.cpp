// The game-mode manager base: the play state, the outcomes with their delayed popups, revive limits and
// the level statistics stored in the profile.
#include <gtest/gtest.h>

#include "Beat/GameManager.h"
#include "Foundation/EventDispatcher.h"
#include "GameData/ProfileFixture.h"
#include "Platform/Engine/Log.h"

namespace {

using State = GameManager::GamePlayState;

class GameManagerTest : public TestSupport::ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    profile = MakeProfile();
    profile->SetCurrentLevel(4);
  }
  GameManager* MakeManager(bool playOnStart = false) {
    Engine::BuildScope build;
    auto* m = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    m->playOnStart = playOnStart;
    return m;
  }
  GameManager::LevelPlayInfoData Record() { return profile->GetLevelPlayInfoData(4); }

  GameData* profile = nullptr;
};

TEST_F(GameManagerTest, SetUpReadsTheLevelAndAFirstPlayIsCountedOnceAndStored) {
  GameManager* m = MakeManager(true);
  Frames(1);
  EXPECT_EQ(m->currentLevel, 4);
  EXPECT_EQ(m->gameplayStatus, State::playing);
  m->PlayGame();  // already playing: not counted again
  EXPECT_EQ(Record().playCount, 1);
  EXPECT_EQ(Record().levelId, 4);
  EXPECT_NE(Stored("DictLevelPlayInfoData").find(R"("playCount":1)"), std::string::npos) << "written through";
}

TEST_F(GameManagerTest, WithoutPlayOnStartNothingIsPlayedOrCounted) {
  GameManager* m = MakeManager(false);
  Frames(1);
  EXPECT_EQ(m->gameplayStatus, State::none);
  EXPECT_EQ(Record().playCount, 0);
}

TEST_F(GameManagerTest, AnOutcomeIsFinalAndCountedOnceWhateverArrivesLater) {
  struct Case {
    const char* name;
    std::vector<const char*> steps;  // "lose" / "victory", posted on the bus
    State final;
    int losses, victories, level;
  };
  const Case cases[] = {
      {"lose twice", {"lose", "lose"}, State::lose, 1, 0, 4},
      {"victory after lose", {"lose", "victory"}, State::lose, 1, 0, 4},
      {"lose after victory", {"victory", "lose"}, State::victory, 0, 1, 5},
      {"victory twice", {"victory", "victory"}, State::victory, 0, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    profile->SetCurrentLevel(4);
    profile->SetDictLevelPlayInfoData({});
    GameManager* m = MakeManager(true);
    Frames(1);
    for (const char* step : c.steps)
      Korvel::EventDispatcher::PostEvent(std::string(step) == "lose" ? Korvel::EventID::Lose : Korvel::EventID::Victory);
    EXPECT_EQ(m->gameplayStatus, c.final);
    EXPECT_EQ(profile->CurrentLevel(), c.level) << "a victory moves the level on, once";
    const auto record = profile->GetLevelPlayInfoData(4);
    EXPECT_EQ(record.loseCount, c.losses);
    EXPECT_EQ(record.victoryCount, c.victories);
    Engine::Destroy(m->gameObject());
    Frames(1);
  }
}

TEST_F(GameManagerTest, ThePopupWaitsItsDelayOfGameTimeAndDiesWithTheManager) {
  Engine::LogCapture log;
  GameManager* m = MakeManager(true);
  Frames(1);
  m->Lose();
  Frames(170);  // 2.83 s of the 3 s
  EXPECT_FALSE(log.Contains("CanvasManager.Instance.Push(eUIName.LosePopup)"));
  Frames(12);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "CanvasManager.Instance.Push(eUIName.LosePopup)"));

  log.Clear();
  Engine::Destroy(m->gameObject());
  Frames(1);
  GameManager* other = MakeManager(true);
  Frames(1);
  other->Victory();
  Engine::Destroy(other->gameObject());
  Frames(240);
  EXPECT_FALSE(log.ContainsSubstring("VictoryPopup")) << "a scene change drops the pending popup";
}

TEST_F(GameManagerTest, OneReviveIsOfferedThenTheNextCheckLoses) {
  Engine::LogCapture log;
  GameManager* m = MakeManager(true);
  Frames(1);
  m->CheckRevive();
  EXPECT_EQ(m->gameplayStatus, State::revive);
  EXPECT_EQ(m->currentCountShowRevive, 1);
  m->CheckRevive();  // twice without a revive: nothing more
  EXPECT_EQ(m->currentCountShowRevive, 1);
  Frames(1);
  EXPECT_EQ(log.Count("CanvasManager.Instance.Push(eUIName.RevivePopup)"), 1);

  int revived = 0;
  Korvel::EventCallback onRevive([&](Engine::Component*, const Korvel::EventParams&) { ++revived; });
  Korvel::EventDispatcher::RegisterListener(Korvel::EventID::PlayerRevive, onRevive);
  m->Revive();
  EXPECT_EQ(m->gameplayStatus, State::playing);
  EXPECT_EQ(revived, 1);
  m->CheckRevive();
  EXPECT_EQ(m->gameplayStatus, State::lose) << "the limit is reached: straight to the loss";
  EXPECT_EQ(Record().loseCount, 1);
}

TEST_F(GameManagerTest, SkipAndReplayAreCountedAndASkipMovesTheLevelOn) {
  GameManager* m = MakeManager(true);
  Frames(1);
  m->ReplayLevel(AnalyticID::LocationTracking::gameplay);
  m->SkipLevel(AnalyticID::LocationTracking::gameplay);
  EXPECT_EQ(profile->CurrentLevel(), 5);
  EXPECT_EQ(Record().replayCount, 1);
  EXPECT_EQ(Record().skipCount, 1);
}

TEST_F(GameManagerTest, OnlyCoinsAndDiamondsAreCollectedAndScoreAdds) {
  GameManager* m = MakeManager();
  m->CollectResources(ItemResourceType::Coin, 3);
  m->CollectResources(ItemResourceType::Diamond, 2);
  m->CollectResources(ItemResourceType::Skin, 5);
  m->AddScore(7);
  m->AddScore(-2);
  EXPECT_EQ(m->CoinCollected(), 3);
  EXPECT_EQ(m->DiamondCollected(), 2);
  EXPECT_EQ(m->Score, 5);
}

}  // namespace
