/*
 * Assembles the ad facade and its helpers in code: an overlay canvas, a loading cover, the
 * managers and two templates for simulated ads. BuildAdsServices is the entry point; it registers
 * the templates, hangs the parts under one API object and stores pointers to them in the facade.
 * Which managers it makes depends on a flag shared by the whole process, so UseAdNetworks has to
 * run before the build. The template builders are handed to Resources as functions, and each
 * leaves its labels and button in the fields of an AdsFake component.
 */
#include "Ads/AdsServices.h"

#include "Ads/API.h"
#include "Ads/AdmobManager.h"
#include "Ads/AdsFake.h"
#include "Ads/CompatAdsManager.h"
#include "Ads/IronScrManager.h"
#include "Ads/ScriptedAdsManager.h"
#include "Canvas/CanvasFollowDevice.h"
#include "Canvas/ScreenKit.h"
#include "Platform/Engine/Resources.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/RectTransform.h"

namespace Korvel::Ads {
namespace {

using namespace Thrumbo::Kit;

constexpr Color kAdBack{0.07f, 0.05f, 0.13f, 0.97f};
constexpr Color kBannerBack{0.13f, 0.10f, 0.22f, 0.97f};

// A full-screen ad: a backdrop that takes every pointer event, the title, the countdown and the close button.
void BuildFullScreenAdsFake(Engine::GameObject& root) {
  root.AddComponent<Engine::UI::RectTransform>()->Stretch();
  Panel(&root, {.name = "Backdrop", .color = kAdBack, .stretch = true});
  // The card gives up raycasts, so a press on it is taken by the backdrop. The backdrop is made
  // first because later siblings are drawn over earlier ones.
  Panel(&root, {.name = "Card", .color = kPurple, .rounded = true, .raycast = false, .box = {1100, 620}});
  Engine::UI::Text* title = Label(&root, {.name = "Title",
                                          .text = "Interstitial Ads",
                                          .size = 96,
                                          .color = kCream,
                                          .anchor = {0.5f, 1},
                                          .at = {0, -140},
                                          .box = {1600, 130}});
  // The text starts empty, as the template has no time to show. Its size is AdsFake's countdown
  // constant and the banner uses the done constant, so a change there reaches the templates too.
  Engine::UI::Text* time = Label(&root, {.name = "TimeText",
                                         .text = "",
                                         .size = AdsFake::kCountdownTextSize,
                                         .color = Color::White(),
                                         .at = {0, -20},
                                         .box = {1000, 220}});
  Label(&root, {.name = "Caption",
                .text = "Simulated ad",
                .size = 40,
                .color = kCream,
                .anchor = {0.5f, 0},
                .at = {0, 120},
                .box = {1000, 60}});
  Engine::UI::Button* close = Button(&root, {.name = "CloseButton",
                                             .text = "X",
                                             .color = kRed,
                                             .rounded = true,
                                             .textSize = 72,
                                             .anchor = {1, 1},
                                             .at = {-120, -120},
                                             .box = {150, 150}});
  // The parts are handed over as pointers, so renaming the child objects does not break this link.
  auto* fake = root.AddComponent<AdsFake>();
  fake->titleAds = title;
  fake->timeText = time;
  fake->closeButton = close;
  // The panel is left inactive: nothing shows or takes the pointer until it is activated.
  root.SetActive(false);
}

// A banner: a strip along the bottom edge; only the strip takes the pointer. The title keeps to the left edge
// and the status to the close button, so the three fit side by side in a portrait window too.
void BuildBannerAdsFake(Engine::GameObject& root) {
  auto* rt = root.AddComponent<Engine::UI::RectTransform>();
  // Both anchors sit on the parent's bottom edge, one at each corner, so the size delta below
  // means two things: x is added to the parent's width and y is the whole height. With {0, 145} on
  // a parent 1920 wide the strip is 1920 by 145, and the bottom pivot makes it grow upwards.
  rt->SetAnchors({0, 0}, {1, 0});
  rt->SetPivot({0.5f, 0});
  rt->SetAnchoredPosition({0, 0});
  rt->SetSizeDelta({0, 145});  // the height the managers report (GetBannerSize)
  Panel(&root, {.name = "Strip", .color = kBannerBack, .stretch = true});
  Engine::UI::Text* title = Label(&root, {.name = "Title",
                                          .text = "Banner Ads",
                                          .size = 56,
                                          .color = kCream,
                                          .anchor = {0, 0.5f},
                                          .at = {230, 0},
                                          .box = {400, 100}});
  Engine::UI::Text* time = Label(&root, {.name = "TimeText",
                                         .text = "",
                                         .size = AdsFake::kDoneTextSize,
                                         .color = kYellow,
                                         .anchor = {1, 0.5f},
                                         .at = {-420, 0},
                                         .box = {480, 100}});
  Engine::UI::Button* close = Button(&root, {.name = "CloseButton",
                                             .text = "X",
                                             .color = kRed,
                                             .rounded = true,
                                             .textSize = 48,
                                             .anchor = {1, 0.5f},
                                             .at = {-90, 0},
                                             .box = {100, 100}});
  auto* fake = root.AddComponent<AdsFake>();
  fake->titleAds = title;
  fake->timeText = time;
  fake->closeButton = close;
  root.SetActive(false);
}

// Sizes on this canvas are in units of a 1920 by 1080 screen: at 3840 by 2160 a box of 1100 by 620
// covers 2200 by 1240 pixels.
Engine::GameObject* BuildAdsCanvas(Engine::GameObject* parent) {
  Engine::GameObject* go = Engine::GameObject::Create("AdsCanvas", parent);
  go->layer = 5;  // the UI layer
  auto* canvas = go->AddComponent<Engine::UI::Canvas>();
  canvas->renderMode = Engine::UI::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = kAdsCanvasSortingOrder;
  auto* scaler = go->AddComponent<Engine::UI::CanvasScaler>();
  scaler->uiScaleMode = Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};
  // Without a raycaster the canvas gets no pointer events, so the close buttons would not react
  // and the backdrop would block nothing.
  go->AddComponent<Engine::UI::GraphicRaycaster>();
  go->AddComponent<CanvasFollowDevice>()->changeCamSize = false;  // the scene's camera is the scene's
  return go;
}

// Read while the services are built; changing it later leaves the managers already made in place.
bool gUseAdNetworks = false;

}  // namespace

