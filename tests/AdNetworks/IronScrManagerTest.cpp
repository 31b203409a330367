/*
 * Runs the IronSource manager against simulated networks and checks its start-up, loading,
 * banners, rewards and closing of ads. A test sets the app-instance id, builds the networks,
 * scripts the simulated ads if needed, and steps frames until the manager reports itself
 * initialized. Most checks then read the simulator's call log or the answers collected from ad
 * callbacks. Tests that loop over cases rebuild the whole fixture in each round, because the log
 * and the manager's state would otherwise carry over.
 */
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "Ads/IronScrManager.h"
#include "Analytics/Sdk/AdjustInitializer.h"
#include "NetworksFixture.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Input.h"
#include "Platform/UI/RectTransform.h"
#include "Startup/ConsentDecision.h"

namespace AdsTests {
namespace {

using Korvel::Ads::IronScrManager;
using KorvelSDK::Runtime::Analytics::AdjustInitializer;

class IronSourceTest : public NetworksTest {
 protected:
  // Borrowed from api and not cleared by TearDown(), so after a rebuild it must be set again
  // through MakeIronSource() before use.
  IronScrManager* irs = nullptr;

  void TearDown() override {
    // The id is process-wide; left set, it would spare the next test the wait for a user id.
    AdjustInitializer::firebaseAppInstanceId.clear();
    NetworksTest::TearDown();
  }
  template <class Edit>
  void MakeIronSource(const std::string& remote, Edit edit) {
    MakeNetworks(remote, edit);
    // Null when the facade runs another kind of manager; StartIronSource() then returns false,
    // which stops a test that asserts it before irs is used.
    irs = dynamic_cast<IronScrManager*>(api->adsManager.get());
  }
  void MakeIronSource(const std::string& remote = "") {
    MakeIronSource(remote, [](KorvelSettings&) {});
  }
  // Steps frames until the manager is initialized and returns false when maxFrames run out. The
  // flag is read before each step, so a manager that is already up costs no frame.
  bool StartIronSource(int maxFrames = 200) {
    for (int i = 0; i < maxFrames; ++i) {
      if (irs && irs->adsInitializationCompleted) return true;
      Step();
    }
    return false;
  }
  // Picks the logged calls of one name, in log order. The log is read afresh each time, so counts
  // include everything since the start of the test, not just since the last check.
  static std::vector<Sim::Args> Calls(const std::string& name) {
    std::vector<Sim::Args> lines;
    for (const Sim::Args& line : Sim::Testing::ReadLog())
      if (line.value("kind", "") == "call" && line.value("name", "") == name) lines.push_back(line);
    return lines;
  }
};

// LevelPlay starts with the analytics app-instance id as user id, or an empty one after 10 real seconds.
TEST_F(IronSourceTest, TheUserIdIsTheAppInstanceIdOrEmptyAfterTenSeconds) {
  struct Case {
    const char* appInstanceId;
    double earliest;  // real seconds before the start can happen
  };
  for (const Case& c : {Case{"app-instance-7", 0}, Case{"", IronScrManager::kUserIdWaitSeconds}}) {
    SCOPED_TRACE(c.appInstanceId);
    // The rebuild must come before the id is set, since TearDown() clears it.
    TearDown();
    SetUp();
    AdjustInitializer::firebaseAppInstanceId = c.appInstanceId;
    MakeIronSource();
    // The frame limit has to outlast the ten-second wait of the empty-id case; it also bounds how
    // late the start may come, while the earliest time below bounds how soon.
    ASSERT_TRUE(StartIronSource(120));
    const auto init = Calls("LevelPlay.Init");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0]["args"]["userId"], c.appInstanceId);
    EXPECT_EQ(init[0]["args"]["appKeySet"], true);
    EXPECT_FALSE(init[0].dump().find("demo-levelplay-app-key") != std::string::npos) << "the key is not logged";
    EXPECT_GE(init[0]["time"].get<double>(), c.earliest);
    EXPECT_EQ(Calls("IronSourceAdQuality.Initialize").size(), 1u);
  }
}

