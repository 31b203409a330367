/*
 * Drives the ads facade from request to answer, on simulated panels by default and through ad
 * managers once UseManagers has been called. A test builds the services, with a remote
 * configuration record where it needs one, runs the start-up, then asks for ads and reads the
 * collected answers. The order matters: UseManagers comes before MakeServices, and the
 * interstitial, banner, native and app-open gates stay shut until the configuration has loaded.
 * Some of the facade's state is static and some lives in the profile, so a test that loops over
 * cases has to restart the fixture or undo what each case changed.
 */
#include <functional>
#include <string>

#include "AdsFixture.h"
#include "Platform/Engine/Calendar.h"
#include "Platform/Engine/Find.h"
#include "Startup/ATT.h"

namespace AdsTests {
namespace {

TEST_F(AdsTest, BeforeTheRemoteConfigurationEveryGateIsClosedAndRewardedAdsStillWork) {
  // Holding the fetch keeps adsConfigLoaded false however many frames run; the facade still
  // starts, since it waits for the profile alone.
  Vendors::Firebase::Testing::SetFetchOutcome(Vendors::Firebase::Testing::FetchOutcome::Hold);
  MakeServices();
  Step(5);
  ASSERT_TRUE(API::apiStarted) << "the profile is loaded, so the facade has started";
  ASSERT_FALSE(API::adsConfigLoaded);
  EXPECT_FALSE(api->CanShowInter());
  EXPECT_FALSE(api->CanShowInterNotCheckLevel());
  EXPECT_FALSE(api->CanShowBanner());
  EXPECT_FALSE(api->CanShowBanerNotCheckLevel());
  EXPECT_FALSE(api->CanShowCollapsibleBanner());
  EXPECT_FALSE(api->CanShowNative());
  EXPECT_FALSE(api->CanShowPubscaleNative());
  EXPECT_FALSE(api->CanShowAppOpen());
  EXPECT_FALSE(api->CanShowAppOpenNotCheckLevel());

  Answers inter;
  api->ShowFull(inter.Callback(), Location::none);
  ASSERT_EQ(inter.count(), 1) << "a closed gate answers at once";
  EXPECT_FALSE(inter.last());

  api->ShowBanner();
  // Passes both when no banner panel exists and when there is one that is closed.
  EXPECT_FALSE(Banner() && Banner()->IsOpen());

  Answers reward;
  api->ShowReward(reward.Callback(), Button::BtnSelectBeatAd);
  ASSERT_TRUE(FullScreen() && FullScreen()->IsOpen()) << "rewarded ads have no gate";
  StepSeconds(8);
  FullScreen()->Close();
  EXPECT_EQ(reward.values, std::vector<bool>{true});
}

TEST_F(AdsTest, BeforeTheRemoteConfigurationARewardedRequestStillReachesTheManager) {
  UseManagers();
  Vendors::Firebase::Testing::SetFetchOutcome(Vendors::Firebase::Testing::FetchOutcome::Hold);
  MakeServices();
  Step(3);
  Answers reward;
  api->ShowReward(reward.Callback(), Button::BtnSelectBeatAd);
  // The network is not up before the configuration: the manager answers false and offers the toast.
  EXPECT_EQ(reward.values, std::vector<bool>{false});
  // Nothing was asked of the network, so the false is the manager's own answer and not that of an
  // ad that failed to show.
  EXPECT_EQ(manager->network.ShowRequests(AdFormat::Rewarded), 0);
}

TEST_F(AdsTest, RemoveAdsClosesInterstitialsAndBannersButNotRewardedAds) {
  MakeServices();
  ASSERT_TRUE(StartUp());
  ASSERT_TRUE(api->CanShowInter());
  ASSERT_TRUE(api->CanShowBanner());

  std::vector<bool> bannerPosts;
  // Keeps each posted value; after the purchase the last one must be false, which tells listeners
  // that the banner is gone.
  Korvel::EventDispatcher::RegisterListener(
      Korvel::EventID::BannerShowing,
      [&](Engine::Component*, const Korvel::EventParams& p) { bannerPosts.push_back(std::any_cast<bool>(p.at(0))); });
  api->ShowBanner();
  ASSERT_TRUE(Banner() && Banner()->IsOpen());

  // Buying removes the banner at once and closes the gates from then on.
  api->SetIsRemoveAds(true);
  // A purchase is played in both its steps, the flag and then the event, and the banner has to be
  // closed with no frame in between.
  Korvel::EventDispatcher::PostEvent(Korvel::EventID::BuyRemoveAds);
  EXPECT_FALSE(Banner()->IsOpen());
  ASSERT_FALSE(bannerPosts.empty());
  EXPECT_FALSE(bannerPosts.back());
  EXPECT_TRUE(profile->RemoveAds()) << "the flag is the profile's";

  EXPECT_FALSE(api->CanShowInter());
  EXPECT_FALSE(api->CanShowInterNotCheckLevel());
  EXPECT_FALSE(api->CanShowBanner());
  EXPECT_FALSE(api->CanShowAppOpen());
  EXPECT_FALSE(api->CanShowNative());
  Answers inter;
  // The last two arguments switch off the interval and the level check, leaving the purchase as
  // the reason for the false.
  api->ShowFull(inter.Callback(), Location::none, {}, false, false);
  EXPECT_EQ(inter.values, std::vector<bool>{false});
  api->ShowBanner();
  EXPECT_FALSE(Banner()->IsOpen());

  Answers reward;
  api->ShowReward(reward.Callback(), Button::BtnSelectBeatAd);
  EXPECT_TRUE(FullScreen() && FullScreen()->IsOpen());
}

// Each format's gate against its own threshold: equal to LevelUnlocked passes, one above fails.
TEST_F(AdsTest, ALevelThresholdEqualToTheLevelPassesAndOneAboveFails) {
  // gate includes the level check and gateNoLevel is its twin without it. The collapsible banner
  // is paired with the plain banner's twin.
  struct Case {
    const char* field;
    std::function<bool(const API&)> gate;
    std::function<bool(const API&)> gateNoLevel;
  };
  const std::vector<Case> cases = {
      {"LevelStartShowInter", &API::CanShowInter, &API::CanShowInterNotCheckLevel},
      {"LevelStartShowBanner", &API::CanShowBanner, &API::CanShowBanerNotCheckLevel},
      {"LevelStartShowCollapsibleBanner", &API::CanShowCollapsibleBanner, &API::CanShowBanerNotCheckLevel},
      {"LevelStartShowNative", &API::CanShowNative, &API::CanShowNativeNotCheckLevel},
      {"LevelStartShowPubScaleNative", &API::CanShowPubscaleNative, &API::CanShowPubscaleNativeNotCheckLevel},
      {"LevelStartShowAppOpen", &API::CanShowAppOpen, &API::CanShowAppOpenNotCheckLevel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // The thresholds are read from the record during start-up, so each row needs a fresh fixture
    // and a record of its own.
    TearDown();
    SetUp();
    // Every threshold at 3 except the one under test at 4.
    std::string record = R"({"ApiInfor": {"InterstitialInterval": 30)";
    // In the LevelStartShowInter row that field becomes 4 and the five others 3. A gate that read
    // another format's field would find 3 and open at level 3, failing the first check below.
    for (const char* f : {"LevelStartShowInter", "LevelStartShowBanner", "LevelStartShowCollapsibleBanner",
                          "LevelStartShowNative", "LevelStartShowPubScaleNative", "LevelStartShowAppOpen"})
      record += std::string(", \"") + f + "\": " + (std::string(f) == c.field ? "4" : "3");
    record += "}}";
    MakeServices(record);
    ASSERT_TRUE(StartUp());

    profile->SetLevelUnlocked(3);
    EXPECT_FALSE(c.gate(*api)) << "threshold 4 is above level 3";
    // The twin is open at the same level, so it is the threshold alone that shuts the gate above.
    EXPECT_TRUE(c.gateNoLevel(*api));
    profile->SetLevelUnlocked(4);
    EXPECT_TRUE(c.gate(*api)) << "threshold 4 equals level 4";
  }
}

TEST_F(AdsTest, AnInterstitialBelowItsLevelAnswersFalseUnlessAskedWithoutTheLevel) {
  // A new profile starts below level 5, which is what makes the first request fail.
  MakeServices(R"({"ApiInfor": {"InterstitialInterval": 30, "LevelStartShowInter": 5}})");
  ASSERT_TRUE(StartUp());
  Answers checked, unchecked;
  api->ShowFull(checked.Callback(), Location::none);
  EXPECT_EQ(checked.values, std::vector<bool>{false});
  // The interval check stays on: the refused request showed nothing, so it has not started the
  // wait.
  api->ShowFull(unchecked.Callback(), Location::none, {}, true, false);
  Step();
  EXPECT_TRUE(FullScreen() && FullScreen()->IsOpen()) << "checkWithLevel false skips the level";
}

TEST_F(AdsTest, ASecondInterstitialInsideTheIntervalAnswersFalse) {
  MakeServices();
  ASSERT_TRUE(StartUp());
  Answers first;
  api->ShowFull(first.Callback(), Location::none);
  Step();
  ASSERT_TRUE(FullScreen()->IsOpen());
  StepSeconds(6);
  FullScreen()->Close();
  ASSERT_EQ(first.values, std::vector<bool>{true});

  // The first ad opened about 16 s ago, 6 on screen and 10 since, so some 14 of the 30 s are left.
  StepSeconds(10);
  Answers second;
  api->ShowFull(second.Callback(), Location::none);
  EXPECT_EQ(second.values, std::vector<bool>{false}) << "30 s have not passed since the first one started";
  EXPECT_GT(manager->IntervalLeft(), 0);

  Answers unbound;
  api->ShowFull(unbound.Callback(), Location::none, {}, false);
  Step();
  EXPECT_TRUE(FullScreen()->IsOpen()) << "a request without the interval does not wait for it";
  StepSeconds(6);
  FullScreen()->Close();
  EXPECT_EQ(unbound.values, std::vector<bool>{true});

  // 6 + 10 + 6 + 8 s plus the single steps pass 30 s from the first start. Had the unbound ad
  // restarted the interval, only about 14 s of it would be over and the third request would be
  // refused.
  StepSeconds(8);  // 31 s after the first one started, 8 after the unbound one closed
  Answers third;
  api->ShowFull(third.Callback(), Location::none);
  Step();
  EXPECT_TRUE(FullScreen()->IsOpen()) << "the unbound interstitial did not restart the interval";
}

TEST_F(AdsTest, TheRewardedPanelClosesAfterEightRealSecondsThenRewards) {
  MakeServices();
  ASSERT_TRUE(StartUp());
  int updates = 0;
  std::vector<std::string> toasts;
  Korvel::EventDispatcher::RegisterListener(Korvel::EventID::UpdateData,
                                            [&](Engine::Component*, const Korvel::EventParams&) { ++updates; });
  Korvel::EventDispatcher::RegisterListener(
      Korvel::EventID::ShowToast,
      [&](Engine::Component*, const Korvel::EventParams& p) { toasts.push_back(std::any_cast<std::string>(p.at(0))); });
  Engine::LogCapture log;
  Answers reward;
  api->ShowReward(reward.Callback(), Button::BtnSelectBeatAd);
  AdsFake* panel = FullScreen();
  ASSERT_TRUE(panel && panel->IsOpen());
  EXPECT_EQ(panel->titleAds->text, "Reward Ads");
  EXPECT_EQ(panel->timeText->text, "8");
  EXPECT_EQ(panel->timeText->fontSize, AdsFake::kCountdownTextSize);
  EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 0);
  EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 0);

