#pragma once
// FlowAds — what the splash and home screens ask the ad facade (API), in one place: whether it started,
// remove-ads, which ad managers are there and what they have ready, the start-up ads, the home-select
// interstitial and the native banner. Without a facade nothing waits and every show answers false at once.
// Every show ends in its callback, shown or not; a callback tied to a requester that is gone is dropped.
#include <functional>
#include <string>

#include "Analytics/AnalyticID.h"

namespace Engine {
class Object;
}

namespace FlowAds {

bool ApiStarted();
bool AdsConfigLoaded();
bool IsRemoveAds();
bool HasAdmob();
bool HasMediation();
bool IsAppOpenAdAvailable();
bool IsAdmobInterReady();
bool IsMediationInterReady();
// The app-open ad, without the level check.
void ShowAppOpen();
// AdMob's interstitial (ShowFullAdmob) or the mediation one (ShowFull), location "splash", no interval or
// level check.
void ShowSplashInterstitial(const Engine::Object* requester, bool admob, std::function<void(bool)> closed);
// The facade switches its ad-unit groups once the start-up ad is behind the game.
void MarkStartupAdDone();

// The interstitial before a mode starts (ShowFull with interval and level checks) at that location.
void ShowHomeSelectInterstitial(const Engine::Object* requester, AnalyticID::LocationTracking location,
                                std::function<void(bool)> closed);
void ShowNativeBanner();  // ShowNativeBanner(true, true, true)

// The settings asset's build number ("0": none).
std::string BuildVersion();

}  // namespace FlowAds
