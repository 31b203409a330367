// The game's own scenes from start to home and out again, as a player meets them: the splash counts up,
// Home follows after the loading bar, the cards and the quiz button start their scene once, settings and
// rating work in place. Headless, through the same input path as the mouse where a tap matters.
#include "FlowFixture.h"

#include <chrono>
#include <regex>
#include <thread>

#include "Ads/API.h"
#include "Ads/AdsFake.h"
#include "Ads/AdsManager.h"
#include "Ads/AdsServices.h"
#include "Ads/CompatAdsManager.h"
#include "Ads/IngameRemoveBannerController.h"
#include "Audio/AudioManager.h"
#include "Beat/CharacterBeatUIController.h"
#include "Beat/GameBeatMenu.h"
#include "Beat/SelectBeatItemUIController.h"
#include "Canvas/CanvasManager.h"
#include "FirebaseServices/Core/FirebaseInstance.h"
#include "FirebaseServices/FirebaseMessaging.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Flow/HomeMenu.h"
#include "Flow/ModeSelect.h"
#include "Flow/Orientation.h"
#include "Flow/RatePopup.h"
#include "Flow/SettingPopup.h"
#include "Flow/SplashMenu.h"
#include "Flow/SplashSceneManager.h"
#include "Foundation/SaveData/SaveGameData.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Input.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UI.h"
#include "Platform/Vendors/Consent/Consent.h"
#include "Platform/Vendors/Firebase/App.h"
#include "Platform/Vendors/Firebase/Testing.h"
#include "Platform/Vendors/NativeAdPlugin/NativeAdPlugin.h"
#include "Platform/Vendors/PubScale/PubScale.h"
#include "PubScale/PubScaleNativeAdManager.h"
#include "PubScale/PubscaleAdItemController.h"
#include "Scenes/GamePlayBeatScene.h"
#include "Scenes/SceneRegistry.h"
#include "Startup/ConsentDecision.h"
#include "Startup/GDPRPopup.h"
#include "Startup/InternetChecker.h"
#include "Support/AnalyticsLines.h"

using namespace FlowTest;
using Korvel::UIManager::CanvasManager;
using Korvel::UIManager::eUIName;
using GameModeName = AnalyticID::GameModeName;