  // A frame is 0.125 s, so this runs 60 frames. Half a second is left and the text shows 1: the
  // countdown rounds up.
  Step(static_cast<int>(7.5 / kFrame));
  EXPECT_EQ(panel->timeText->text, "1");
  // Frames 61 to 63; the close button must appear with the 64th, at exactly 8 s.
  Step(3);  // 7.875 s
  EXPECT_FALSE(CloseShown(panel)) << "not before eight seconds";
  Step();  // 8 s
  EXPECT_TRUE(CloseShown(panel));
  EXPECT_EQ(panel->timeText->text, "SUCCESSFULLY");
  EXPECT_EQ(panel->timeText->fontSize, AdsFake::kDoneTextSize);
  EXPECT_TRUE(reward.values.empty()) << "no answer before the close";
  EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 0) << "the game stays paused until the close";

  // Goes through the button's own event instead of calling Close(), so the button's link to the
  // panel is tested as well.
  panel->closeButton->onClick.Invoke();
  EXPECT_EQ(reward.values, std::vector<bool>{true});
  // One reward posts one data update and one toast, both by the time the close returns.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(toasts, std::vector<std::string>{"Success Reward"});
  EXPECT_TRUE(log.Contains("Timescale : 1"));
  EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 1);
  EXPECT_FALSE(panel->IsOpen());
}

