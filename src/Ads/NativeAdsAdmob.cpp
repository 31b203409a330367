/*
 * Copies the AdMob native unit ids out of the settings at scene start; without settings,
 * admobNativeID keeps what it held.
 */
#include "Ads/NativeAdsAdmob.h"

#include "Ads/API.h"
#include "Ads/AdsManager.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace Korvel::Ads {

void NativeAdsAdmobManager::Start() {
  API* api = AdsManager::Facade();
  // A missing facade is folded into the null-settings case, so the check below covers both.
  std::shared_ptr<const KorvelSettings> settings = api ? api->GetKorvelSettings() : nullptr;
  if (!settings) {
    Engine::Log::Error("Korvel Settings is NULL");
    return;
  }
  admobNativeID = settings->admobNativeID;
  if (admobNativeID.empty()) Engine::Log::Error("AdmobNativeId is EMPTY");
}

}  // namespace Korvel::Ads