namespace {

class FlowScenesTest : public FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    API::ResetProcessStateForTests();
    Vendors::Firebase::SetLockstepCompletions(true);
    // Whatever this machine's network: these runs are online unless a test says otherwise.
    Engine::Application::SetReachabilityOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine::UI::Install();
    Engine::AudioOutput::Open();
    Flow::ResetOrientationRequests();
    Thrumbo::RegisterAllScenes();
  }
  void TearDown() override {
    Engine::Runtime::ResetAll();
    Engine::AudioOutput::Close();
    Vendors::Firebase::SetLockstepCompletions(false);
    Engine::Application::SetUrlOpenerForTests({});
    Engine::Application::SetReachabilityOverride(std::nullopt);
    Engine::Application::SetPlatformForTests(std::nullopt);
    Korvel::Ads::UseAdNetworks(false);
    FlowFixture::TearDown();
  }

  // From the splash to the home screen; answers the seconds it took.
  double StartToHome() {
    Engine::SceneManager::LoadScene("SPL");
    int frames = 0;
    while (ActiveScene() != "Home" && frames < 900) {
      Frames(1);
      ++frames;
    }
    EXPECT_EQ(ActiveScene(), "Home");
    Frames(2);  // the home screen's first frame
    return frames / 60.0;
  }

  static Engine::UI::Button* FindButton(const std::string& name) {
    for (Engine::UI::Button* b : Engine::FindObjectsOfType<Engine::UI::Button>())
      if (b->gameObject()->name() == name) return b;
    return nullptr;
  }

  // A tap at the button's centre, through the pointer queue, then one frame.
  static void Tap(const std::string& name) {
    Engine::UI::Button* button = FindButton(name);
    ASSERT_NE(button, nullptr) << name;
    Tap(button);
  }
  static void Tap(Engine::UI::Button* button) {
    Engine::Vec2 c[4];
    button->gameObject()->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(c);
    Engine::Vec2 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    Engine::Input::QueuePointer(Engine::PointerAction::Down, Engine::Input::kMousePointer, centre);
    Engine::Input::QueuePointer(Engine::PointerAction::Up, Engine::Input::kMousePointer, centre);
    Frames(1);
  }

  // A simulated ad panel offers its close button once its countdown ends; press it as a player would.
  // Answers whether a panel was up.
  static bool CloseReadyAd() {
    API* api = API::IsInstanceValid() ? API::Instance() : nullptr;
    if (!api || !api->HaveFakeAdShowing()) return false;
    Korvel::Ads::AdsFake* panel = api->fullScreenAdsFake.get();
    if (panel && panel->closeButton && panel->closeButton->gameObject()->activeInHierarchy())
      panel->closeButton->onClick.Invoke();
    return true;
  }
  static bool FramesUntilClosingAds(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
      CloseReadyAd();
      Frames(1);
    }
    return done();
  }

  static Engine::Vec2 Centre(Engine::GameObject* o) {
    Engine::Vec2 c[4];
    o->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(c);
    return (c[0] + c[2]) * 0.5f;
  }

  // With a character on slot 0: every picker item, that slot's buttons and every slot are the first thing
  // under their own centre.
  static void ExpectEveryPartOfTheStageReachable(Thrumbo::GameBeatMenu* menu) {
    const auto firstHitIsIn = [](Engine::Vec2 at, Engine::GameObject* owner) {
      const auto hits = Engine::UI::EventSystem::current().RaycastAll(at);
      if (hits.empty()) return false;
      for (Engine::GameObject* o = hits.front().gameObject; o; o = o->parent())
        if (o == owner) return true;
      return false;
    };
    std::vector<Engine::GameObject*> reachable;
    for (int i = 0; i < menu->listSelectBeatItemControl.Count(); ++i)
      reachable.push_back(menu->listSelectBeatItemControl[i]->gameObject());
    auto* slot = menu->listCharacterBeatUIControl[0].get();
    for (auto* button : {slot->soundBtn.get(), slot->headphoneBtn.get(), slot->xBtn.get()})
      reachable.push_back(button->gameObject());
    ASSERT_EQ(reachable.size(), 23u);
    for (Engine::GameObject* o : reachable) EXPECT_TRUE(firstHitIsIn(Centre(o), o)) << o->name() << " is covered";
    for (int i = 0; i < Thrumbo::kStageSlots; ++i) {
      auto* s = menu->listCharacterBeatUIControl[i].get();
      const auto hits = Engine::UI::EventSystem::current().RaycastAll(Centre(s->gameObject()));
      EXPECT_EQ(Thrumbo::GameBeatMenu::SlotUnderPointer(hits, nullptr), s) << "slot " << i;
    }
  }

  static float MusicDecibels() {
    float value = 1000;
    Engine::AudioMixer::Main().GetFloat("Music", value);
    return value;
  }
};

TEST_F(FlowScenesTest, TheSplashCountsUpThenHomeArrivesWithTheMusic) {
  Engine::SceneManager::LoadScene("SPL");
  Frames(2);
  auto* splash = Engine::FindObjectOfType<SplashMenu>();
  ASSERT_NE(splash, nullptr) << "the splash canvas pushes the loading screen";
  ASSERT_TRUE(splash->percentTxt);
  const std::regex shape("LOADING (\\d+)%");
  int last = -1, readings = 0;
  int frames = 2;
  while (ActiveScene() == "SPL" && frames < 900) {
    std::smatch m;
    std::string text = splash->percentTxt ? splash->percentTxt->text : "";
    if (std::regex_match(text, m, shape)) {
      int shown = std::stoi(m[1]);
      EXPECT_GE(shown, last);
      if (shown != last) ++readings;
      last = shown;
    }
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(last, 100);
  EXPECT_GT(readings, 50) << "the count rises in small whole steps";
  EXPECT_NEAR(frames / 60.0, 5.0, 0.3);
  ASSERT_EQ(ActiveScene(), "Home");
  Frames(2);
  EXPECT_TRUE(HomeMenu::IsInstanceValid() || HomeMenu::Instance());
  EXPECT_TRUE(CanvasManager::Instance()->IsShowing(eUIName::HomeMenu));
  EXPECT_EQ(GameData::stateSelect, StateGame::Home);
  Korvel::Audio::AudioManager* audio = Korvel::Audio::AudioManager::Instance();
  ASSERT_NE(audio, nullptr) << "the services outlive the splash";
  ASSERT_NE(audio->musicSpeaker(), nullptr);
  EXPECT_TRUE(audio->musicSpeaker()->isPlaying());
  EXPECT_EQ(Flow::LastRequestedOrientation(), Engine::ScreenOrientation::Portrait) << "LoadHome asked";
  EXPECT_EQ(Engine::Screen::width(), 1280) << "the window keeps its landscape shape";
  EXPECT_EQ(Engine::Screen::height(), 720);
}

TEST_F(FlowScenesTest, ServicesThatNeverAnswerStillPreloadHomeAtThreeSeconds) {
  Vendors::Firebase::Testing::SetFetchOutcome(Vendors::Firebase::Testing::FetchOutcome::Hold);
  Engine::SceneManager::LoadScene("SPL");
  Frames(2);
  auto* sequence = SplashSceneManager::Instance();
  ASSERT_NE(sequence, nullptr);
  int frames = 2;
  while (!sequence->homePreloadStarted() && frames < 400) {
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, 3.0, 0.1);
  EXPECT_FALSE(Korvel::FirebaseService::FirebaseRemote::IsFirebaseGetDataCompleted.load());
  ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "Home"; }, 300));
}

