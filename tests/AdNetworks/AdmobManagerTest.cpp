#include <any>
#include <string>
#include <thread>
#include <vector>

#include "NetworksFixture.h"
#include "Platform/Engine/Calendar.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Vendors/AdMob/MobileAds.h"

namespace AdsTests {
namespace {

using Korvel::Ads::AdmobManager;

const char* kRemote = R"({"ApiInfor": {"AppOpenInterval": 10, "AdmobInterstitialInterval": 0}})";

AdsInterIdsGroup Inter(AdPlace place, std::vector<std::string> ids) { return {place, std::move(ids)}; }
AdsIdsGroup Open(AppOpenPlacement place, std::vector<std::string> ids) { return {place, std::move(ids)}; }

// AdMob serves its own interstitials and rewarded ads here, from these ids.
auto AdmobServes(std::vector<AdsInterIdsGroup> inter, std::vector<AdsIdsGroup> open = {}) {
  return [inter, open](KorvelSettings& s) {
    s.mixAdmobAndMediation = true;
    s.admobInterstitialID = inter;
    s.admobAppOpenID = open;
    s.admobRewardVideoID = {"rewarded-0"};
  };
}

class AdmobTest : public NetworksTest {};

// The first full-screen ad of a run comes from the start ids of its format, later ones from the in-game and
// resume ids; ShowAppOpenSplash makes the splash ad an app-open ad.
TEST_F(AdmobTest, TheIdGroupFollowsTheSplashChoiceAndTheFirstLoad) {
  struct Case {
    const char* name;
    bool showAppOpenSplash;
    bool afterFirstLoad;
    std::vector<AdsInterIdsGroup> inter;
    std::vector<AdsIdsGroup> open;
    const char* interUnit;  // "" : no group
    const char* openUnit;
  };
  const std::vector<AdsInterIdsGroup> both = {Inter(AdPlace::start_game, {"start"}), Inter(AdPlace::in_game, {"in"})};
  const std::vector<AdsIdsGroup> opens = {Open(AppOpenPlacement::app_open_ads, {"splash"}),
                                          Open(AppOpenPlacement::app_open_resume, {"resume"})};
  const std::vector<Case> cases = {
      {"interstitial splash, first ad", false, false, both, opens, "start", "resume"},
      {"interstitial splash, later", false, true, both, opens, "in", "resume"},
      {"app-open splash, first ad", true, false, both, opens, "in", "splash"},
      {"app-open splash, later", true, true, both, opens, "in", "resume"},
      {"in-game ids only serve the splash",
       false,
       false,
       {Inter(AdPlace::in_game, {"in"})},
       {Open(AppOpenPlacement::app_open_resume, {"resume"})},
       "in",
       "resume"},
      {"resume ids only serve the splash",
       true,
       false,
       both,
       {Open(AppOpenPlacement::app_open_resume, {"resume"})},
       "in",
       "resume"},
      {"empty groups serve nothing",
       false,
       false,
       {Inter(AdPlace::start_game, {}), Inter(AdPlace::in_game, {})},
       {},
       "",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    MakeNetworks(std::string(R"({"ApiInfor": {"ShowAppOpenSplash": )") + (c.showAppOpenSplash ? "true" : "false") +
                 "}}");
    ASSERT_TRUE(StartNetworks());
    admob->interstitialIDs = c.inter;
    admob->appOpenAdIds = c.open;
    api->isShowAppOpenOrInterStartGame = c.afterFirstLoad;
    auto inter = admob->FindIdAdInterstitial();
    auto open = admob->FindIdAdAppOpen();
    EXPECT_EQ(inter ? inter->adsIds.at(0) : "", c.interUnit);
    EXPECT_EQ(open ? open->adsIds.at(0) : "", c.openUnit);
  }
}

// Failed loads walk the group's ids and wrap after the last; five in a row, then nothing until a trigger.
TEST_F(AdmobTest, FailingInterstitialLoadsRotateThroughTheIdsAndWrap) {
  MakeNetworks(kRemote, AdmobServes({Inter(AdPlace::in_game, {"i0", "i1", "i2"})}));
  Script("admob", "interstitial", {.load = Sim::LoadOutcome::Fail, .loadAfter = 0});
  ASSERT_TRUE(StartNetworks());
  Step(20);
  EXPECT_EQ(CallUnits("interstitial.Load"), (std::vector<std::string>{"i0", "i1", "i2", "i0", "i1"}));
  Step(40);
  EXPECT_EQ(Count("interstitial.Load"), 5) << "no sixth attempt on its own";
  Answers closed;
  admob->ShowAdsInterstitial(closed.Callback(), nullptr, Location::none, {}, false);
  EXPECT_EQ(closed.values, std::vector<bool>{false}) << "nothing ready: closed(false) at once";
  Step(20);
  EXPECT_EQ(Count("interstitial.Load"), 10) << "the show request started a new series";
}

// Three start ids, then the switch to a group of one in-game id: the next load starts at that one id.
TEST_F(AdmobTest, AGroupSwitchStartsTheNewGroupAtItsFirstId) {
  MakeNetworks(kRemote, AdmobServes({Inter(AdPlace::start_game, {"s0", "s1", "s2"}), Inter(AdPlace::in_game, {"g0"})}));
  Script("admob", "interstitial", {.load = Sim::LoadOutcome::Fail, .loadAfter = 0});
  ASSERT_TRUE(StartNetworks());
  Step(20);
  ASSERT_EQ(CallUnits("interstitial.Load"), (std::vector<std::string>{"s0", "s1", "s2", "s0", "s1"}));
  ASSERT_EQ(admob->currentInterIndexID, 2);
  api->isShowAppOpenOrInterStartGame = true;  // the splash handed over
  Script("admob", "interstitial", {.loadAfter = 0});
  admob->LoadInterstitial();
  Step(2);
  EXPECT_EQ(CallUnits("interstitial.Load").back(), "g0");
  EXPECT_TRUE(admob->IsInterAdReady(false));
}

// The foreground shows the held app-open ad only AppOpenInterval real seconds after the last one closed;
// while it is up the game is paused and silent.
TEST_F(AdmobTest, TheForegroundShowsAnAppOpenAdOnlyAfterTheInterval) {
  MakeNetworks(kRemote, AdmobServes({}, {Open(AppOpenPlacement::app_open_resume, {"resume-0"})}));
  ASSERT_TRUE(StartNetworks());
  Step(8);
  ASSERT_TRUE(admob->IsAppOpenAdAvailable());
  auto foreground = [] {
    Engine::Runtime::SetFocus(false);
    Step();
    Engine::Runtime::SetFocus(true);
    Step(2);
  };
  foreground();
  ASSERT_EQ(Count("app_open.Show"), 1);
  EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 0);
  EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 0);
  StepSeconds(2.5);  // headless: it closes by itself
  ASSERT_FALSE(Sim::FullScreenShowing());
  EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 1);

