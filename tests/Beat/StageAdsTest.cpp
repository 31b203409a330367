// The ads around the stage: the automatic interstitial with its countdown, the unlock by rewarded ad, the
// replay and back-home interstitials, the rating prompt at a bar end, and the stage holding still under an
// ad with its loops back on the grid after. The simulated panels are the desktop's path; the scripted
// network's manager is the device's.
#include <gtest/gtest.h>

#include "Ads/API.h"
#include "Ads/AdsFake.h"
#include "Ads/ScriptedAdsManager.h"
#include "BeatFixture.h"
#include "Canvas/CanvasManager.h"
#include "Canvas/ToastDisplayItemController.h"
#include "Canvas/ToastMgr.h"
#include "Flow/SceneLoadManager.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/BarGrid.h"
#include "Platform/Engine/Application.h"
#include "Platform/UI/Text.h"
#include "Scenes/SceneRegistry.h"

namespace BeatTest {
namespace {

using AutoInter = ThrumboBeatGameManager::AutoInter;
using Korvel::UIManager::CanvasManager;
using Korvel::UIManager::eUIName;
using Vendors::AdNetwork::AdFormat;

class StageAdsTest : public BeatStageTest {
 protected:
  void TearDown() override {
    Engine::Application::SetPlatformForTests(std::nullopt);
    BeatStageTest::TearDown();
  }

  // The stage after the remote values are in (served records replace the shipped ones) and the ad
  // manager has its first interstitial.
  void OpenServed(const std::string& remote) {
    Serve(remote);
    OpenStage();
    ASSERT_TRUE(FramesUntilRemoteData());
    for (int i = 0; i < 60 && !(API::adsConfigLoaded && Api()->InterAdReady()); ++i) Frame();
    ASSERT_TRUE(Api()->InterAdReady());
    manager->CheckWaitTimeAutoShowInter();  // the period from now
  }

  static API* Api() { return API::Instance(); }
  static std::string ActiveScene() {
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : "";
  }
  static Korvel::Ads::AdsFake* Panel() { return Api()->fullScreenAdsFake.get(); }
  static bool PanelOpen() { return Panel() && Panel()->IsOpen(); }
  static std::string PanelTitle() { return Panel() && Panel()->titleAds ? Panel()->titleAds->text : ""; }
  static Korvel::Ads::ScriptedAdsManager* Network() {
    return dynamic_cast<Korvel::Ads::ScriptedAdsManager*>(Api()->adsManager.get());
  }
  bool OverlayShown() const { return menu->showAdLoadingObj->activeSelf(); }
  std::string OverlayText() const { return menu->showAdLoadingTxt->text; }

  // Game time to the start of the three seconds, then the labels one second apart.
  void RunToCountdown(double period) {
    Run(period - 0.1);
    EXPECT_EQ(manager->AutoInterStep(), AutoInter::Counting);
    EXPECT_FALSE(OverlayShown());
    Run(0.2);
    ASSERT_EQ(manager->AutoInterStep(), AutoInter::Countdown);
  }