TEST_F(FlowScenesTest, TheStartUpAdFollowsTheRemoteSwitchesAndNeverShowsWithRemoveAds) {
  struct Case {
    int showInterSplash;
    bool removeAds;
    bool adShown;
  };
  // This build has no AdMob manager: 1 (AdMob first) falls back to the mediation manager.
  const Case cases[] = {{2, false, true}, {1, false, true}, {2, true, false}, {0, false, false}};
  for (const Case& c : cases) {
    Engine::Runtime::ResetAll();
    API::ResetProcessStateForTests();
    Vendors::Firebase::SetLockstepCompletions(true);
    Vendors::Firebase::Testing::SetServerDocument(Engine::Log::Format(
        R"({"ApiInfor": {"ShowAppOpenSplash": false, "ShowInterSplash": {0}, "MaxTimeWaitLoadAdsSceneStart": 1}})",
        c.showInterSplash));
    {
      // A previous session left the remove-ads flag.
      GameData* profile = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
      profile->SetRemoveAds(c.removeAds);
      Engine::Runtime::Reset();
    }
    Engine::SceneManager::LoadScene("SPL");
    int frames = 0, doneFrame = -1;
    bool sawAd = false;
    while (ActiveScene() != "Home" && frames < 1500) {
      // The remote values come from the stand-in's worker threads in real time, while these frames run
      // far faster than real time: give them the moment a device would have.
      if (!Korvel::FirebaseService::FirebaseRemote::IsFirebaseGetDataCompleted.load() && frames < 170)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (CloseReadyAd()) sawAd = true;
      Frames(1);
      ++frames;
      if (SplashMenu::loadingEffectDone && doneFrame < 0) doneFrame = frames;
    }
    ASSERT_EQ(ActiveScene(), "Home") << c.showInterSplash;
    EXPECT_EQ(sawAd, c.adShown) << c.showInterSplash << " remove-ads " << c.removeAds;
    if (c.adShown) {
      EXPECT_GT(frames - doneFrame, 60) << "Home waits for the ad to close";
    } else {
      EXPECT_LE(frames - doneFrame, 2) << "no ad wait: Home swaps in as soon as the bar is done";
    }
    EXPECT_TRUE(API::Instance()->isShowAppOpenOrInterStartGame);
    Frames(2);
    HomeMenu* home = HomeMenu::Instance();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->nativeObj);
    EXPECT_EQ(home->nativeObj->activeSelf(), !c.removeAds) << "the native frame never shows with remove-ads";
  }
}

TEST_F(FlowScenesTest, EachCardStartsTheBeatStageOnceInItsModeAndTheme) {
  struct Case {
    const char* card;
    GameModeName mode;
    StateGame theme;
    bool turnsLandscape;
  };
  // The horror themes take the horror entry, so their horror loops play on horror-length bars.
  const Case cases[] = {{"CardNormal", GameModeName::beat_normal, StateGame::Nomal, true},
                        {"CardChristmas", GameModeName::beat_normal, StateGame::Christmas, true},
                        {"CardHorror", GameModeName::beat_horror, StateGame::Horror, false},
                        {"CardChristmasHorror", GameModeName::beat_horror, StateGame::ChristmasHorror, false}};
  for (const Case& c : cases) {
    Engine::Runtime::Reset();
    Flow::ResetOrientationRequests();
    StartToHome();
    SceneLoadManager* loader = SceneLoadManager::Instance();
    ASSERT_NE(loader, nullptr);
    const int loadsBefore = loader->loadsStarted();
    Tap(c.card);
    Tap(c.card);  // a double tap: the ad panel or the blocker is up, and the loader refuses a second load
    // The home-select interstitial may come first (remote InterHomeSelectMode); the mode starts once it closes.
    ASSERT_TRUE(FramesUntilClosingAds([] { return ActiveScene() == "GamePlayBeat"; }, 800)) << c.card;
    EXPECT_EQ(loader->loadsStarted() - loadsBefore, 1) << c.card;
    EXPECT_EQ(Flow::SelectedMode(), c.mode) << c.card;
    EXPECT_EQ(GameData::stateSelect, c.theme) << c.card;
    EXPECT_EQ(Flow::LastRequestedOrientation() == Engine::ScreenOrientation::LandscapeLeft, c.turnsLandscape) << c.card;
  }
}

