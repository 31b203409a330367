#include "Flow/FlowAds.h"

#include "Ads/API.h"
#include "GameData/GameData.h"

// Until the ad facade is part of the build the splash runs as with no ad network: nothing to wait for,
// remove-ads read from the profile, and every show calls back at once without an ad.
namespace FlowAds {

bool ApiStarted() { return true; }
bool AdsConfigLoaded() { return false; }
bool IsRemoveAds() { return GameData::IsInstanceValid() && GameData::Instance()->RemoveAds(); }
bool HasAdmob() { return false; }
bool HasMediation() { return false; }
bool IsAppOpenAdAvailable() { return false; }
bool IsAdmobInterReady() { return false; }
bool IsMediationInterReady() { return false; }
void ShowAppOpen() {}
void ShowSplashInterstitial(bool, std::function<void(bool)> closed) {
  if (closed) closed(false);
}
void MarkStartupAdDone() {}
void ShowHomeSelectInterstitial(const char*, std::function<void(bool)> closed) {
  if (closed) closed(false);
}
void ShowNativeBanner() {}
std::string BuildVersion() {
  if (!API::IsInstanceValid()) return "0";
  std::shared_ptr<const KorvelSettings> settings = API::Instance()->GetKorvelSettings();
  return settings ? settings->GetBuildVersion() : "0";
}

}  // namespace FlowAds