TEST_F(IronSourceTest, WithoutAnAppKeyNothingStartsAndEveryShowClosesFalse) {
  // Capturing begins before the networks are built, so an error logged during their set-up is
  // caught too.
  Engine::LogCapture log;
  MakeIronSource("", [](KorvelSettings& s) { s.irsAppKey.clear(); });
  // The id is empty here, so a start would come only after the ten-second wait; the user-id test
  // shows that 120 frames are enough for that, which gives the missing Init call its meaning.
  Step(120);
  EXPECT_TRUE(log.ContainsSubstring("KorvelSettings IronsouceAppKey is EMPTY!!!"));
  EXPECT_TRUE(Calls("LevelPlay.Init").empty());
  EXPECT_FALSE(irs->IsInterAdReady(false));
  EXPECT_FALSE(irs->IsRewardAdReady());
  Answers inter, reward;
  irs->ShowAdsInterstitial(inter.Callback(), nullptr, Location::none, {}, false);
  irs->ShowAdsReward(reward.Callback(), nullptr, Button::None);
  EXPECT_EQ(inter.values, std::vector<bool>{false});
  EXPECT_EQ(reward.values, std::vector<bool>{false});
  EXPECT_FALSE(irs->HaveInterOrRewardShowing());
}

// The player's recorded consent goes to LevelPlay before it starts.
TEST_F(IronSourceTest, TheRecordedConsentIsPassedOnBeforeTheStart) {
  // Told before the manager is built, so the answer can reach it only from what ConsentDecision
  // recorded.
  ConsentDecision::Tell(false);  // the consent step ended before the manager starts
  AdjustInitializer::firebaseAppInstanceId = "id";
  MakeIronSource();
  ASSERT_TRUE(StartIronSource());
  const auto log = Sim::Testing::ReadLog();
  // -1 means not found. Without the check that consent is at least 0, a missing consent call would
  // pass as -1 < init; a missing Init fails, as no index lies below -1.
  int consent = -1, init = -1;
  for (int i = 0; i < static_cast<int>(log.size()); ++i) {
    if (log[i].value("name", "") == "LevelPlay.SetConsent") consent = i;
    if (log[i].value("name", "") == "LevelPlay.Init") init = i;
  }
  ASSERT_GE(consent, 0);
  EXPECT_LT(consent, init);
  EXPECT_EQ(log[consent]["args"]["given"], false);
}

// Interstitials load only from the level the remote threshold names.
TEST_F(IronSourceTest, ALevelBelowTheThresholdLoadsNoInterstitial) {
  // The two levels sit on either side of the limit of 2: level 1 loads none, level 2 loads one, so
  // the threshold level itself counts.
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    TearDown();
    SetUp();
    AdjustInitializer::firebaseAppInstanceId = "id";
    MakeIronSource(R"({"ApiInfor": {"LevelStartShowInter": 2}})");
    profile->SetLevelUnlocked(level);
    ASSERT_TRUE(StartIronSource());
    Step(10);
    EXPECT_EQ(Calls("interstitial.LoadAd").size(), level >= 2 ? 1u : 0u);
    EXPECT_EQ(Calls("rewarded.LoadAd").size(), 1u) << "rewarded ads load at any level";
  }
}

TEST_F(IronSourceTest, AShowAtTheSamePositionReusesTheBannerAnotherPositionMakesANewOne) {
  AdjustInitializer::firebaseAppInstanceId = "id";
  MakeIronSource();
  ASSERT_TRUE(StartIronSource());
  Step(10);
  // This first load comes from the start-up, before any show was asked for.
  ASSERT_EQ(Calls("banner.LoadAd").size(), 1u);
  api->ShowBanner(false, Korvel::Ads::BannerPosition::Bottom);
  Step(2);
  EXPECT_EQ(Calls("banner.LoadAd").size(), 1u) << "the loaded banner is shown, not loaded again";
  EXPECT_TRUE(Sim::BannerShowing("levelplay"));
  EXPECT_TRUE(api->HaveBannerShowing());
  api->ShowBanner(false, Korvel::Ads::BannerPosition::Top);
  Step(10);
  // The old banner is destroyed rather than moved, and the total rises to two: the start-up load
  // plus the one for the top.
  EXPECT_EQ(Calls("banner.DestroyAd").size(), 1u);
  ASSERT_EQ(Calls("banner.LoadAd").size(), 2u);
  EXPECT_EQ(Calls("banner.Configure").back()["args"]["position"], "TopCenter");
}