TEST_F(FlowScenesTest, TheQuizButtonStartsTheQuizAndItsBackButtonComesHome) {
  StartToHome();
  Tap("GuessVoiceBtn");
  ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "GamePlayGuessVoice"; }, 30));
  EXPECT_EQ(Flow::SelectedMode(), GameModeName::guess_voice);
  Frames(2);
  EXPECT_GT(Engine::Screen::height(), Engine::Screen::width()) << "the quiz stands upright";
  Tap("BackHomeBtn");
  // The back-home interstitial of the shipped remote defaults comes first: closed as a player closes it.
  Frames(2);
  if (API::Instance()->HaveFakeAdShowing()) {
    Frames(6 * 60 + 2);
    API::Instance()->fullScreenAdsFake->Close();
  }
  ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "Home"; }, 30));
  EXPECT_GT(Engine::Screen::width(), Engine::Screen::height()) << "and home is landscape again";
}

// The game screens carry the strip above the banner: up with a banner already on screen when the screen
// opens, gone when it hides, back when it shows again, and never with remove-ads.
TEST_F(FlowScenesTest, TheGameScreensShowTheStripAboveTheBannerOnlyWhileOneIsUp) {
  struct Case {
    const char* button;
    const char* scene;
  };
  const Case cases[] = {{"CardNormal", "GamePlayBeat"}, {"GuessVoiceBtn", "GamePlayGuessVoice"}};
  for (const Case& c : cases) {
    Engine::Runtime::Reset();
    Flow::ResetOrientationRequests();
    StartToHome();
    API* api = API::Instance();
    ASSERT_TRUE(FramesUntil([api] { return api->HaveBannerShowing(); }, 180)) << "home shows the banner";
    Tap(c.button);
    ASSERT_TRUE(FramesUntilClosingAds([&c] { return ActiveScene() == c.scene; }, 800)) << c.scene;
    Frames(2);
    ASSERT_TRUE(Korvel::Ads::IngameRemoveBannerController::IsInstanceValid()) << c.scene;
    auto* strip = Korvel::Ads::IngameRemoveBannerController::Instance();
    ASSERT_TRUE(strip->mainBannerPanelObj && strip->childRectTrans && strip->removeBannerBtn);
    ASSERT_TRUE(api->HaveBannerShowing()) << "the banner stays up into the game";
    EXPECT_TRUE(strip->mainBannerPanelObj->activeInHierarchy()) << c.scene;
    EXPECT_FLOAT_EQ(strip->childRectTrans->anchoredPosition().y, api->adsManager->GetBannerSize().y);
    EXPECT_GT(strip->childRectTrans->anchoredPosition().y, 0) << "placed above the banner, not over it";

    api->HideBanner();
    Frames(1);
    EXPECT_FALSE(strip->mainBannerPanelObj->activeInHierarchy()) << c.scene;
    api->ShowBanner();
    ASSERT_TRUE(FramesUntil([api] { return api->HaveBannerShowing(); }, 120)) << c.scene;
    EXPECT_TRUE(strip->mainBannerPanelObj->activeInHierarchy()) << c.scene;

    api->SetIsRemoveAds(true);
    api->HideBanner();  // as the purchase does
    api->ShowBanner();
    Frames(60);
    EXPECT_FALSE(api->HaveBannerShowing());
    EXPECT_FALSE(strip->mainBannerPanelObj->activeInHierarchy()) << "remove-ads: " << c.scene;
    api->SetIsRemoveAds(false);  // the next case starts with ads again
  }
}

