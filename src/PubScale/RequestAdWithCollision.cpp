/*
 * Turns trigger contacts into ad requests for one slot, using the slot's show-area mark as its
 * memory.
 */
#include "PubScale/RequestAdWithCollision.h"

#include "Platform/Engine/GameObject.h"
#include "PubScale/PubscaleAdItemController.h"

namespace Korvel::Ads {

void RequestAdWithCollision::OnTriggerEnter2D(Engine::BoxCollider2D& other) {
  // While the mark is up, a second tagged box entering asks for nothing more.
  if (other.gameObject()->tag != tagName || !nativeAd || nativeAd->isNativeAdInShowAreaInGame) return;
  nativeAd->isNativeAdInShowAreaInGame = true;
  nativeAd->AddNativeAd();
}

void RequestAdWithCollision::OnTriggerExit2D(Engine::BoxCollider2D& other) {
  if (other.gameObject()->tag != tagName || !nativeAd) return;
  nativeAd->isNativeAdInShowAreaInGame = false;
}

}  // namespace Korvel::Ads
