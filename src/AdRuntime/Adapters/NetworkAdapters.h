#pragma once
// The SDK ad runtime's two adapters (KorvelSDK::Runtime::Ad::Adapters). Both only mark themselves
// initialised; every network operation, their own extras included, has no effect.
//
//   AdmobAdapter        Initialize sets IsLoaded; CreateBanner, LoadBanner, DestroyNativeFullscreen
//   IronSourceAdapter   Initialize logs "Initializing IronSourceAdapter" (SDK logger) and sets IsLoaded;
//                       LoadBanner(position, placementName)
#include <string>

#include "AdRuntime/Adapters/AdAdapter.h"

namespace KorvelSDK::Runtime::Ad::Adapters {

class AdmobAdapter : public Base::AdAdapter {
 public:
  Types::AdNetworkType Network() const override { return Types::AdNetworkType::Admob; }
  using Base::AdAdapter::Initialize;
  void Initialize() override;
  void CreateBanner(Types::AdPosition) {}
  void LoadBanner(Types::AdPosition, bool /*isCollapsible*/) {}
  void DestroyNativeFullscreen() {}
};

class IronSourceAdapter : public Base::AdAdapter {
 public:
  Types::AdNetworkType Network() const override { return Types::AdNetworkType::IronSource; }
  using Base::AdAdapter::Initialize;
  void Initialize() override;
  void LoadBanner(Types::AdPosition, const std::string& /*placementName*/) {}

  Engine::UI::Event<const Types::GdkReward&> _onAdRewarded;
  Engine::UI::Event<> _onInitEvent;
  Engine::UI::Event<> _bannerLoadEvent;
  bool _isBannerLoaded = false;
};

}  // namespace KorvelSDK::Runtime::Ad::Adapters