// A plain test without the fixture: the mapping is static and needs no networks. Letter case does
// not matter for the banner texts, and "native", which has no case of its own here, comes out as
// rewarded.
TEST(IronSourceImpressionTest, TheFormatComesFromTheImpressionsFormatText) {
  const std::vector<std::pair<std::string, Korvel::Ads::AdFormatTracking>> cases = {
      {"Banner", Korvel::Ads::AdFormatTracking::banner},
      {"BANNER", Korvel::Ads::AdFormatTracking::banner},
      {"Interstitial", Korvel::Ads::AdFormatTracking::interstitial},
      {"inter", Korvel::Ads::AdFormatTracking::interstitial},
      {"Rewarded Video", Korvel::Ads::AdFormatTracking::rewarded},
      {"native", Korvel::Ads::AdFormatTracking::rewarded},
  };
  for (const auto& [text, format] : cases) EXPECT_EQ(IronScrManager::ImpressionFormat(text), format) << text;
}

// Through the facade: the reward answers true only when granted before the close.
TEST_F(IronSourceTest, ARewardedAdAnswersAsTheNetworkRewards) {
  struct Case {
    Sim::RewardTiming reward;
    bool expected;
  };
  // Comparing the whole list of answers also proves there is just one: with After, the late reward
  // neither turns the false into true nor adds a second answer.
  for (const Case& c : {Case{Sim::RewardTiming::Before, true}, Case{Sim::RewardTiming::After, false},
                        Case{Sim::RewardTiming::None, false}}) {
    TearDown();
    SetUp();
    AdjustInitializer::firebaseAppInstanceId = "id";
    MakeIronSource();
    Script("levelplay", "rewarded", {.loadAfter = 0, .reward = c.reward});
    ASSERT_TRUE(StartIronSource());
    Step(4);
    ASSERT_TRUE(irs->IsRewardAdReady());
    Answers answer;
    api->ShowReward(answer.Callback(), Button::BtnSelectBeatAd);
    // Checked without a step in between, so the flag must be set within ShowReward() itself.
    EXPECT_TRUE(irs->rewardAdShowing);
    StepSeconds(3);
    EXPECT_EQ(answer.values, std::vector<bool>{c.expected});
    EXPECT_FALSE(irs->rewardAdShowing);
  }
}

TEST_F(IronSourceTest, ARewardedRequestWithNothingReadyClosesFalseWithTheToast) {
  AdjustInitializer::firebaseAppInstanceId = "id";
  MakeIronSource();
  Script("levelplay", "rewarded", {.load = Sim::LoadOutcome::Never});
  ASSERT_TRUE(StartIronSource());
  std::vector<std::string> toasts;
  Korvel::EventDispatcher::RegisterListener(
      Korvel::EventID::ShowToast,
      [&](Engine::Component*, const Korvel::EventParams& p) { toasts.push_back(std::any_cast<std::string>(p.at(0))); });
  Answers none;
  api->ShowReward(none.Callback(), Button::BtnSelectBeatAd);
  // No frame is stepped after the request, so the refusal has to arrive before ShowReward()
  // returns.
  EXPECT_EQ(none.values, std::vector<bool>{false});
  EXPECT_EQ(toasts, std::vector<std::string>{IronScrManager::kRewardUnavailable});
}

