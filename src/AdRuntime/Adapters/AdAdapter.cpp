/*
 * Holds the shared state logic of the ad adapters: IsLoaded and the adTypes bits together decide
 * which banners can be shown, and the same flag decides whether a waiting callback runs now or is
 * queued. Queued callbacks are run by OnInitSuccess, which a derived adapter has to call itself.
 */
#include "AdRuntime/Adapters/AdAdapter.h"

#include "Analytics/Sdk/KorvelLogger.h"
#include "Platform/Engine/Application.h"

namespace KorvelSDK::Runtime::Ad::Base {

using KorvelDebug::KorvelLogger;

bool AdAdapter::CanShowBanner() const { return IsLoaded && Types::HasAll(adTypes, AdTypes::Banner); }
bool AdAdapter::CanShowCollapsibleBanner() const {
  return IsLoaded && Types::HasAll(adTypes, AdTypes::CollapsibleBanner);
}
bool AdAdapter::CanShowNativeBanner() const { return IsLoaded && Types::HasAll(adTypes, AdTypes::NativeBanner); }

void AdAdapter::Initialize(std::shared_ptr<const Settings::AdSettings> settings) {
  // Stored first, so the derived Initialize() can already read the settings.
  AdSettings = std::move(settings);
  Initialize();
}

void AdAdapter::Preload() { KorvelLogger::LogInfo("No preload set"); }

void AdAdapter::OnInitSuccess() {
  EventToCallAfterInit.Invoke();
  EventToCallAfterInit.RemoveAllListeners();
}

bool AdAdapter::IsAdShowed(AdType type) const {
  switch (type) {
    case AdType::Banner:
      return IsBannerShowed;
    case AdType::Interstitial:
      return IsInterstitialShowed;
    case AdType::Rewarded:
      return IsRewardedShowed;
    default:
      return false;
  }
}

bool AdAdapter::IsEditor() const {
  const auto platform = Engine::Application::platform();
  return platform == Engine::RuntimePlatform::WindowsEditor || platform == Engine::RuntimePlatform::OSXEditor ||
         platform == Engine::RuntimePlatform::LinuxEditor;
}

void AdAdapter::WaitInitAndCall(std::function<void()> callback) {
  if (!callback) return;
  if (IsLoaded) {
    callback();
    return;
  }
  // Setting IsLoaded later does not run this listener; only OnInitSuccess does.
  EventToCallAfterInit.AddListener(std::move(callback));
}

}  // namespace KorvelSDK::Runtime::Ad::Base
