/*
 * Answers the splash and home screens' ad questions by fetching the API singleton anew on each
 * call, so a facade that appears or goes away between calls is handled. Questions read its flags
 * or its two ad managers, while shows pass on a location and the check switches. The caller's
 * function is wrapped in an AdCallback on the way, bound to the requester when there is one.
 */
#include "Flow/FlowAds.h"

#include "Ads/API.h"
#include "Ads/AdmobManager.h"
#include "Ads/AdsManager.h"
#include "GameData/GameData.h"

namespace FlowAds {
namespace {

// Null when no API instance exists, so callers test the result before using it.
API* Facade() { return API::IsInstanceValid() ? API::Instance() : nullptr; }

// Takes over the function. A null requester gives a callback bound to no object.
Korvel::Ads::AdCallback Tied(const Engine::Object* requester, std::function<void(bool)> closed) {
  if (requester) return Korvel::Ads::AdCallback(requester, std::move(closed));
  return Korvel::Ads::AdCallback(std::move(closed));
}

}  // namespace

// True without a facade, so a screen waiting for the start is not held up by one that isn't there.
bool ApiStarted() { return !Facade() || API::apiStarted; }
bool AdsConfigLoaded() { return API::adsConfigLoaded; }

// The facade's answer wins; the saved profile is asked only when there is no facade, and with
// neither the answer is false.
bool IsRemoveAds() {
  if (API* api = Facade()) return api->IsRemoveAds();
  return GameData::IsInstanceValid() && GameData::Instance()->RemoveAds();
}

bool HasAdmob() {
  API* api = Facade();
  return api && api->admobAdsManager;
}

bool HasMediation() {
  API* api = Facade();
  return api && api->adsManager;
}

// Only the AdMob manager serves app-open ads; without it none is ever ready, and the splash goes on at its
// time-out as it does when a device has none loaded.
bool IsAppOpenAdAvailable() {
  // The cast gives null both for an empty manager and for one of another type, so either case ends
  // in false.
  API* api = Facade();
  auto* admob = api ? dynamic_cast<Korvel::Ads::AdmobManager*>(api->admobAdsManager.get()) : nullptr;
  return admob && admob->IsAppOpenAdAvailable();
}

// HasAdmob comes first because it proves both pointers that the rest of the expression
// dereferences.
bool IsAdmobInterReady() { return HasAdmob() && Facade()->admobAdsManager->IsInterAdReady(true); }
bool IsMediationInterReady() { return HasMediation() && Facade()->adsManager->IsInterAdReady(true); }

void ShowAppOpen() {
  API* api = Facade();
  if (!api) return;
  if (auto* admob = dynamic_cast<Korvel::Ads::AdmobManager*>(api->admobAdsManager.get())) {
    admob->ShowAdIfAvailable(false);
    return;
  }
  if (!api->CanShowAppOpenNotCheckLevel() || !API::IsAdsFakeMode()) return;
  api->ShowAdsFake(AnalyticID::AdsType::app_open, Korvel::Ads::AdCallback([](bool) {}));
}

void ShowSplashInterstitial(const Engine::Object* requester, bool admob, std::function<void(bool)> closed) {
  API* api = Facade();
  if (!api) {
    // Answered inside the call itself, so a caller must be ready for closed to run before this
    // function returns.
    if (closed) closed(false);
    return;
  }
  Korvel::Ads::AdCallback callback = Tied(requester, std::move(closed));
  if (admob) {
    api->ShowFullAdmob(callback, AnalyticID::LocationTracking::splash, {}, false, false);
  } else {
    api->ShowFull(callback, AnalyticID::LocationTracking::splash, {}, false, false);
  }
}

void MarkStartupAdDone() {
  if (API* api = Facade()) api->isShowAppOpenOrInterStartGame = true;
}

void ShowHomeSelectInterstitial(const Engine::Object* requester, AnalyticID::LocationTracking location,
                                std::function<void(bool)> closed) {
  API* api = Facade();
  if (!api) {
    if (closed) closed(false);
    return;
  }
  api->ShowFull(Tied(requester, std::move(closed)), location, {}, true, true);
}

void ShowNativeBanner() {
  if (API* api = Facade()) api->ShowNativeBanner(true, true, true);
}

std::string BuildVersion() {
  API* api = Facade();
  if (!api) return "0";
  std::shared_ptr<const KorvelSettings> settings = api->GetKorvelSettings();
  return settings ? settings->GetBuildVersion() : "0";
}

}  // namespace FlowAds