  StepSeconds(5);
  foreground();
  EXPECT_EQ(Count("app_open.Show"), 1) << "5 s after the close: nothing";
  StepSeconds(6);
  foreground();
  EXPECT_EQ(Count("app_open.Show"), 2) << "11 s after the close: the reloaded ad";
}

// An app-open ad older than 4 hours is not shown, does not count as held, and a load replaces it.
TEST_F(AdmobTest, AStaleAppOpenAdIsReplacedNotShown) {
  MakeNetworks(kRemote, AdmobServes({}, {Open(AppOpenPlacement::app_open_resume, {"resume-0"})}));
  ASSERT_TRUE(StartNetworks());
  Step(8);
  ASSERT_TRUE(admob->IsAppOpenAdAvailable());
  const int loads = Count("app_open.Load");
  // Loaded 4 h 1 min ago.
  admob->_expireTime = Engine::Calendar::Now().AddSeconds(-60);
  EXPECT_FALSE(admob->IsAppOpenAdAvailable());
  admob->ShowAdIfAvailable(true);
  Step(8);
  EXPECT_EQ(Count("app_open.Show"), 0);
  EXPECT_EQ(Count("app_open.Load"), loads + 1);
  EXPECT_TRUE(admob->IsAppOpenAdAvailable()) << "the fresh one";
}

TEST_F(AdmobTest, ARewardedRequestWithNothingReadyClosesFalseWithTheToast) {
  MakeNetworks(kRemote, AdmobServes({}));
  Script("admob", "rewarded", {.load = Sim::LoadOutcome::Never});
  ASSERT_TRUE(StartNetworks());
  std::vector<std::string> toasts;
  Korvel::EventDispatcher::RegisterListener(
      Korvel::EventID::ShowToast,
      [&](Engine::Component*, const Korvel::EventParams& p) { toasts.push_back(std::any_cast<std::string>(p.at(0))); });
  Answers closed;
  admob->ShowAdsReward(closed.Callback(), nullptr, Button::None);
  EXPECT_EQ(closed.values, std::vector<bool>{false});
  EXPECT_EQ(toasts, std::vector<std::string>{AdmobManager::kRewardUnavailable});
}

// With the SDK answering on its own thread, every answer still reaches the game on the frame thread.
TEST_F(AdmobTest, AnswersFromTheSdkThreadReachTheGameOnTheFrameThread) {
  MakeNetworks(kRemote, AdmobServes({Inter(AdPlace::in_game, {"i0"})}));
  ASSERT_TRUE(StartNetworks());
  Vendors::AdMob::MobileAds::SetRaiseAdEventsOnMainThread(false);
  Sim::Testing::SetLockstep(false);  // answers race the frames, as on a device
  const std::thread::id frame = std::this_thread::get_id();
  for (int i = 0; i < 200 && !(admob->IsRewardAdReady() && admob->IsInterAdReady(false)); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(admob->IsRewardAdReady());
  std::vector<std::thread::id> threads;
  bool rewarded = false;
  admob->ShowAdsReward(AdCallback([&](bool ok) {
                         threads.push_back(std::this_thread::get_id());
                         rewarded = ok;
                       }),
                       nullptr, Button::None);
  for (int i = 0; i < 400 && threads.empty(); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Sim::Testing::WaitIdle();
  ASSERT_EQ(threads.size(), 1u);
  EXPECT_EQ(threads[0], frame);
  EXPECT_TRUE(rewarded);
  bool sdkLines = false;
  for (const Sim::Args& line : Sim::Testing::ReadLog()) sdkLines |= line.value("thread", "") == "sdk";
  EXPECT_TRUE(sdkLines) << "the answers did come from the SDK thread";
}

}  // namespace
}  // namespace AdsTests