void UseAdNetworks(bool on) { gUseAdNetworks = on; }
bool UsingAdNetworks() { return gUseAdNetworks; }

void RegisterAdsTemplates() {
  Engine::Resources::RegisterTemplate(API::kFullScreenTemplate, BuildFullScreenAdsFake);
  Engine::Resources::RegisterTemplate(API::kBannerTemplate, BuildBannerAdsFake);
}

API* BuildAdsServices(Engine::GameObject* parent) {
  RegisterAdsTemplates();
  Engine::GameObject* go = Engine::GameObject::Create("API", parent);
  API* api = go->AddComponent<API>();
  Engine::GameObject* canvas = BuildAdsCanvas(go);

  Engine::UI::Image* cover = Panel(canvas, {.name = "Loading", .color = kDim, .stretch = true});
  // The caption is a child of the cover, so switching the cover on or off takes both along.
  Engine::UI::Text* caption =
      Label(cover->gameObject(), {.name = "LoadingText", .text = API::kLoadingText, .size = 72, .box = {1200, 120}});
  cover->gameObject()->SetActive(false);

  // Only one branch runs, so without networks admobAdsManager is not assigned here and code that
  // uses it has to allow for that.
  if (UsingAdNetworks()) {
    api->adsManager = Engine::GameObject::Create("IronSourceManager", go)->AddComponent<IronScrManager>();
    api->admobAdsManager = Engine::GameObject::Create("AdmobManager", go)->AddComponent<AdmobManager>();
  } else {
    api->adsManager = Engine::GameObject::Create("AdsManager", go)->AddComponent<ScriptedAdsManager>();
  }
  // Inert on the desktop host; with --ads networks it drives the native-ad plugin stand-in.
  api->compatAdsManager = Engine::GameObject::Create("CompatAdsManager", go)->AddComponent<CompatAdsManager>();
  api->transSpawnAdsFake = canvas;
  api->loadingObj = cover->gameObject();
  api->loadingInfoText = caption;
  return api;
}

}  // namespace Korvel::Ads
