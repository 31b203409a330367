#pragma once
// CanvasDetechBanner — makes room for the banner: while one is on screen, its rectangle is inset (bottom
// and top offsets) or moved to another anchored position. Follows the BannerShowing event.
//
//   rectTransform              the rectangle (this object's own when not set)
//   top, bottom                the insets while a banner shows
//   anchorPosBanner / anchorPosNormal, useForAnchor   move between two anchored positions instead
//   keepPosition               delay the return by 0.5 s (a banner that comes back at once cancels it);
//                              dropped when the object is enabled with remove-ads bought
//   isShowBanner (shared)      the last banner state any instance saw: a screen opened while a banner is
//                              up starts in the banner layout
//   CheckBanner(isShow), BackToNormal()
//
// The insets go back only with remove-ads bought: otherwise the layout keeps the banner's room after the
// banner hides, so it does not jump each time a banner reloads.
#include "Foundation/EventCallback.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"

namespace Engine::UI {
class RectTransform;
}

namespace Korvel::Ads {

class CanvasDetechBanner : public Engine::Component {
 public:
  static constexpr float kReturnDelay = 0.5f;

  Engine::Ref<Engine::UI::RectTransform> rectTransform;
  float top = 0;
  float bottom = 0;
  Engine::Vec2 anchorPosBanner{0, 0};
  Engine::Vec2 anchorPosNormal{0, 0};
  bool useForAnchor = false;
  bool keepPosition = false;
  static inline bool isShowBanner = false;

  void CheckBanner(bool isShow);
  void BackToNormal();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::UI::RectTransform* Rect();
  Engine::Routine BackToNormalLater();
  Engine::Coroutine pending_;
  EventCallback listener_;
};

}  // namespace Korvel::Ads