// Title and close delay of each simulated format; the banner alone leaves the game running.
TEST_F(AdsTest, EachSimulatedFormatHasItsTitleAndCloseDelay) {
  // seconds is the wait before the close button shows, with 0 meaning at once; pauses tells
  // whether the time scale drops to 0 while the panel is up.
  struct Case {
    Korvel::Ads::AdsType type;
    const char* title;
    int seconds;
    bool pauses;
  };
  const std::vector<Case> cases = {
      {Korvel::Ads::AdsType::banner, "Banner Ads", 0, false},
      {Korvel::Ads::AdsType::interstitial, "Interstitial Ads", 6, true},
      {Korvel::Ads::AdsType::rewarded, "Reward Ads", 8, true},
      {Korvel::Ads::AdsType::app_open, "Appopen Ads", 3, true},
      {Korvel::Ads::AdsType::native, "banner", 0, true},
  };
  MakeServices();
  ASSERT_TRUE(StartUp());
  // Not 1, so that a close which simply set the scale to 1 would fail; the earlier value has to be
  // remembered and put back.
  Engine::Time::SetTimeScale(0.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::EnumName(c.type));
    Answers answer;
    api->ShowAdsFake(c.type, answer.Callback());
    Step();  // an interstitial opens behind the loading overlay
    // The banner has a panel to itself, while the other four formats share the full-screen one.
    AdsFake* panel = c.type == Korvel::Ads::AdsType::banner ? Banner() : FullScreen();
    ASSERT_TRUE(panel && panel->IsOpen());
    EXPECT_EQ(panel->titleAds->text, c.title);
    EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), c.pauses ? 0 : 0.5);
    EXPECT_EQ(CloseShown(panel), c.seconds == 0);
    if (c.seconds > 0) {
      // The Step above already used one frame. For the interstitial, 5.75 s more makes 5.875, and
      // the next step reaches 6.
      StepSeconds(c.seconds - 2 * kFrame);  // a frame short of the delay, counted from the request
      EXPECT_FALSE(CloseShown(panel));
      Step();
      EXPECT_TRUE(CloseShown(panel));
    }
    // Each row has to close its panel, because an open full-screen one would refuse the next
    // request.
    panel->Close();
    EXPECT_EQ(answer.values, std::vector<bool>{true});
    EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 0.5) << "the time scale from before the panel";
  }
}

