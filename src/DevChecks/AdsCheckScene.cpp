/*
 * Builds a scene for exercising the ad facade by hand or by input script. BuildScene creates the
 * services first, then the page of buttons and text, then a status line on a higher canvas. Each
 * button click goes by name to Press, which calls the facade with a callback that records the
 * answer, and Update prints that answer together with the gates and clocks. The two text
 * references are filled in by BuildScene after the controller is added, so the controller checks
 * them before use.
 */
#include "DevChecks/AdsCheckScene.h"

#include <cstdio>
#include <string>

#include "Ads/API.h"
#include "Ads/AdsFake.h"
#include "Ads/AdsManager.h"
#include "Ads/AdsServices.h"
#include "Audio/AudioManager.h"
#include "Audio/AudioServices.h"
#include "Canvas/CanvasManager.h"
#include "Canvas/ScreenKit.h"
#include "DevChecks/CheckScenes.h"
#include "FirebaseServices/RemoteDefaults.h"
#include "Foundation/Dispatcher.h"
#include "Foundation/EventDispatcher.h"
#include "GameData/GameData.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scenes/Templates/SceneCanvas.h"
#include "Scenes/Templates/ScreenTemplates.h"

namespace Thrumbo {
namespace {

using Korvel::Ads::AdCallback;
using Korvel::Ads::AdsType;
using Korvel::Ads::ButtonName;
using Korvel::Ads::LocationTracking;

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// Presses the facade's buttons and shows what it answers; the readout is rebuilt every frame, so it also
// shows the frozen game clock while an ad is up.
class AdsCheckController : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Text> readout;
  Engine::Ref<Engine::UI::Text> status;  // above the ad panels, so a screenshot of an open ad shows the pause
  // Stays a dash until the first ad callback arrives, and afterwards holds only the latest answer.
  std::string lastAnswer = "-";

  void Start() override {
    if (auto* audio = Korvel::Audio::AudioManager::Instance()) audio->PlayMusic(Korvel::Audio::eMusicName::BGM, true);
  }

  // The lambda keeps the pointer, not a copy of the characters, so the argument must outlive the
  // ad. The string literals passed by Press do.
  AdCallback Answer(const char* what) {
    return AdCallback(this, [this, what](bool ok) {
      lastAnswer = std::string(what) + " answered " + (ok ? "true" : "false");
      Engine::Log::Info("AdsCheck: " + lastAnswer);
    });
  }

  // The names must match those in AdsCheckLayout::kButtons; an unknown name does nothing. Both
  // services are required up front, so even a button that uses only one of them is ignored while
  // the other is missing.
  void Press(std::string_view name) {
    API* api = API::Instance();
    GameData* profile = GameData::Instance();
    if (!api || !profile) return;
    if (name == "InterButton") api->ShowFull(Answer("Interstitial"), LocationTracking::none);
    if (name == "InterFreeButton") api->ShowFull(Answer("Inter, no interval"), LocationTracking::none, {}, false);
    if (name == "RewardButton") api->ShowReward(Answer("Rewarded"), ButtonName::None);
    if (name == "AppOpenButton") {
      // This path calls the simulated panel directly, so the gate is asked here. When it is closed
      // the callback is run at once with false, and the readout's last line reports the refusal
      // instead of staying unchanged.
      if (api->CanShowAppOpen())
        api->ShowAdsFake(AdsType::app_open, Answer("App open"));
      else
        Answer("App open")(false);
    }
    if (name == "BannerButton") api->ShowBanner();
    if (name == "HideBannerButton") api->HideBanner();
    if (name == "RemoveAdsButton") {
      // The flag is set before the event is posted, so a listener that reads it while handling the
      // event already sees ads removed.
      api->SetIsRemoveAds(true);
      Korvel::EventDispatcher::PostEvent(Korvel::EventID::BuyRemoveAds, this);
    }
    if (name == "RestoreAdsButton") api->SetIsRemoveAds(false);
    // At level 0 the press is ignored, so this button cannot take the level below zero; from 1 it
    // goes to 0.
    if (name == "LevelDownButton" && profile->LevelUnlocked() > 0)
      profile->SetLevelUnlocked(profile->LevelUnlocked() - 1);
    if (name == "LevelUpButton") profile->SetLevelUnlocked(profile->LevelUnlocked() + 1);
  }

