#pragma once
// RequestAdWithCollision — a trigger area (a BoxCollider2D trigger on the same object) that asks its slot
// for an ad when a box tagged tagName enters it, and clears the slot's show-area mark when it leaves.
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Physics2D.h"

namespace Korvel::Ads {

class PubscaleAdItemController;

class RequestAdWithCollision : public Engine::Component, public Engine::ITriggerReceiver2D {
 public:
  std::string tagName;
  Engine::Ref<PubscaleAdItemController> nativeAd;
  bool isRequestAd = false;  // not read

  void OnTriggerEnter2D(Engine::BoxCollider2D& other) override;
  void OnTriggerExit2D(Engine::BoxCollider2D& other) override;
};

}  // namespace Korvel::Ads