TEST_F(AdsTest, TheSimulatedInterstitialWaitsBehindTheLoadingOverlay) {
  MakeServices(R"({"ApiInfor": {"InterstitialInterval": 30, "TimeLoading": 1}})");
  ASSERT_TRUE(StartUp());
  Answers inter;
  api->ShowFull(inter.Callback(), Location::none);
  EXPECT_TRUE(api->loadingObj->activeSelf());
  EXPECT_EQ(api->loadingInfoText->text, "LOADING...");
  EXPECT_TRUE(api->HaveFakeAdShowing()) << "a second request meanwhile is refused";
  // TimeLoading of 1 s is 8 frames of 0.125 s: after these 7 the panel is still closed, and the
  // next step opens it.
  Step(static_cast<int>(1 / kFrame) - 1);
  EXPECT_FALSE(FullScreen() && FullScreen()->IsOpen());
  Step();
  ASSERT_TRUE(FullScreen() && FullScreen()->IsOpen());
  StepSeconds(6);
  FullScreen()->Close();
  EXPECT_FALSE(api->loadingObj->activeSelf()) << "the close hides the overlay";
  EXPECT_EQ(inter.values, std::vector<bool>{true});
}

TEST_F(AdsTest, AFullScreenRequestWhileAPanelIsOpenAnswersFalseAtOnce) {
  MakeServices();
  ASSERT_TRUE(StartUp());
  Engine::LogCapture log;
  Answers first, inter, reward, appOpen;
  api->ShowReward(first.Callback(), Button::BtnSelectBeatAd);
  ASSERT_TRUE(FullScreen()->IsOpen());
  // The interval check is off, so the open panel is what refuses this request.
  api->ShowFull(inter.Callback(), Location::none, {}, false);
  api->ShowReward(reward.Callback(), Button::BtnSelectBeatAd);
  api->ShowAdsFake(Korvel::Ads::AdsType::app_open, appOpen.Callback());
  EXPECT_EQ(inter.values, std::vector<bool>{false});
  EXPECT_EQ(reward.values, std::vector<bool>{false});
  EXPECT_EQ(appOpen.values, std::vector<bool>{false});
  EXPECT_TRUE(log.ContainsSubstring("already"));
  EXPECT_EQ(FullScreen()->titleAds->text, "Reward Ads") << "the open panel is untouched";

  // Three requests have been refused by now. Had one of them replaced the waiting answer, first
  // would hear nothing at this close.
  StepSeconds(8);
  FullScreen()->Close();
  EXPECT_EQ(first.values, std::vector<bool>{true}) << "the first request still gets its own answer";
}

