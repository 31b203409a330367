#pragma once
// PubScaleNativeAdManager — the PubScale native slots' referee (scene singleton, kept with the splash
// scene's services): only the slot on top of its stack shows an ad, and slots hide while a registered
// covering element overlaps them. It starts the PubScale SDK once the ad facade has started (and AdMob, when
// there is an AdMob manager, has finished initialising).
//
//   PushNaviteAD(slot)        the top slot hides its ad, then the slot goes on top
//   PopNativeAd(slot)         takes the slot out (when there), then the new top un-hides
//   CheckLastNativeAd(slot)   true when the stack is empty or the slot is on top
//   PushUICanDisableNativeAD(rect) / PopUICanDisableNativeAD(rect)   covering elements
//   DisableAllNativeAd()      empties the stack without touching the slots (also on DisableNativeAdPubScale)
//   ShowComeback()            after 0.05 real seconds, the top slot un-hides
//   InitPubScale()            makes the SDK's manager object from its template (pubscaleManager)
#include <string>
#include <vector>

#include "Foundation/EventCallback.h"
#include "Foundation/SingletonBehaviour.h"
#include "Platform/Engine/Routine.h"

namespace Engine::UI {
class RectTransform;
}

namespace Korvel::Ads {

class PubscaleAdItemController;

class PubScaleNativeAdManager : public SingletonBehaviour<PubScaleNativeAdManager> {
 public:
  static constexpr const char* kSdkManagerTemplate = "PubScale/PubScaleManager";

  std::string pubscaleManager = kSdkManagerTemplate;
  std::vector<Engine::Ref<PubscaleAdItemController>> listNativeAd;  // the last one is on top
  std::vector<Engine::Ref<Engine::UI::RectTransform>> listUICanDisableNativeAd;
  bool isShowedFirstSelectMode = false;

  void PushNaviteAD(PubscaleAdItemController* slot);
  void PopNativeAd(PubscaleAdItemController* slot);
  bool CheckLastNativeAd(const PubscaleAdItemController* slot);
  void PushUICanDisableNativeAD(Engine::UI::RectTransform* rect);
  void PopUICanDisableNativeAD(Engine::UI::RectTransform* rect);
  void DisableAllNativeAd();
  void ShowComeback();
  void InitPubScale();

  // Registers the SDK manager's template (the SDK's own object); safe to call again.
  static void RegisterTemplates();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Prune();
  PubscaleAdItemController* Top();
  Engine::Routine WaitServicesThenInit();
  Engine::Routine ComebackLater();

  Korvel::EventCallback disableListener_;
  Engine::Ref<Engine::GameObject> sdkManager_;
};

}  // namespace Korvel::Ads
