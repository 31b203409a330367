#pragma once
// The Adverty in-game ad components. No in-game ad network serves this build: the manager only checks its
// settings when its scene starts, and an ad item takes itself out of the scene.
//
//   AdvertyManager    logs the error "Korvel Settings is NULL" without the settings asset, or
//                     "KorvelSettings AdvertyApiKey is EMPTY!!!" when advertyApiKey is empty
//   AdvertyAdsItem    deactivates its object when its scene starts
#include "Platform/Engine/Component.h"

namespace Korvel::Ads {

class AdvertyManager : public Engine::Component {
 public:
  void Start() override;
};

class AdvertyAdsItem : public Engine::Component {
 public:
  void Start() override;
};

}  // namespace Korvel::Ads