TEST_F(AdsTest, TheOpenPanelTakesThePointerSoNothingBelowIsClicked) {
  MakeServices();
  ASSERT_TRUE(StartUp());
  // A button of the scene under the panel, covering the middle of the screen.
  Engine::GameObject* sceneCanvas = Engine::GameObject::Create("SceneCanvas");
  sceneCanvas->AddComponent<Engine::UI::Canvas>();
  sceneCanvas->AddComponent<Engine::UI::GraphicRaycaster>();
  auto* rect = Engine::GameObject::Create("Below", sceneCanvas)->AddComponent<Engine::UI::RectTransform>();
  rect->Stretch();
  rect->gameObject()->AddComponent<Engine::UI::Image>();
  int clicks = 0;
  rect->gameObject()->AddComponent<Engine::UI::Button>()->onClick.AddListener([&] { ++clicks; });
  const Engine::Vec2 middle{Engine::Screen::width() / 2.0f, Engine::Screen::height() / 2.0f};
  // Presses and releases on separate frames in the middle of the screen, a point that both the
  // stretched button and the panel cover.
  auto click = [&] {
    Engine::Input::QueuePointer(Engine::PointerAction::Down, Engine::Input::kMousePointer, middle);
    Step();
    Engine::Input::QueuePointer(Engine::PointerAction::Up, Engine::Input::kMousePointer, middle);
    Step();
  };
  click();
  // Shows first that the click does reach the button; without this, an unchanged count under the
  // panel would prove nothing.
  ASSERT_EQ(clicks, 1) << "the scene's button works with no ad up";

  // A null answer is accepted and the panel opens all the same.
  api->ShowReward(nullptr, Button::BtnSelectBeatAd);
  ASSERT_TRUE(FullScreen()->IsOpen());
  click();
  EXPECT_EQ(clicks, 1) << "the panel is in front of the scene";
  StepSeconds(8);
  FullScreen()->Close();
  click();
  EXPECT_EQ(clicks, 2);
}

// The panel lives on the keep-alive canvas: an ad that closes after its requester's scene went away
// must answer nobody (a freed requester here is a crash in play).
TEST_F(AdsTest, AnAdClosingAfterItsRequesterWasDestroyedDoesNothing) {
  MakeServices();
  ASSERT_TRUE(StartUp());
  struct Requester : Engine::Component {
    int answers = 0;
  };
  Engine::GameObject* owner = Engine::GameObject::Create("Picker");
  auto* requester = owner->AddComponent<Requester>();
  bool called = false;
  // The answer is tied to the component, and the lambda writes through a raw pointer to it.
  // Running it after the owner is destroyed would touch freed memory, so the callback must notice
  // that its requester is gone.
  api->ShowReward(AdCallback(requester,
                             [requester, &called](bool) {
                               called = true;
                               ++requester->answers;
                             }),
                  Button::BtnSelectBeatAd);
  ASSERT_TRUE(FullScreen()->IsOpen());
  Engine::Destroy(owner);
  Step();  // the owner's memory is gone now
  StepSeconds(8);
  FullScreen()->Close();
  EXPECT_FALSE(called);
  EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 1) << "the facade's own bookkeeping still runs";
  EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 1);
}