// Under a banner the stage shrinks into the room above the strip: every picker item, slot and slot button
// is the first thing under its own centre (not the banner, not the strip), and the strip's button covers
// no item.
TEST_F(FlowScenesTest, UnderABannerEveryPartOfTheStageStaysReachable) {
  StartToHome();
  API* api = API::Instance();
  ASSERT_TRUE(FramesUntil([api] { return api->HaveBannerShowing(); }, 180)) << "home shows the banner";
  Tap("CardNormal");
  ASSERT_TRUE(FramesUntilClosingAds([] { return ActiveScene() == "GamePlayBeat"; }, 800));
  Frames(2);
  ASSERT_TRUE(api->HaveBannerShowing());
  auto* menu = Thrumbo::GameBeatMenu::Instance();
  ASSERT_NE(menu, nullptr);
  menu->listCharacterBeatUIControl[0]->CheckSelectBeat(menu->listSelectBeatItemControl[0].get());
  Frames(2);
  ExpectEveryPartOfTheStageReachable(menu);

  auto* strip = Korvel::Ads::IngameRemoveBannerController::Instance();
  Engine::Vec2 b[4];
  strip->removeBannerBtn->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(b);
  for (int i = 0; i < menu->listSelectBeatItemControl.Count(); ++i) {
    Engine::Vec2 c[4];
    menu->listSelectBeatItemControl[i]->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(c);
    const bool apart = c[2].x <= b[0].x || b[2].x <= c[0].x || c[2].y <= b[0].y || b[2].y <= c[0].y;
    EXPECT_TRUE(apart) << "the strip's button covers item " << i;
  }
}

// With the ad networks the native card takes the banner's place along the bottom. Collapsed, it fits the
// room the layouts keep for a banner: at home below the layout, on the stage below the play area, with every
// part of the stage reachable. Expanded it may cover the stage, and a mouse tap on its collapse button folds
// it back.
TEST_F(FlowScenesTest, TheNativeCardCollapsedFitsTheBannerRoomAndItsCollapseButtonFoldsItBack) {
  namespace Plugin = Vendors::NativeAdPlugin::Testing;
  Engine::Application::SetPlatformForTests(Engine::RuntimePlatform::Android);
  Korvel::Ads::UseAdNetworks(true);
  StartToHome();
  const auto card = [] {
    for (Engine::UI::Button* b : Engine::FindObjectsOfType<Engine::UI::Button>())
      if (b->gameObject()->name() == "CallToAction" && b->gameObject()->parent() &&
          b->gameObject()->parent()->parent() && b->gameObject()->parent()->parent()->name() == "NativeBanner")
        return b->gameObject()->parent();
    return static_cast<Engine::GameObject*>(nullptr);
  };
  const auto collapseButton = [&card]() -> Engine::UI::Button* {
    Engine::GameObject* c = card();
    Engine::GameObject* close = c ? c->Find("CloseButton") : nullptr;
    return close && close->activeInHierarchy() ? close->GetComponent<Engine::UI::Button>() : nullptr;
  };
  // Whether the card's top edge is at or below the bottom edge of `layout` (world y grows upwards).
  const auto below = [&card](Engine::GameObject* layout) {
    Engine::Vec2 c[4], l[4];
    card()->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(c);
    layout->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(l);
    return c[2].y <= l[0].y + 0.5f;
  };

  ASSERT_TRUE(FramesUntil([&] { return Plugin::BannerView().expanded && collapseButton(); }, 240))
      << "home shows the card expanded, with its collapse button";
  Tap(collapseButton());
  Frames(2);
  ASSERT_TRUE(Plugin::BannerView().visible);
  EXPECT_FALSE(Plugin::BannerView().expanded) << "the tap folded it";
  EXPECT_FALSE(API::Instance()->compatAdsManager->IsShowExpanded());
  EXPECT_TRUE(below(HomeMenu::Instance()->gameObject()->Find("SafeArea"))) << "collapsed below the home layout";

  API::Instance()->ShowNativeBanner(true, true, true);  // expanded again, as home asks after its settings
  ASSERT_TRUE(FramesUntil([&] { return collapseButton() != nullptr; }, 10));
  Tap("CardNormal");
  ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "GamePlayBeat"; }, 800));
  ASSERT_TRUE(FramesUntil([] { return !Plugin::FullScreenView().visible && Plugin::BannerView().visible; }, 600));
  Frames(2);
  EXPECT_FALSE(Plugin::BannerView().expanded) << "the stage asks for it collapsed";
  EXPECT_FALSE(API::Instance()->HaveBannerShowing()) << "the card stands in for the banner";
  auto* menu = Thrumbo::GameBeatMenu::Instance();
  ASSERT_NE(menu, nullptr);
  menu->listCharacterBeatUIControl[0]->CheckSelectBeat(menu->listSelectBeatItemControl[0].get());
  Frames(2);
  EXPECT_TRUE(below(menu->gameObject()->Find("PlayArea")));
  ExpectEveryPartOfTheStageReachable(menu);

  API::Instance()->ExpandNativeBanner(true);
  ASSERT_TRUE(FramesUntil([&] { return collapseButton() != nullptr; }, 10)) << "expanded, with its collapse button";
  EXPECT_FALSE(below(menu->gameObject()->Find("PlayArea"))) << "an expanded card reaches over the stage";
  Tap(collapseButton());
  Frames(2);
  EXPECT_FALSE(Plugin::BannerView().expanded);
  EXPECT_FALSE(API::Instance()->compatAdsManager->IsShowExpanded());
  ExpectEveryPartOfTheStageReachable(menu);
}