  void Update() override {
    // Written ahead of the early returns below, so the status line keeps updating even when the
    // readout or a service is absent.
    if (status) {
      char line[160];
      std::snprintf(line, sizeof line, "time scale %.2f   volume %.2f   game time %.1f s", Engine::Time::timeScale(),
                    double(Engine::AudioListener::volume()), Engine::Time::time());
      status->text = line;
    }
    if (!readout) return;
    // Validity is asked first, so Instance() is called only when there is an instance to return.
    // If either service is missing, the readout keeps its last text.
    API* api = API::IsInstanceValid() ? API::Instance() : nullptr;
    GameData* profile = GameData::IsInstanceValid() ? GameData::Instance() : nullptr;
    if (!api || !profile) return;
    const int level = profile->LevelUnlocked();
    // The banner gate without its log line: this runs every frame.
    const bool banner = api->CanShowBanerNotCheckLevel() && level >= API::levelStartShowBanner;
    const Korvel::Ads::AdsManager* manager = api->adsManager.get();
    char text[1400];
    // The arguments must follow the order of the conversions in the format, so a new line needs
    // its value inserted at the matching place. Output is cut at 1399 characters plus the
    // terminator; the last answer comes at the end, so it would be the first part lost.
    std::snprintf(text, sizeof text,
                  "apiStarted %s    adsConfigLoaded %s\n"
                  "LevelUnlocked %d    RemoveAds %s\n"
                  "Interstitial %s  (from level %d)\n"
                  "Inter, no level %s\n"
                  "Banner %s  (from level %d)\n"
                  "App open %s  (from level %d)\n"
                  "Native %s  (from level %d)\n"
                  "Collapsible banner %s  (from level %d)\n"
                  "Rewarded: always    loaded %s\n"
                  "Time scale %.2f    Volume %.2f\n"
                  "Game time %.1f s    real %.1f s\n"
                  "Interval left %.1f s  (interval %.0f s)\n"
                  "Ad on screen %s    banner %s\n"
                  "Last: %s",
                  YesNo(API::apiStarted), YesNo(API::adsConfigLoaded), level, YesNo(api->IsRemoveAds()),
                  YesNo(api->CanShowInter()), API::levelStartShowInter, YesNo(api->CanShowInterNotCheckLevel()),
                  YesNo(banner), API::levelStartShowBanner, YesNo(api->CanShowAppOpen()), API::levelStartShowAppOpen,
                  YesNo(api->CanShowNative()), API::levelStartShowNative, YesNo(api->CanShowCollapsibleBanner()),
                  API::levelStartShowCollapsibleBanner, YesNo(api->IsRewardLoaded()), Engine::Time::timeScale(),
                  double(Engine::AudioListener::volume()), Engine::Time::time(), Engine::Time::unscaledTime(),
                  manager ? manager->IntervalLeft() : 0.0, manager ? double(manager->interstitialInterval) : 0.0,
                  YesNo(api->HaveFakeAdShowing()),
                  YesNo(api->bannerAdsFake && api->bannerAdsFake->gameObject()->activeSelf()), lastAnswer.c_str());
    readout->text = text;
  }
};

// Called before the page is built, so the profile and facade that the controller looks up are
// already in the scene.
void BuildServices() {
  Engine::GameObject* services = Engine::GameObject::Create("Services");
  Engine::GameObject::Create("GameData", services)->AddComponent<GameData>();
  Engine::GameObject::Create("Dispatcher", services)->AddComponent<Korvel::Dispatcher>();
  Korvel::FirebaseService::CreateRemoteStore(services);
  Korvel::Audio::CreateAudioServices(services);
  Korvel::Ads::BuildAdsServices(services);
}

AdsCheckController* BuildPage(Engine::GameObject* parent) {
  using namespace Kit;
  auto* controller = parent->AddComponent<AdsCheckController>();
  Label(parent,
        {.name = "Title", .text = "Ads check", .size = 72, .anchor = {0.5f, 1}, .at = {0, -70}, .box = {1200, 100}});
  // Indexed in step with kButtons, two entries per row of the layout: index 4, Banner, and index
  // 5, Hide banner, are both yellow. Adding a button there needs a colour here too, or the loop
  // reads past the end of this array.
  const Color colours[] = {kBlue, kBlue, kGreen, kGreen, kYellow, kYellow, kRed, kRed, kPurple, kPurple};
  for (size_t i = 0; i < AdsCheckLayout::kButtons.size(); ++i) {
    const auto& entry = AdsCheckLayout::kButtons[i];
    // The click handler holds this reference rather than the raw pointer and tests it, so a click
    // after the controller is gone does nothing. The captured name is a view of a literal in the
    // constexpr layout, so it stays valid.
    Engine::Ref<AdsCheckController> self = controller;
    Button(parent, {.name = std::string(entry.name),
                    .text = std::string(entry.label),
                    .color = colours[i],
                    .rounded = true,
                    .textSize = 36,
                    .onClick =
                        [self, name = entry.name] {
                          if (self) self->Press(name);
                        },
                    .at = entry.at,
                    .box = AdsCheckLayout::kButtonSize});
  }
  // With the default centre pivot the box spans x from -10 to 930. The right button column ends at
  // -260 + 210 = -50, which leaves a gap of 40 units between them.
  controller->readout = Label(parent, {.name = "Readout",
                                       .size = 34,
                                       .color = kCream,
                                       .align = Align::UpperLeft,
                                       .bold = false,
                                       .at = {460, -20},
                                       .box = {940, 840}});
  return controller;
}

void BuildScene(Engine::Scene&) {
  BuildServices();
  Templates::RegisterScreenTemplates();
  Templates::BuildSceneCamera();
  Korvel::UIManager::CanvasManager* canvas = Templates::BuildSceneCanvas({});
  // Without a SafeArea child the page is built on the canvas object itself.
  Engine::GameObject* safe = canvas->gameObject()->Find("SafeArea");
  AdsCheckController* controller = BuildPage(safe ? safe : canvas->gameObject());
  Engine::GameObject* overlay = Templates::BuildOverlayCanvas("CanvasOverlay", 10);
  Templates::BuildToastLayer(overlay);
  // One above the ads canvas's sorting order; an equal or lower value would not guarantee that the
  // status line is drawn over an open ad.
  Engine::GameObject* top = Templates::BuildOverlayCanvas("CheckStatus", Korvel::Ads::kAdsCanvasSortingOrder + 1);
  // Anchor and pivot are both the bottom-left corner, so the offset is a plain margin: the box
  // covers x 30 to 1130 and y 20 to 70.
  controller->status = Kit::Label(top, {.name = "Status",
                                        .size = 30,
                                        .color = Kit::kYellow,
                                        .align = Kit::Align::LowerLeft,
                                        .bold = false,
                                        .anchor = {0, 0},
                                        .at = {30, 20},
                                        .box = {1100, 50},
                                        .pivot = {0, 0}});
}

// Constructing this object only adds it to the check scene list. The last argument runs at
// registration, before the builder is handed to the scene manager, so the ad templates are
// registered before the scene can be built.
const DevChecks::CheckScene kScene{"AdsCheck", "every ad kind as a simulated panel, with the gates and the interval",
                                   BuildScene, [] { Korvel::Ads::RegisterAdsTemplates(); }};

}  // namespace

void RegisterAdsCheckScene() { kScene.Register(); }

}  // namespace Thrumbo