TEST_F(AdsTest, ARemoteConfigurationRaisingAThresholdClosesThatGateOnly) {
  // Only the banner's threshold lies above the starting level; the interstitial and app-open ones
  // at 1 show that other gates are unaffected.
  MakeServices(R"({"ApiInfor": {"InterstitialInterval": 30, "LevelStartShowInter": 1, "LevelStartShowBanner": 9,
                   "LevelStartShowAppOpen": 1}})");
  ASSERT_TRUE(StartUp());
  EXPECT_EQ(API::levelStartShowBanner, 9);
  EXPECT_FALSE(api->CanShowBanner());
  EXPECT_TRUE(api->CanShowInter());
  EXPECT_TRUE(api->CanShowAppOpen());
  api->ShowBanner();
  EXPECT_FALSE(Banner() && Banner()->IsOpen());
}

TEST_F(AdsTest, StartUpSettlesTheFirstOpenOnceAndFollowsTheLogSwitch) {
  MakeServices(R"({"ApiInfor": {"IsEnableDebug": false}})");
  ASSERT_TRUE(StartUp());
  // The static tells about this run, while the profile's flag is stored; a later run finds it set
  // and is not a first open.
  EXPECT_TRUE(API::isFirstOpenTime);
  EXPECT_TRUE(profile->FirstOpen());
  EXPECT_FALSE(Engine::Log::IsOutputEnabled()) << "ApiInfor.IsEnableDebug off";
  EXPECT_TRUE(ATT::attTrackingDone);
  EXPECT_FLOAT_EQ(manager->interstitialInterval, 0) << "a served record without the member: a fresh value";
}

TEST_F(AdsTest, ASecondRunIsNotTheFirstOpen) {
  MakeServices();
  ASSERT_TRUE(StartUp());
  ASSERT_TRUE(API::isFirstOpenTime);
  // The next run reads the same data folder.
  Engine::Runtime::ResetAll();
  MakeServices();
  ASSERT_TRUE(StartUp());
  EXPECT_FALSE(API::isFirstOpenTime);
}

// ---- on a phone: the managers ----

TEST_F(AdsTest, WithoutAManagerEveryRequestAnswersFalseAtOnce) {
  UseManagers();
  MakeServices();
  // Taken away after the services were built, so the facade has to cope with a manager that
  // existed and is gone.
  Engine::Destroy(manager->gameObject());
  manager = nullptr;
  Step();
  // Allows ten frames at most. The configuration has to load without a manager too; otherwise the
  // false for the interstitial could come from a shut gate.
  for (int i = 0; i < 10 && !API::adsConfigLoaded; ++i) Step();
  ASSERT_TRUE(API::adsConfigLoaded);
  Engine::LogCapture log;
  Answers inter, reward;
  api->ShowFull(inter.Callback(), Location::none);
  api->ShowReward(reward.Callback(), Button::BtnSelectBeatAd);
  EXPECT_EQ(inter.values, std::vector<bool>{false});
  EXPECT_EQ(reward.values, std::vector<bool>{false});
  EXPECT_TRUE(log.ContainsSubstring("no ad manager for a rewarded ad"));
  // Banner calls have no answer to give, so without a manager they must simply do nothing, and the
  // queries after them say false.
  api->ShowBanner();
  api->HideBanner();
  EXPECT_FALSE(api->HaveBannerShowing());
  EXPECT_FALSE(api->HaveInterOrRewardShowing());
  EXPECT_FALSE(api->InterAdReady());
  EXPECT_FALSE(api->IsRewardLoaded());
}

