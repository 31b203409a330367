// The game-mode manager base: the play state, the outcomes with their delayed popups, revive limits and
// the level statistics stored in the profile.
#include <gtest/gtest.h>

#include "Analytics/TrackingManager.h"
#include "Beat/GameManager.h"
#include "Foundation/EventDispatcher.h"
#include "GameData/ProfileFixture.h"
#include "Platform/Engine/Log.h"

namespace {

using State = GameManager::GamePlayState;

// Records what the framework analytics manager hands its back-ends, as "list:name key=value:type …".
class Journal : public Korvel::Analytics::IAnalytic {
 public:
  Journal(std::string list, std::vector<std::string>& out) : list_(std::move(list)), out_(out) {}
  void Init(const std::vector<std::string>&) override {}
  void TrackEvent(const std::string& name, const Korvel::Analytics::Parameters& parameters) override {
    static const char* kTypes[] = {"absent", "bool", "int", "int64", "float", "double", "text"};
    std::string entry = list_ + ":" + name;
    for (const auto& [key, value] : parameters)
      entry += " " + key + "=" + KorvelSDK::Runtime::Analytics::TrackingValueText(value) + ":" + kTypes[value.index()];
    out_.push_back(entry);
  }
  void TrackEvent(const std::string& name) override { out_.push_back(list_ + ":" + name); }
  void ApplicationOnPause(bool) override {}

 private:
  std::string list_;
  std::vector<std::string>& out_;
};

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
      Korvel::EventDispatcher::PostEvent(std::string(step) == "lose" ? Korvel::EventID::Lose
                                                                     : Korvel::EventID::Victory);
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

// Each step reports the level event (mode none; "first" only while its counter is 0) and then the play
// event with the manager's own mode, location gameplay and the step's state.
TEST_F(GameManagerTest, EachStepReportsItsLevelEventThenThePlayWithTheModeBeforeCounting) {
  auto* tracking = Engine::GameObject::Create("TrackingManager")->AddComponent<Korvel::Analytics::TrackingManager>();
  Frames(1);
  std::vector<std::string> journal;
  tracking->Analytics.clear();
  tracking->LimitedAnalytics.clear();
  tracking->Analytics.push_back(std::make_unique<Journal>("main", journal));
  tracking->LimitedAnalytics.push_back(std::make_unique<Journal>("limited", journal));
  auto play = [](const char* event, const char* state) {
    return std::string("main:") + event + "_guess_voice level=4:text location=gameplay:text state=" + state + ":text";
  };
  struct Case {
    const char* name;
    std::function<void(GameManager&)> step;
    std::vector<std::string> reported;
  };
  const Case cases[] = {
      {"first play",
       [](GameManager& m) { m.PlayGame(); },
       {"limited:lv_start", "main:Lv_Start_4", play("game_start", "playing")}},
      {"second play", [](GameManager& m) { m.PlayGame(); }, {play("game_start", "playing")}},
      {"first loss", [](GameManager& m) { m.Lose(); }, {"limited:lv_lose", "main:Lv_Lose_4", play("game_end", "lose")}},
      {"second loss", [](GameManager& m) { m.Lose(); }, {play("game_end", "lose")}},
      {"replay",
       [](GameManager& m) { m.ReplayLevel(AnalyticID::LocationTracking::reset_beat); },
       {play("game_end", "replay")}},
      {"skip",
       [](GameManager& m) { m.SkipLevel(AnalyticID::LocationTracking::reset_beat); },
       {play("game_end", "skip")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    profile->SetCurrentLevel(4);
    GameManager* m = MakeManager();
    Frames(1);
    m->gameMode = AnalyticID::GameModeName::guess_voice;
    journal.clear();
    c.step(*m);
    EXPECT_EQ(journal, c.reported);
    Engine::Destroy(m->gameObject());
    Frames(1);
  }
  EXPECT_EQ(Record().playCount, 2);
  EXPECT_EQ(Record().loseCount, 2);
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
