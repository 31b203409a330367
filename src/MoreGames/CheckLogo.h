#pragma once
// CheckLogo — on a native-ad card layout: the big picture shows only for an ad that brought no icon, so a
// card never carries both. The picture's group is hidden when an ad loads and, kRevealSeconds later (game
// time), shown again when the ad has no icon.
//
//   nativeAdHolder   the card's ad holder; unset: the first one among the parents ("Assigned NativeAdHolder at
//                    runtime"), else none ("UNABLE to assign NativeAdHolder at runtime" and a warning)
//   bigImageGroup    the big picture's group (opacity 0 while hidden)
//   iconImage        the card's icon, cleared when the layout wakes
#include "Platform/Engine/Component.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Vendors::PubScale {
class NativeAdHolder;
struct NativeAd;
}  // namespace Vendors::PubScale

namespace Korvel::MoreGames {

class CheckLogo : public Engine::Component {
 public:
  static constexpr float kRevealSeconds = 0.5f;

  Engine::Ref<Vendors::PubScale::NativeAdHolder> nativeAdHolder;
  Engine::Ref<Engine::UI::CanvasGroup> bigImageGroup;
  Engine::Ref<Engine::UI::Image> iconImage;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HideBigImage();
  void AdLoaded(const Vendors::PubScale::NativeAd& ad);
  Engine::Routine RevealLater(bool hasIcon);

  int listener_ = 0;
  Engine::Coroutine reveal_;
};

}  // namespace Korvel::MoreGames
