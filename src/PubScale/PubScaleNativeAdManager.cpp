/*
 * Keeps the PubScale native slots in a stack so that the last one pushed shows its ad. A push
 * hides the old top before the new slot goes on, and a pop un-hides whichever slot is then last.
 * Top() is the common way to the stack's end and drops dead references first. The covering
 * rectangles are just stored here; the slots read that list themselves. Start also runs the wait
 * that leads to InitPubScale, apart from the stack.
 */
#include "PubScale/PubScaleNativeAdManager.h"

#include <algorithm>

#include "Ads/API.h"
#include "Ads/AdsManager.h"
#include "Foundation/EventDispatcher.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/Vendors/PubScale/PubScale.h"
#include "PubScale/PubscaleAdItemController.h"

namespace Korvel::Ads {

// Must run before Instantiate in InitPubScale. The name registered is kSdkManagerTemplate, so a
// different pubscaleManager needs a template registered under that name.
void PubScaleNativeAdManager::RegisterTemplates() {
  Engine::Resources::RegisterTemplate(
      kSdkManagerTemplate, [](Engine::GameObject& root) { root.AddComponent<Vendors::PubScale::PubScaleManager>(); });
}

void PubScaleNativeAdManager::Start() {
  disableListener_ = Korvel::EventCallback(this, &PubScaleNativeAdManager::DisableAllNativeAd);
  EventDispatcher::RegisterListener(EventID::DisableNativeAdPubScale, disableListener_);
  StartCoroutine(WaitServicesThenInit());
}

void PubScaleNativeAdManager::OnDestroy() {
  if (!disableListener_.IsEmpty()) EventDispatcher::RemoveListener(EventID::DisableNativeAdPubScale, disableListener_);
}

Engine::Routine PubScaleNativeAdManager::WaitServicesThenInit() {
  co_await Engine::WaitUntil{[] { return API::apiStarted; }};
  co_await Engine::WaitUntil{[] {
    API* api = API::IsInstanceValid() ? API::Instance() : nullptr;
    // With no API instance or no AdMob manager there is nothing to wait for, so the test passes at
    // once; the pointers are looked up anew at each poll.
    return !api || !api->admobAdsManager || api->admobAdsManager->adsInitializationCompleted;
  }};
  InitPubScale();
}

void PubScaleNativeAdManager::InitPubScale() {
  if (sdkManager_) return;
  RegisterTemplates();
  sdkManager_ = Engine::Resources::Instantiate(pubscaleManager, gameObject());
}

void PubScaleNativeAdManager::Prune() {
  std::erase_if(listNativeAd, [](const Engine::Ref<PubscaleAdItemController>& s) { return !s; });
  std::erase_if(listUICanDisableNativeAd, [](const Engine::Ref<Engine::UI::RectTransform>& r) { return !r; });
}

PubscaleAdItemController* PubScaleNativeAdManager::Top() {
  Prune();
  return listNativeAd.empty() ? nullptr : listNativeAd.back().get();
}

void PubScaleNativeAdManager::PushNaviteAD(PubscaleAdItemController* slot) {
  // The old top must hide before emplace_back, since Top() would otherwise return the new slot.
  // From [A], pushing B hides A and gives [A, B]; popping B leaves [A] and un-hides A.
  if (PubscaleAdItemController* top = Top()) top->HideNativeAd();
  listNativeAd.emplace_back(slot);
}

void PubScaleNativeAdManager::PopNativeAd(PubscaleAdItemController* slot) {
  auto it = std::find_if(listNativeAd.begin(), listNativeAd.end(),
                         [slot](const Engine::Ref<PubscaleAdItemController>& s) { return s.get() == slot; });
  if (it != listNativeAd.end()) listNativeAd.erase(it);
  if (PubscaleAdItemController* top = Top()) top->UnHideNativeAd();
}

bool PubScaleNativeAdManager::CheckLastNativeAd(const PubscaleAdItemController* slot) {
  PubscaleAdItemController* top = Top();
  return !top || top == slot;
}

void PubScaleNativeAdManager::PushUICanDisableNativeAD(Engine::UI::RectTransform* rect) {
  listUICanDisableNativeAd.emplace_back(rect);
}

void PubScaleNativeAdManager::PopUICanDisableNativeAD(Engine::UI::RectTransform* rect) {
  auto it = std::find_if(listUICanDisableNativeAd.begin(), listUICanDisableNativeAd.end(),
                         [rect](const Engine::Ref<Engine::UI::RectTransform>& r) { return r.get() == rect; });
  if (it != listUICanDisableNativeAd.end()) listUICanDisableNativeAd.erase(it);
  Prune();
}

void PubScaleNativeAdManager::DisableAllNativeAd() { listNativeAd.clear(); }

void PubScaleNativeAdManager::ShowComeback() { StartCoroutine(ComebackLater()); }

Engine::Routine PubScaleNativeAdManager::ComebackLater() {
  co_await Engine::WaitForSecondsRealtime{0.05};
  // The top is looked up after the wait, so a slot pushed in the meantime is the one that
  // un-hides.
  if (PubscaleAdItemController* top = Top()) top->UnHideNativeAd();
}

}  // namespace Korvel::Ads
