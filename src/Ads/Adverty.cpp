/*
 * Reports a missing Adverty setting at scene start and hides ad items, without contacting a
 * network.
 */
#include "Ads/Adverty.h"

#include "Ads/API.h"
#include "Ads/AdsManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"

namespace Korvel::Ads {

void AdvertyManager::Start() {
  API* api = AdsManager::Facade();
  // No facade counts as no settings, so both cases log the same error.
  std::shared_ptr<const KorvelSettings> settings = api ? api->GetKorvelSettings() : nullptr;
  if (!settings)
    Engine::Log::Error("Korvel Settings is NULL");
  else if (settings->advertyApiKey.empty())
    Engine::Log::Error("KorvelSettings AdvertyApiKey is EMPTY!!!");
}

void AdvertyAdsItem::Start() { gameObject()->SetActive(false); }

}  // namespace Korvel::Ads