// The centre of an object's rectangle on the screen, where a pointer presses it.
Engine::Vec2 CentreOf(Engine::GameObject* go) {
  // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre: (0, 0) and (100, 40)
  // give (50, 20). The object must have a RectTransform.
  Engine::Vec2 c[4];
  go->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(c);
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// Only queues the press and its release; the caller has to step frames afterwards for them to take
// effect.
void Click(Engine::Vec2 at) {
  Engine::Input::QueuePointer(Engine::PointerAction::Down, Engine::Input::kMousePointer, at);
  Engine::Input::QueuePointer(Engine::PointerAction::Up, Engine::Input::kMousePointer, at);
}

// In a window the player ends a network's ad with the pointer on its close button, once the countdown is
// over; until then no press reaches the game below.
TEST_F(IronSourceTest, InAWindowThePlayerClosesTheAdWithThePointer) {
  AdjustInitializer::firebaseAppInstanceId = "id";
  MakeIronSource();
  Script("levelplay", "rewarded", {.loadAfter = 0});
  // Turns off the closing by itself that the other tests rely on, so the ad stays until its button
  // is pressed.
  Sim::SetHeadless(false);
  ASSERT_TRUE(StartIronSource());
  int gamePresses = 0;
  Engine::GameObject* game = Engine::GameObject::Create("GameCanvas");
  game->AddComponent<Engine::UI::Canvas>()->renderMode = Engine::UI::RenderMode::ScreenSpaceOverlay;
  game->AddComponent<Engine::UI::GraphicRaycaster>();
  // Stretched over the whole canvas, this button would count a press that got past the ad.
  Engine::GameObject* under = Engine::GameObject::Create("UnderTheAd", game);
  under->AddComponent<Engine::UI::RectTransform>()->Stretch();
  under->AddComponent<Engine::UI::Image>();
  under->AddComponent<Engine::UI::Button>()->onClick.AddListener([&gamePresses] { ++gamePresses; });
  Step(4);
  ASSERT_TRUE(irs->IsRewardAdReady());

  Answers answer;
  api->ShowReward(answer.Callback(), Button::BtnSelectBeatAd);
  Step(2);
  Engine::GameObject* close = nullptr;
  // The search includes inactive objects, because the close button exists but is hidden while the
  // countdown runs.
  for (auto* b : Engine::FindObjectsOfType<Engine::UI::Button>(true))
    if (b->gameObject()->name() == "CloseButton" && b->gameObject()->parent()->name() == "FullScreenAd")
      close = b->gameObject();
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->activeInHierarchy()) << "no close during the countdown";
  Click(CentreOf(under));
  // Long past the headless closing time of 2 s, so an ad that still closed by itself would have
  // answered by now.
  StepSeconds(30);
  EXPECT_TRUE(answer.values.empty()) << "in a window the ad waits for the player";
  ASSERT_TRUE(close->activeInHierarchy());
  Click(CentreOf(close));
  Step(3);
  EXPECT_EQ(answer.values, std::vector<bool>{true});
  EXPECT_EQ(gamePresses, 0) << "the ad took every press";
  EXPECT_EQ(Count("CloseButton"), 1);
}

// Headless, nobody presses: an ad closes by itself after the scripted time, 2 s when the script says none.
TEST_F(IronSourceTest, HeadlessAnAdClosesAfterItsScriptedTime) {
  struct Case {
    std::optional<double> close;
    double closesAfter;
  };
  for (const Case& c : {Case{std::nullopt, Sim::kHeadlessCloseSeconds}, Case{5.0, 5.0}}) {
    SCOPED_TRACE(c.closesAfter);
    TearDown();
    SetUp();
    AdjustInitializer::firebaseAppInstanceId = "id";
    MakeIronSource();
    Script("levelplay", "interstitial", {.loadAfter = 0, .closeAfter = c.close});
    ASSERT_TRUE(StartIronSource());
    Step(4);
    ASSERT_TRUE(irs->IsInterAdReady(false));
    Answers answer;
    api->ShowFull(answer.Callback(), Location::none, {}, false);
    double shownAt = -1, closedAt = -1;
    // Both times are read after a step, so each can be up to a frame late, hence the tolerance of
    // two frames. Unscaled time is used because it runs on while the time scale is 0. If the ad
    // does not close within 100 frames, closedAt stays -1 and the comparison fails.
    for (int i = 0; i < 100 && closedAt < 0; ++i) {
      Step();
      if (shownAt < 0 && Sim::FullScreenShowing()) shownAt = Engine::Time::unscaledTime();
      if (shownAt >= 0 && !Sim::FullScreenShowing()) closedAt = Engine::Time::unscaledTime();
    }
    ASSERT_GE(shownAt, 0);
    EXPECT_NEAR(closedAt - shownAt, c.closesAfter, 2 * kFrame);
    EXPECT_EQ(answer.values, std::vector<bool>{true});
  }
}

}  // namespace
}  // namespace AdsTests
