#pragma once
// IngameRemoveBannerController — a strip above the banner while one is on screen (scene singleton).
//
//   mainBannerPanelObj         shown while the facade has a banner up (HaveBannerShowing)
//   childRectTrans             placed at the banner's height as the primary manager reports it
//   removeBannerBtn            wired, but its press does nothing
//   ActiveMainBannerPanel(value), ActiveRemoveBannerBtn(value)
// Follows the BannerShowing event from its scene's start until it is destroyed.
#include "Foundation/EventCallback.h"
#include "Foundation/SingletonBehaviour.h"
#include "Platform/Engine/GameObject.h"

namespace Engine::UI {
class Button;
class RectTransform;
}  // namespace Engine::UI

namespace Korvel::Ads {

class IngameRemoveBannerController : public SingletonBehaviour<IngameRemoveBannerController> {
 public:
  Engine::Ref<Engine::UI::Button> removeBannerBtn;
  Engine::Ref<Engine::GameObject> mainBannerPanelObj;
  Engine::Ref<Engine::UI::RectTransform> childRectTrans;

  void ActiveMainBannerPanel(bool value);
  void ActiveRemoveBannerBtn(bool value);

  void Start() override;
  void OnDestroy() override;

 private:
  EventCallback listener_;
};

}  // namespace Korvel::Ads