  // A slot's loop sits on the bar grid: its last start is a whole number of bars from the grid's origin.
  static bool OnGrid(CharacterBeatUIController* slot) {
    const int64_t bars = Engine::BarGrid::BarFrames();
    return bars > 0 && (LastPlay(slot) - Engine::BarGrid::Origin()) % bars == 0;
  }
  static Engine::Audio::VoiceStatus Voice(CharacterBeatUIController* slot) {
    return Engine::AudioOutput::Mixer().Status(slot->audioObjectController->AudioSource()->voice());
  }
};

TEST_F(StageAdsTest, TheAutomaticInterstitialCountsDownThreeSecondsThenShowsAndANewPeriodFollows) {
  OpenServed(R"({"ShowAdConfig": {"TimeAutoShowInterGameBeat": 5}})");
  Place(0, 0);
  RunToCountdown(5);
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(OverlayText(), "SHOW AD AFTER 3s");
  EXPECT_TRUE(manager->IsWatingShowAd);
  Run(1);
  EXPECT_EQ(OverlayText(), "SHOW AD AFTER 2s");
  Run(1);
  EXPECT_EQ(OverlayText(), "SHOW AD AFTER 1s");
  EXPECT_FALSE(Api()->HaveFakeAdShowing());
  Run(1);
  EXPECT_FALSE(OverlayShown()) << "gone at 0s";
  EXPECT_EQ(OverlayText(), "SHOW AD AFTER 0s");
  EXPECT_EQ(manager->AutoInterStep(), AutoInter::Showing);
  EXPECT_TRUE(Api()->HaveFakeAdShowing()) << "the interstitial follows (behind the loading overlay first)";
  Run(1.2);
  ASSERT_TRUE(PanelOpen());
  EXPECT_EQ(PanelTitle(), "Interstitial Ads");
  EXPECT_EQ(Engine::Time::timeScale(), 0);

  Run(6.5);  // real seconds: the panel's close button is up
  Panel()->Close();
  EXPECT_FALSE(manager->IsWatingShowAd);
  EXPECT_EQ(manager->AutoInterStep(), AutoInter::Counting);
  EXPECT_FLOAT_EQ(manager->currentTimeAutoShowInter, 5) << "a full new period";
  RunToCountdown(5);
}

struct NoAutoCase {
  const char* name;
  const char* remote;
  bool removeAds;
};
void PrintTo(const NoAutoCase& c, std::ostream* os) { *os << c.name; }
class NoAutoInterTest : public StageAdsTest, public ::testing::WithParamInterface<NoAutoCase> {};

TEST_P(NoAutoInterTest, NoAutomaticInterstitialIsEverShown) {
  const NoAutoCase& c = GetParam();
  OpenServed(c.remote);
  if (c.removeAds) Api()->SetIsRemoveAds(true);
  manager->CheckWaitTimeAutoShowInter();
  Place(0, 0);
  Run(4);
  EXPECT_FALSE(manager->CanShowAutoInter);
  EXPECT_EQ(manager->AutoInterStep(), AutoInter::Done);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(Api()->HaveFakeAdShowing());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoAutoInterTest,
    ::testing::Values(NoAutoCase{"PeriodZero", R"({"ShowAdConfig": {"TimeAutoShowInterGameBeat": 0}})", false},
                      NoAutoCase{"RemoveAds", R"({"ShowAdConfig": {"TimeAutoShowInterGameBeat": 2}})", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageAdsTest, TheCountdownStandsStillWhileARewardedUnlockRunsAndItsPeriodRestartsOnReward) {
  OpenServed(R"({"ShowAdConfig": {"TimeAutoShowInterGameBeat": 6}})");
  std::function<void(bool)> pending;
  SelectBeatItemUIController::RewardedAd = [&](std::function<void(bool)> onClosed, auto) {
    pending = std::move(onClosed);
  };
  Run(2);
  const float left = manager->currentTimeAutoShowInter;
  Item(4)->MainBtnClick();
  ASSERT_TRUE(pending);
  Run(10);
  EXPECT_FLOAT_EQ(manager->currentTimeAutoShowInter, left) << "frozen while the ad flow runs";
  EXPECT_EQ(manager->AutoInterStep(), AutoInter::Counting);
  pending(true);
  EXPECT_TRUE(Item(4)->ItemUnlocked);
  EXPECT_FALSE(Slot(0)->HaveBeat()) << "a tap unlocks without placing";
  EXPECT_FLOAT_EQ(manager->currentTimeAutoShowInter, 6) << "an earned reward restarts the period";
}

// A rewarded unlock that ends inside the three seconds restarts the period: the overlay goes with the
// sequence it belonged to.
TEST_F(StageAdsTest, ARewardedUnlockEndingDuringTheCountdownTakesTheOverlayAway) {
  OpenServed(R"({"ShowAdConfig": {"TimeAutoShowInterGameBeat": 4}})");
  std::function<void(bool)> pending;
  SelectBeatItemUIController::RewardedAd = [&](std::function<void(bool)> onClosed, auto) {
    pending = std::move(onClosed);
  };
  RunToCountdown(4);
  Run(1);
  ASSERT_TRUE(OverlayShown());
  Item(4)->MainBtnClick();
  pending(true);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(manager->IsWatingShowAd);
  EXPECT_EQ(manager->AutoInterStep(), AutoInter::Counting);
  Run(3);
  EXPECT_FALSE(Api()->HaveFakeAdShowing()) << "the cancelled countdown shows no ad";
}

// The desktop's path end to end: the drop opens the "Reward Ads" panel with the stage silent, the close
// after 8 s rewards, the character lands on the slot it was dropped on, and the unlock is stored.
TEST_F(StageAdsTest, DroppingAnAdLockedCharacterPlaysTheRewardedPanelThenPlacesIt) {
  OpenServed(R"({"ShowAdConfig": {"TimeAutoShowInterGameBeat": 100}})");
  Place(0, 0);
  Run(1);
  ASSERT_TRUE(Item(4)->ItemRewardAd);
  Item(4)->UnlockWithAd([this] { Place(2, 4); });
  ASSERT_TRUE(PanelOpen());
  EXPECT_EQ(PanelTitle(), "Reward Ads");
  EXPECT_TRUE(manager->IsWatingShowAd);
  EXPECT_EQ(Engine::Time::timeScale(), 0);
  EXPECT_EQ(Engine::AudioListener::volume(), 0) << "the stage is silent under the panel";
  Run(8.2);
  EXPECT_FALSE(Slot(2)->HaveBeat()) << "not before the close";
  Panel()->Close();
  EXPECT_TRUE(Slot(2)->HaveBeat());
  ASSERT_TRUE(ToastMgr::IsInstanceValid());
  ASSERT_FALSE(ToastMgr::Instance()->listToastDisplayItem.empty());
  EXPECT_EQ(ToastMgr::Instance()->listToastDisplayItem[0]->toastText->text, "Success Reward") << "over the stage";
  EXPECT_TRUE(Item(4)->ItemUnlocked);
  EXPECT_TRUE(GameData::Instance()->CheckCharacterBeatUnlock(4, GameModeName::beat_normal));
  EXPECT_FALSE(manager->IsWatingShowAd);
  EXPECT_EQ(Engine::Time::timeScale(), 1);
}

TEST_F(StageAdsTest, UnderAPanelTheLoopsHoldAndResumeOnTheGridAfter) {
  OpenServed(R"({"ShowAdConfig": {"TimeAutoShowInterGameBeat": 100}})");
  Place(0, 0);
  Place(1, 1);
  Run(4);
  const int bars = manager->BarsPosted();
  const double position = Voice(Slot(0)).position;
  SelectBeatItemUIController::RewardedAd = {};
  Item(4)->MainBtnClick();
  ASSERT_TRUE(PanelOpen());
  Run(9);
  EXPECT_EQ(manager->BarsPosted(), bars) << "no bar while game time stands";
  // Held: nine seconds are 432 000 frames; what moved is the mix already queued when the panel came.
  EXPECT_NEAR(Voice(Slot(0)).position, position, 4800) << "the loop holds where it was";
  Panel()->Close();
  Run(9.6 - 4 + 0.2);  // past the bar that was due
  EXPECT_EQ(manager->BarsPosted(), bars + 1);
  EXPECT_TRUE(OnGrid(Slot(0)));
  EXPECT_EQ(LastPlay(Slot(0)), LastPlay(Slot(1)));
}

TEST_F(StageAdsTest, ReplayWithItsInterstitialClearsTheStageOnceTheAdClosesShownOrNot) {
  OpenServed(R"({"ShowAdConfig": {"InterResetBeat": true, "TimeAutoShowInterGameBeat": 100}})");
  // Shown: the stage stays under the panel and clears at the close, which restarts the period.
  for (int i = 0; i < 3; ++i) Place(i, i);
  Run(3);
  menu->ReplayBeatBtnClick();
  EXPECT_TRUE(manager->IsWatingShowAd);
  Run(1.2);
  ASSERT_TRUE(PanelOpen());
  EXPECT_TRUE(Slot(0)->HaveBeat());
  Run(6.5);
  Panel()->Close();
  EXPECT_FALSE(manager->IsWatingShowAd);
  EXPECT_EQ(manager->currentCharacterBeatCount, 0);
  EXPECT_FLOAT_EQ(manager->currentTimeAutoShowInter, 100);

  // Not shown (inside the interstitial interval): cleared at once.
  for (int i = 0; i < 3; ++i) Place(i, i);
  Run(20);
  const float left = manager->currentTimeAutoShowInter;
  menu->ReplayBeatBtnClick();
  EXPECT_FALSE(Api()->HaveFakeAdShowing());
  EXPECT_EQ(manager->currentCharacterBeatCount, 0);
  EXPECT_FALSE(manager->IsWatingShowAd);
  EXPECT_FLOAT_EQ(manager->currentTimeAutoShowInter, left) << "no ad, no new period";
}

struct BackHomeCase {
  const char* name;
  const char* remote;
  bool panel;
};
void PrintTo(const BackHomeCase& c, std::ostream* os) { *os << c.name; }
class BackHomeTest : public StageAdsTest, public ::testing::WithParamInterface<BackHomeCase> {};

TEST_P(BackHomeTest, BackHomeGoesHomeAfterItsInterstitialOrAtOnceWithout) {
  const BackHomeCase& c = GetParam();
  Thrumbo::RegisterAllScenes();
  OpenServed(c.remote);
  Place(0, 0);
  Run(1);
  menu->BackHomeBtnClick();
  if (c.panel) {
    Run(1.2);
    ASSERT_TRUE(PanelOpen());
    Run(6.5);
    EXPECT_EQ(ActiveScene(), "GamePlayBeat") << "home waits for the close";
    Panel()->Close();
    EXPECT_EQ(manager->AutoInterStep(), AutoInter::Stopped) << "the shown ad stopped the countdown";
  }
  for (int i = 0; i < 120 && ActiveScene() != "Home"; ++i) Frame();
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_FALSE(ThrumboBeatGameManager::IsInstanceValid());
  EXPECT_FALSE(Engine::BarGrid::IsRunning()) << "the stage's grid went with it";
  EXPECT_EQ(Engine::Time::timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackHomeTest,
    ::testing::Values(
        BackHomeCase{"WithTheInterstitial",
                     R"({"ShowAdConfig": {"InterGameBeatBackHome": true, "TimeAutoShowInterGameBeat": 30}})", true},
        BackHomeCase{"Without",
                     R"({"ShowAdConfig": {"InterGameBeatBackHome": false, "TimeAutoShowInterGameBeat": 30}})", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct RateCase {
  const char* name;
  const char* rate;
  int threshold;
  int fills;
  bool rated;
  bool prompt;
};
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }
class RatePromptTest : public StageAdsTest, public ::testing::WithParamInterface<RateCase> {};

// The prompt comes at the end of the bar in which the stage was filled for the threshold's time.
TEST_P(RatePromptTest, TheRatingPromptComesAtTheBarEndAfterTheThresholdOfFullStages) {
  const RateCase& c = GetParam();
  OpenServed(std::string(R"({"ShowAdConfig": {"TimeAutoShowInterGameBeat": 0}, )") + c.rate + "}");
  ASSERT_EQ(manager->countShowRate, c.threshold) << "CountShowGuessVoiceMode when CanShow, else never (-1)";
  GameData::Instance()->SetRated(c.rated);
  auto* canvas = CanvasManager::Instance();
  canvas->Push(eUIName::SettingPopup);
  for (int i = 0; i < Thrumbo::kStageSlots; ++i) Place(i, i);
  for (int f = 1; f < c.fills; ++f) {
    Slot(6)->XBtnClick();
    Run(0.6);  // the removal move
    Place(6, 6);
  }
  EXPECT_EQ(manager->countFullBeatCharacter, c.fills) << "placements that left the stage full";
  Run(9.4 - 0.6 * (c.fills - 1));
  EXPECT_FALSE(canvas->IsShowing(eUIName::RatePopup)) << "not before the bar ends";
  Run(0.4);
  EXPECT_EQ(canvas->IsShowing(eUIName::RatePopup), c.prompt);
  EXPECT_EQ(canvas->IsShowing(eUIName::SettingPopup), !c.prompt) << "the prompt replaces the settings";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RatePromptTest,
    ::testing::Values(RateCase{"SecondFill", R"("RateConfig": {"CanShow": true, "CountShowGuessVoiceMode": 2})", 2, 2,
                               false, true},
                      RateCase{"OneFillShort", R"("RateConfig": {"CanShow": true, "CountShowGuessVoiceMode": 2})", 2, 1,
                               false, false},
                      RateCase{"SwitchedOff", R"("RateConfig": {"CanShow": false, "CountShowGuessVoiceMode": 1})", -1,
                               2, false, false},
                      RateCase{"AlreadyRated", R"("RateConfig": {"CanShow": true, "CountShowGuessVoiceMode": 1})", 1, 2,
                               true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The device's path: the requests go to the network's manager; its ads cover a running game, so the stage
// holds game time while one is up and its loops come back on the grid.
TEST_F(StageAdsTest, WithTheNetworkManagerTheStageHoldsTimeUnderItsAdsAndPlacesOnReward) {
  Engine::Application::SetPlatformForTests(Engine::RuntimePlatform::Android);
  OpenServed(R"({"ShowAdConfig": {"TimeAutoShowInterGameBeat": 3}})");
  auto& network = Network()->network;
  Place(0, 0);
  RunToCountdown(3);
  Run(3.1);
  ASSERT_TRUE(network.Showing(AdFormat::Interstitial));
  Run(0.1);
  EXPECT_EQ(Engine::Time::timeScale(), 0) << "held under the network's interstitial";
  const int bars = manager->BarsPosted();
  Run(20);
  EXPECT_EQ(manager->BarsPosted(), bars);
  network.script(AdFormat::Interstitial).fill = false;  // no next one: the rewarded part runs alone
  network.Close(AdFormat::Interstitial);
  Run(0.1);
  EXPECT_EQ(Engine::Time::timeScale(), 1);
  EXPECT_EQ(manager->AutoInterStep(), AutoInter::Counting);
  Run(9.6);
  EXPECT_TRUE(OnGrid(Slot(0)));

  // A rewarded unlock without the reward leaves the character locked and off stage; with it, placed.
  for (bool reward : {false, true}) {
    SCOPED_TRACE(reward);
    network.script(AdFormat::Rewarded).reward = reward;
    for (int i = 0; i < 30 && !network.IsReady(AdFormat::Rewarded); ++i) Frame();
    ASSERT_TRUE(network.IsReady(AdFormat::Rewarded));
    Item(4)->UnlockWithAd([this] { Place(3, 4); });
    Run(0.1);
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    network.Close(AdFormat::Rewarded);
    Run(0.1);
    EXPECT_EQ(Item(4)->ItemUnlocked, reward);
    EXPECT_EQ(Slot(3)->HaveBeat(), reward);
    EXPECT_FALSE(manager->IsWatingShowAd);
    EXPECT_EQ(Engine::Time::timeScale(), 1);
  }
}

}  // namespace
}  // namespace BeatTest
