/*
 * Keeps a panel in step with the ad banner. Start and the BannerShowing listener both ask the
 * facade for the current state instead of reading the event's parameters, then pass the answer to
 * ActiveMainBannerPanel, which also repositions the child rect.
 */
#include "Ads/IngameRemoveBannerController.h"

#include "Ads/API.h"
#include "Ads/AdsManager.h"
#include "Foundation/EventDispatcher.h"
#include "Platform/Engine/Find.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"

namespace Korvel::Ads {
namespace {

// Checks for a live instance, then searches the scene, and calls Instance() only once one is
// found. Callers must handle null, which they treat as no banner.
API* Facade() {
  if (API::IsInstanceValid()) return API::Instance();
  return Engine::FindObjectOfType<API>() ? API::Instance() : nullptr;
}

}  // namespace

void IngameRemoveBannerController::Start() {
  listener_ = EventCallback(this, [this](Engine::Component*, const EventParams&) {
    API* api = Facade();
    ActiveMainBannerPanel(api && api->HaveBannerShowing());
  });
  EventDispatcher::RegisterListener(EventID::BannerShowing, listener_);
  // A screen opened while a banner is already up starts with its strip shown.
  API* api = Facade();
  ActiveMainBannerPanel(api && api->HaveBannerShowing());
  if (removeBannerBtn) removeBannerBtn->onClick.AddListener([] {});  // the button has no action
}

void IngameRemoveBannerController::OnDestroy() {
  // The listener is still empty if Start never ran, and then there is nothing to remove.
  if (!listener_.IsEmpty()) EventDispatcher::RemoveListener(EventID::BannerShowing, listener_);
  listener_ = EventCallback();
  SingletonBehaviour<IngameRemoveBannerController>::OnDestroy();
}

void IngameRemoveBannerController::ActiveMainBannerPanel(bool value) {
  if (mainBannerPanelObj) mainBannerPanelObj->SetActive(value);
  API* api = Facade();
  const float height = api && api->adsManager ? api->adsManager->GetBannerSize().y : 0;
  if (childRectTrans) childRectTrans->SetAnchoredPosition({0, height});
}

void IngameRemoveBannerController::ActiveRemoveBannerBtn(bool value) {
  if (removeBannerBtn) removeBannerBtn->gameObject()->SetActive(value);
}

}  // namespace Korvel::Ads