// The home screen's PubScale card shows its ad, hides while the settings popup's corner reaches into it,
// returns once the popup has closed, and goes for good when remove-ads is bought.
TEST_F(FlowScenesTest, TheHomeCardHidesUnderTheSettingsPopupAndRemoveAdsClearsIt) {
  StartToHome();
  auto* card = Engine::FindObjectOfType<Korvel::Ads::PubscaleAdItemController>();
  ASSERT_NE(card, nullptr);
  auto shown = [card] {
    const auto* holder = card->nativeAd.get();
    return holder && holder->adDisplay && holder->adDisplay->activeInHierarchy() && !holder->adDisabled();
  };
  ASSERT_TRUE(FramesUntil(shown, 120)) << "an ad a moment after home opens";
  EXPECT_FALSE(card->nativeAd->headline->text.empty());

  Tap("SettingBtn");
  Frames(30);
  ASSERT_TRUE(CanvasManager::Instance()->IsShowing(eUIName::SettingPopup));
  EXPECT_FALSE(shown()) << "the popup covers the card";
  Tap("CloseBtn");
  Frames(30);
  EXPECT_FALSE(CanvasManager::Instance()->IsShowing(eUIName::SettingPopup));
  EXPECT_TRUE(shown()) << "back once the popup has gone";

  API::Instance()->SetIsRemoveAds(true);
  Korvel::EventDispatcher::PostEvent(Korvel::EventID::BuyRemoveAds, nullptr);
  Frames(2);
  EXPECT_FALSE(shown());
  EXPECT_FALSE(card->objHideByRemoveAd->activeInHierarchy());
  EXPECT_TRUE(Korvel::Ads::PubScaleNativeAdManager::Instance()->listNativeAd.empty());
}

TEST_F(FlowScenesTest, TwoSettingsPopupsCloseOneAtATime) {
  StartToHome();
  HomeMenu* home = HomeMenu::Instance();
  home->SettingBtnClick();
  home->SettingBtnClick();
  Frames(30);
  CanvasManager* canvas = CanvasManager::Instance();
  ASSERT_EQ(canvas->ListUI[eUIName::SettingPopup].size(), 2u);
  auto* first = dynamic_cast<SettingPopup*>(canvas->ListUI[eUIName::SettingPopup][0].get());
  auto* second = dynamic_cast<SettingPopup*>(canvas->ListUI[eUIName::SettingPopup][1].get());
  ASSERT_TRUE(first && second);
  second->CloseBtnClick();
  Frames(30);
  EXPECT_FALSE(second->gameObject()->activeSelf());
  EXPECT_TRUE(first->gameObject()->activeSelf()) << "the other popup stays";
  first->CloseBtnClick();
  Frames(30);
  EXPECT_FALSE(canvas->IsShowing(eUIName::SettingPopup));
}

