#pragma once
// AdsServices — the ad facade's objects as the splash scene carries them, and the simulated panels'
// templates.
//
//   BuildAdsServices(parent)    "API" under parent (the keep-alive root): the facade, its own overlay canvas
//                               "AdsCanvas" (drawn and hit above every scene's canvases) with the loading
//                               overlay, the desktop's ad manager "AdsManager" (ScriptedAdsManager) as
//                               adsManager and the native placements "CompatAdsManager". Registers the
//                               templates. Call inside the scene's build
//   RegisterAdsTemplates()      "BannerAdsFake" (a strip along the bottom, close at once) and
//                               "FullScreenAdsFake" (covers the screen, so the pointer reaches nothing
//                               below; title, countdown, close button); safe to call again
//   kAdsCanvasSortingOrder      above the scenes' canvases and their toast and dialog overlays
//   UseAdNetworks(on)           --ads networks: BuildAdsServices builds the network managers instead (the
//                               IronSource manager as adsManager, the AdMob manager as admobAdsManager),
//                               which drive the vendor stand-ins (the native placements drive the
//                               native-ad plugin's); the caller also makes the platform a
//                               phone's, so the facade asks the managers rather than showing panels
//   UsingAdNetworks()
#include "Platform/Engine/GameObject.h"

class API;

namespace Korvel::Ads {

inline constexpr int kAdsCanvasSortingOrder = 1000;

void RegisterAdsTemplates();
API* BuildAdsServices(Engine::GameObject* parent);
void UseAdNetworks(bool on);
bool UsingAdNetworks();

}  // namespace Korvel::Ads
