/*
 * Listens for ad loads on a card and sets the big picture's opacity to suit each ad. Awake finds
 * the holder and subscribes, AdLoaded hides the group and starts a fresh timed reveal, and
 * OnDestroy drops the subscription.
 */
#include "MoreGames/CheckLogo.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/Vendors/PubScale/PubScale.h"

namespace Korvel::MoreGames {

void CheckLogo::Awake() {
  if (!nativeAdHolder) {
    nativeAdHolder = gameObject()->GetComponentInParent<Vendors::PubScale::NativeAdHolder>();
    if (nativeAdHolder) {
      Engine::Log::Info("Assigned NativeAdHolder at runtime");
    } else {
      Engine::Log::Info("UNABLE to assign NativeAdHolder at runtime");
      Engine::Log::Warning("PubScaleSDK: Please assign a nativeAdHolder in CheckLogo");
    }
  }
  if (nativeAdHolder)
    listener_ = nativeAdHolder->OnAdLoaded.AddListener([this](const Vendors::PubScale::NativeAd& ad) { AdLoaded(ad); });
  HideBigImage();
  if (iconImage) iconImage->sprite = nullptr;
}

void CheckLogo::OnDestroy() {
  if (nativeAdHolder && listener_) nativeAdHolder->OnAdLoaded.RemoveListener(listener_);
}

void CheckLogo::HideBigImage() {
  if (bigImageGroup) bigImageGroup->alpha = 0;
}

void CheckLogo::AdLoaded(const Vendors::PubScale::NativeAd& ad) {
  HideBigImage();
  // An earlier ad's pending reveal has to stop first: if an ad without an icon is followed 0.2 s
  // later by one with an icon, the old routine would still show the picture on the new card.
  if (reveal_) StopCoroutine(reveal_);
  reveal_ = StartCoroutine(RevealLater(ad.icon != nullptr));
}

Engine::Routine CheckLogo::RevealLater(bool hasIcon) {
  co_await Engine::WaitForSeconds{kRevealSeconds};
  if (hasIcon || !bigImageGroup) co_return;
  bigImageGroup->alpha = 1;
  bigImageGroup->gameObject()->SetActive(true);
}

}  // namespace Korvel::MoreGames