TEST_F(FlowScenesTest, MusicOffSilencesTheMusicGroupAndIsStored) {
  StartToHome();
  Frames(70);  // the home music has faded in
  EXPECT_FLOAT_EQ(MusicDecibels(), 0);
  Tap("SettingBtn");
  Frames(30);
  auto* popup = dynamic_cast<SettingPopup*>(CanvasManager::Instance()->FindEnabling(eUIName::SettingPopup));
  ASSERT_NE(popup, nullptr) << "the settings button pushed the popup";
  EXPECT_EQ(popup->musicTitleTxt->text, "ON");
  Tap("MusicBtn");
  EXPECT_EQ(popup->musicTitleTxt->text, "OFF");
  GameData* profile = GameData::Instance();
  EXPECT_FALSE(profile->Music());
  EXPECT_FLOAT_EQ(profile->MusicVolume(), 0);
  EXPECT_FLOAT_EQ(MusicDecibels(), -80);
  if (popup->musicOffSprite) {
    EXPECT_EQ(popup->musicIconImg->sprite, popup->musicOffSprite);
  }

  // Stored: the save files read back the same.
  bool storedMusic = true;
  float storedVolume = 1;
  Korvel::SaveData::SaveGameData::LoadData(Korvel::SaveData::eData::Music, storedMusic);
  Korvel::SaveData::SaveGameData::LoadData(Korvel::SaveData::eData::MusicVolume, storedVolume);
  EXPECT_FALSE(storedMusic);
  EXPECT_FLOAT_EQ(storedVolume, 0);
  Tap("CloseBtn");
  Frames(30);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  Tap("SettingBtn");
  Frames(30);
  EXPECT_EQ(popup->musicTitleTxt->text, "OFF") << "reopened, the row still shows the stored switch";
  EXPECT_EQ(popup->soundTitleTxt->text, "ON");
  Tap("MusicBtn");
  EXPECT_EQ(popup->musicTitleTxt->text, "ON");
  EXPECT_TRUE(profile->Music());
  EXPECT_FLOAT_EQ(MusicDecibels(), 0);
}

TEST_F(FlowScenesTest, VersionTextWithAndWithoutABuildNumber) {
  struct Case {
    const char* version;
    const char* build;
    bool iOS;
    const char* text;
  };
  const Case cases[] = {{"1.2.3", "0", false, "Version 1.2.3"},
                        {"1.2.3", "45", false, "Version 1.2.3(45)"},
                        {"1.2.3", "45", true, "Version 1.2.3"},
                        {"0.1.0", "", false, "Version 0.1.0()"}};
  for (const Case& c : cases) EXPECT_EQ(SettingPopup::VersionText(c.version, c.build, c.iOS), c.text) << c.build;

  StartToHome();
  HomeMenu::Instance()->SettingBtnClick();
  Frames(3);
  auto* popup = dynamic_cast<SettingPopup*>(CanvasManager::Instance()->FindEnabling(eUIName::SettingPopup));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->versionTxt->text.rfind("Version " + Engine::Application::version(), 0), 0u)
      << popup->versionTxt->text;
}

TEST_F(FlowScenesTest, RatingSetsRatedAndFiveStarsOpenTheStoreLinkSafely) {
  StartToHome();
  std::vector<std::string> opened;
  Engine::Application::SetUrlOpenerForTests([&](const std::string& url) { opened.push_back(url); });
  CanvasManager* canvas = CanvasManager::Instance();
  canvas->Push(eUIName::RatePopup);
  Frames(30);
  ASSERT_TRUE(canvas->IsShowing(eUIName::RatePopup));
  Tap("FiveStarBtn");
  Frames(30);
  EXPECT_TRUE(GameData::Instance()->Rated());
  EXPECT_FALSE(canvas->IsShowing(eUIName::RatePopup)) << "closed by its animation";
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], Korvel::FirebaseService::FirebaseRemote::Instance()->GetStoreConfig().GooglePlayLinkGame);

  GameData::Instance()->SetRated(false);
  canvas->Push(eUIName::RatePopup);
  Frames(30);
  Tap("OneToFourStarBtn");
  Frames(30);
  EXPECT_TRUE(GameData::Instance()->Rated());
  EXPECT_EQ(opened.size(), 1u) << "fewer stars open nothing";
}

