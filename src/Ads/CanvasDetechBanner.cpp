/*
 * Shifts a screen's rectangle to leave room for the banner and later gives the room back. OnEnable
 * applies the shared last state, then listens for BannerShowing; each event goes through
 * CheckBanner, which sets the insets at once but may return them through a coroutine. BackToNormal
 * is the gate: it asks whether ads are removed before it clears the insets.
 */
#include "Ads/CanvasDetechBanner.h"

#include "Ads/API.h"
#include "Foundation/EventDispatcher.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/UI/RectTransform.h"

namespace Korvel::Ads {
namespace {

// With no facade present or found the answer is no, so the insets stay.
bool RemoveAds() {
  if (!API::IsInstanceValid() && !Engine::FindObjectOfType<API>()) return false;
  return API::Instance()->IsRemoveAds();
}

// The flag is static and outlives the instances, so a service reset has to clear it.
const int kReset = Engine::Runtime::AddResetHook("Banner layout", Engine::Runtime::kResetServices,
                                                 [] { CanvasDetechBanner::isShowBanner = false; });

}  // namespace

Engine::UI::RectTransform* CanvasDetechBanner::Rect() {
  if (!rectTransform) rectTransform = GetComponent<Engine::UI::RectTransform>();
  return rectTransform.get();
}

void CanvasDetechBanner::OnEnable() {
  CheckBanner(isShowBanner);
  listener_ = EventCallback(this, [this](Engine::Component*, const EventParams& params) {
    bool shown = false;
    // An event without a bool as its first parameter counts as hidden.
    if (!params.empty()) {
      if (const bool* value = std::any_cast<bool>(&params.at(0))) shown = *value;
    }
    CheckBanner(shown);
  });
  EventDispatcher::RegisterListener(EventID::BannerShowing, listener_);
  if (keepPosition) keepPosition = !RemoveAds();
}

void CanvasDetechBanner::OnDisable() {
  if (!listener_.IsEmpty()) EventDispatcher::RemoveListener(EventID::BannerShowing, listener_);
  listener_ = EventCallback();
}

void CanvasDetechBanner::CheckBanner(bool isShow) {
  Engine::UI::RectTransform* rt = Rect();
  isShowBanner = isShow;
  if (!rt) return;
  if (isShow) {
    if (useForAnchor) {
      rt->SetAnchoredPosition(anchorPosBanner);
      return;
    }
    rt->SetOffsetMin({0, bottom});
    // The upper offset is measured upwards, so the inset is negated: a top of 50 gives -50 and
    // lowers the upper edge by 50.
    rt->SetOffsetMax({0, -top});
    if (keepPosition) StopCoroutine(pending_);
    return;
  }
  if (useForAnchor) {
    rt->SetAnchoredPosition(anchorPosNormal);
  } else if (keepPosition) {
    StopCoroutine(pending_);
    pending_ = StartCoroutine(BackToNormalLater());
  } else {
    BackToNormal();
  }
}

Engine::Routine CanvasDetechBanner::BackToNormalLater() {
  co_await Engine::WaitForSeconds{kReturnDelay};
  BackToNormal();
}

void CanvasDetechBanner::BackToNormal() {
  if (!RemoveAds()) return;
  if (Engine::UI::RectTransform* rt = Rect()) {
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
  }
}

}  // namespace Korvel::Ads