TEST_F(AdsTest, TheBannerGoesToTheManagerTheConfigurationNames) {
  UseManagers();
  MakeServices();
  auto* admob = Engine::GameObject::Create("AdmobManager")->AddComponent<ScriptedAdsManager>();
  api->admobAdsManager = admob;
  ASSERT_TRUE(StartUp());
  // The second manager has to be up before the cases run, or its banner could be absent merely
  // because its network was not ready.
  ASSERT_TRUE(FramesUntil([&] { return admob->adsInitializationCompleted; }, 10));

  struct Case {
    bool onlyAdmob;
    bool mediation;
    bool admobShows;
  };
  // Only the first row goes to the Admob manager: ShowOnlyAdmobBanner is on and mediation is not
  // asked for. In the second, asking for mediation outweighs the switch; in the third the switch
  // is off.
  for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "ShowOnlyAdmobBanner " << c.onlyAdmob << " mediation " << c.mediation);
    api->bannerConfig.ShowOnlyAdmobBanner = c.onlyAdmob;
    // Takes down the banner of the previous case, which would otherwise still count as showing on
    // the other manager.
    api->HideBanner();
    api->ShowBanner(false, Korvel::Ads::BannerPosition::Bottom, c.mediation);
    Step(3);
    EXPECT_EQ(admob->bannerAdShowing, c.admobShows);
    // The main manager shows exactly when the other does not, so there is one banner, never two or
    // none.
    EXPECT_EQ(manager->bannerAdShowing, !c.admobShows);
  }
}

TEST_F(AdsTest, ACollapsibleBannerRequestShowsNothing) {
  UseManagers();
  MakeServices();
  ASSERT_TRUE(StartUp());
  api->ShowBanner(true);
  Step(3);
  EXPECT_FALSE(api->HaveBannerShowing());
  // Not even a load went out, so the request is not quietly turned into a plain banner.
  EXPECT_EQ(manager->network.LoadRequests(AdFormat::Banner), 0);
}

}  // namespace
}  // namespace AdsTests

namespace AdsTests {
namespace {

// The native full-screen follow-up's day rule: Sunday counts as 8, Monday 2 … Saturday 7.
TEST_F(AdsTest, TheNativeFollowUpCountsInterstitialsAndKeepsToItsDays) {
  struct Case {
    const char* date;
    int day;
  };
  // A Sunday, the Monday after it, a Thursday and a Saturday past the new year.
  const std::vector<Case> cases = {{"2026-12-27", 8}, {"2026-12-28", 2}, {"2026-12-31", 5}, {"2027-01-02", 7}};
  // The list uses the same numbering as GetCustomDayOfWeek, so Sunday must be written as 8; a 0 or
  // 1 would match no day.
  MakeServices(R"({"NativeAdFullConfig": {"CanShow": true, "CountShowBeforeInter": 2, "ListDayCanShow": [8]}})");
  ASSERT_TRUE(StartUp());
  EXPECT_EQ(api->currentCountInterShowNative, 2) << "the first interstitial of a run already qualifies";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    ASSERT_TRUE(Engine::Calendar::FixStartInstant(c.date));
    EXPECT_EQ(API::GetCustomDayOfWeek(), c.day);
    EXPECT_EQ(api->IsCanShowNativeFullScreen(), c.day == 8) << "listed: Sundays only";
  }
  // The loop ended on a Saturday. Back on the listed Sunday, the day no longer refuses and the
  // count decides.
  ASSERT_TRUE(Engine::Calendar::FixStartInstant("2026-12-27"));
  api->currentCountInterShowNative = 1;
  EXPECT_FALSE(api->IsCanShowNativeFullScreen()) << "fewer interstitials than CountShowBeforeInter";
  api->currentCountInterShowNative = 2;
  // Day and count both qualify at this point, which leaves the purchase as the reason for the
  // refusal.
  api->SetIsRemoveAds(true);
  EXPECT_FALSE(api->IsCanShowNativeFullScreen());
  // Releases the fixed date so that it does not outlast the checks that need it.
  Engine::Calendar::ClearFixedStart();
}

}  // namespace
}  // namespace AdsTests
