#pragma once
// PubScaleCard — the PubScale native card layout: the slot (PubscaleAdItemController), its ad holder's
// prepared layout (badge, icon, headline, advertiser, body, big picture under CheckLogo, call-to-action) and
// the more-games tile shown in its place until the first ad.
//
//   BuildPubScaleCard(parent, def)   the slot under parent, its card hung at def.anchor / def.at
//   AddNativeAdCover(object)         marks a popup's content as covering the slots it overlaps
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"

namespace Korvel::Ads {
class PubscaleAdItemController;
}

namespace Thrumbo::Templates {

struct PubScaleCardDef {
  std::string name = "PubScaleSlot";
  std::string tag = "native_home";
  std::string adUnitId = "pubscale-native-home";
  float timeRefreshNativeAd = -1;
  bool fetchOnEnable = true;  // false: the card waits to be asked (a trigger area, a screen of its own)
  bool coverable = true;      // hides while a covering popup overlaps it
  int indexMoreGame = 0;
  Engine::Vec2 anchor{0.5f, 0.5f}, at{0, 0}, box{440, 240};
};

inline constexpr Engine::Vec2 kPubScaleCardSize{440, 240};

Korvel::Ads::PubscaleAdItemController* BuildPubScaleCard(Engine::GameObject* parent, const PubScaleCardDef& def);
void AddNativeAdCover(Engine::GameObject* object);

}  // namespace Thrumbo::Templates