TEST_F(FlowScenesTest, OfflineTheGameStopsBehindThePopupUntilARetryFindsTheNetwork) {
  Engine::Application::SetReachabilityOverride(Engine::NetworkReachability::NotReachable);
  Engine::Time::SetTimeScale(0.5);  // a slowed game comes back slowed
  Engine::SceneManager::LoadScene("SPL");
  Frames(3);
  InternetChecker* checker = InternetChecker::Instance();
  ASSERT_NE(checker, nullptr);
  ASSERT_TRUE(checker->noInternetPopup);
  InternetPopUp* popup = checker->noInternetPopup.get();
  EXPECT_TRUE(popup->IsShowing());
  EXPECT_EQ(Engine::Time::timeScale(), 0);

  // Focus lost and regained while it is up: still the one popup, and the scale to restore is not its own 0.
  Engine::Runtime::SetFocus(false);
  Engine::Runtime::SetFocus(true);
  Frames(2);
  EXPECT_EQ(Engine::FindObjectsOfType<InternetPopUp>().size(), 1u);
  EXPECT_FLOAT_EQ(popup->currentTimeScale, 0.5f);

  Tap("RetryBtn");
  EXPECT_TRUE(popup->IsShowing()) << "still offline: the popup stays";
  EXPECT_EQ(Engine::Time::timeScale(), 0);

  Engine::Application::SetReachabilityOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Tap("RetryBtn");
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 0.5);
  Engine::Time::SetTimeScale(1);
  ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "Home"; }, 600)) << "the start-up goes on";

  // Offline again, noticed when the window comes back to the front.
  Engine::Application::SetReachabilityOverride(Engine::NetworkReachability::NotReachable);
  Engine::Runtime::SetFocus(false);
  Engine::Runtime::SetFocus(true);
  Frames(1);
  EXPECT_TRUE(popup->IsShowing());
  EXPECT_EQ(Engine::Time::timeScale(), 0);

  // What analytics heard: two showings, and the two retries, only the second closing the popup.
  Frames(30);
  std::vector<std::string> reports;
  for (const auto& line : TestSupport::AnalyticsLines(dataDir.path())) {
    if (line.value("name", "") != "game_screen") continue;
    const auto& p = line["params"];
    if (p.value("screen_open", "") == "PopupNoInternet") reports.push_back("shown");
    if (p.value("button", "") == "BtnRetryNoInternet")
      reports.push_back("retry closing " + p.value("screen_close", ""));
  }
  EXPECT_EQ(reports,
            (std::vector<std::string>{"shown", "retry closing None", "retry closing PopupNoInternet", "shown"}));
}

// A first run with a consent region: the form is up over the splash, game time stops, and Home waits for
// the answer; "Consent" lets the start-up go on and IronSource hears it.
TEST_F(FlowScenesTest, TheConsentFormHoldsTheStartUpUntilThePlayerAnswers) {
  Vendors::Consent::Desktop::SetMode(Vendors::Consent::DesktopMode::Ask);
  Engine::SceneManager::LoadScene("SPL");
  Frames(600);  // well past the loading bar's end
  EXPECT_EQ(ActiveScene(), "SPL");
  EXPECT_TRUE(Vendors::Consent::ConsentForm::IsShowing());
  EXPECT_TRUE(GDPRPopup::ConsentPending());
  EXPECT_EQ(Engine::Time::timeScale(), 0);
  EXPECT_FALSE(API::Instance()->HaveFakeAdShowing()) << "no start-up ad over an unanswered form";

  Tap("ConsentBtn");
  EXPECT_FALSE(Vendors::Consent::ConsentForm::IsShowing());
  ASSERT_TRUE(FramesUntilClosingAds([] { return ActiveScene() == "Home"; }, 900));
  EXPECT_EQ(ConsentDecision::Recorded(), true);
  EXPECT_TRUE(std::filesystem::exists(dataDir.File(Vendors::Consent::kStoreFile)));
}

}  // namespace

namespace {

// The beat card's interstitial: asked after the turn to landscape, the stage loads only once it has
// closed; switched off remotely, the stage loads at once.
class HomeSelectInterstitialTest : public FlowScenesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HomeSelectInterstitialTest, TheStageLoadsOnlyAfterTheCardsInterstitialCloses) {
  const bool inter = GetParam();
  Vendors::Firebase::Testing::SetServerDocument(inter ? R"({"ShowAdConfig": {"InterHomeSelectMode": true}})"
                                                      : R"({"ShowAdConfig": {"InterHomeSelectMode": false}})");
  StartToHome();
  API* api = API::Instance();
  ASSERT_NE(api, nullptr);
  ASSERT_FALSE(api->HaveFakeAdShowing());
  Tap("CardNormal");
  EXPECT_EQ(Flow::LastRequestedOrientation(), Engine::ScreenOrientation::LandscapeLeft) << "turned before any ad";
  Frames(90);  // the loading overlay, then the panel
  EXPECT_EQ(api->HaveFakeAdShowing(), inter);
  if (inter) {
    ASSERT_TRUE(api->fullScreenAdsFake && api->fullScreenAdsFake->titleAds);
    EXPECT_EQ(api->fullScreenAdsFake->titleAds->text, "Interstitial Ads");
    EXPECT_EQ(ActiveScene(), "Home") << "the stage waits for the close";
  }
  ASSERT_TRUE(FramesUntilClosingAds([] { return ActiveScene() == "GamePlayBeat"; }, 800));
  EXPECT_EQ(Flow::SelectedMode(), GameModeName::beat_normal);
}

INSTANTIATE_TEST_SUITE_P(Switch, HomeSelectInterstitialTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "On" : "Off"); });

}  // namespace
