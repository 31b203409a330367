/*
 * Drives a native banner and a native full-screen ad through two plugin clients and passes their
 * events to the owner's callbacks. A show call made before there is a client sets a flag and
 * starts a load, and the loaded handler reads the flag and shows the ad. Client events reach the
 * fields through hop_, which Awake binds and the handlers copy. Update runs the two timed jobs,
 * refreshing and collapsing the banner. The banner client is kept once made, while the full-screen
 * client can be destroyed and is made anew by the next load.
 */
#include "Ads/CompatAdsManager.h"

#include "AdRuntime/NativeAndroid/NativeAndroidClients.h"
#include "Ads/API.h"
#include "Analytics/Sdk/KorvelLogger.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"

namespace Korvel::Ads {
namespace {

using KorvelSDK::Runtime::Ad::NativeAndroid::AdErrorClientEventArgs;
using KorvelSDK::Runtime::Ad::NativeAndroid::AdRequest;
using KorvelSDK::Runtime::KorvelDebug::KorvelLogger;

float Now() { return static_cast<float>(Engine::Time::unscaledTime()); }

}  // namespace

// Both are defined here because the header only declares the client types, and a unique_ptr needs
// the full type to delete its object.
CompatAdsManager::CompatAdsManager() = default;
CompatAdsManager::~CompatAdsManager() = default;

bool CompatAdsManager::IsEditor() { return API::IsAdsFakeMode(); }

void CompatAdsManager::Awake() { hop_.Bind(this); }

void CompatAdsManager::Update() {
  CheckRefresh();
  CheckAutoCollapse();
}

void CompatAdsManager::OnApplicationPause(bool paused) {
  if (!paused) ResetAutoCollapseTimer();
}

// ---- per frame ----

bool CompatAdsManager::NeedRefreshNativeBannerAd() const {
  return Now() - _lastTimmeShowNativeBanner >= _nativeBannerRefreshTimeInterval;
}

void CompatAdsManager::CheckRefresh() {
  if (!_isNativeBannerAdLoaded || _isNativeBannerAdLoading || !IsNativeBannerShowing()) return;
  if (!NeedRefreshNativeBannerAd()) return;
  // Stamped before the load starts, so if the load fails the refresh waits for another interval
  // instead of trying again on each frame.
  _lastTimmeShowNativeBanner = Now();
  LoadNativeBanner(_isNativeBannerCollapsible);
}

void CompatAdsManager::CheckAutoCollapse() {
  // Below a second the switch counts as off: such a banner stays expanded until the player collapses it.
  if (!_isNativeBannerExpanded || !BannerSettings.AutoCollapse || BannerSettings.AutoCollapseDuration < 1) return;
  if (!IsShowExpanded()) return;
  // Time counts only in frames where the banner is shown expanded. At 5 seconds and 0.5 a frame,
  // the tenth frame leaves 0 and the eleventh, at -0.5, collapses it.
  _nativeBannerAutoCollapseTimer -= static_cast<float>(Engine::Time::deltaTime());
  if (_nativeBannerAutoCollapseTimer >= 0) return;
  _isNativeBannerExpanded = false;
  _androidBannerClient->SetExpanded(false);
}

// ---- banner ----

void CompatAdsManager::LoadNativeBanner(bool isCollapsible) {
  if (_nativeBannerAdIds.empty()) return;
  // The list can be replaced by a shorter one between loads, which would leave the index past its
  // end. Otherwise the step below wraps: with three ids, index 2 loads the third and moves on to
  // 0.
  if (_nativeBannerAdIndex >= static_cast<int>(_nativeBannerAdIds.size())) _nativeBannerAdIndex = 0;
  const std::string id = _nativeBannerAdIds[_nativeBannerAdIndex];
  _nativeBannerAdIndex = (_nativeBannerAdIndex + 1) % static_cast<int>(_nativeBannerAdIds.size());
  LoadNativeBanner(id, isCollapsible, 0);
}

void CompatAdsManager::LoadNativeBanner(const std::string& nativeAdId, bool isCollapsible, int /*loadCount*/) {
  if (IsEditor() || _isNativeBannerAdLoading) return;
  _isNativeBannerAdLoading = true;
  // The banner's height and template are read only here, when the client is made, so later changes
  // to them do not reach it. The handlers are added here too, once and before the first load, so
  // reloads do not stack them.
  if (!_androidBannerClient) {
    Engine::Log::Info(Engine::Log::Format("Ads::NativeBanner create client, isCollapsible {0}", isCollapsible));
    _isNativeBannerCollapsible = isCollapsible;
    _androidBannerClient = std::make_unique<BannerClient>(nativeAdId, "bottom", BannerSettings.Height, isCollapsible,
                                                          BannerSettings.Template, BannerSettings.AdChoicePosition);
    BannerClient& c = *_androidBannerClient;
    // The plugin's thread only hands over; everything happens on the frame thread.
    const MainThreadHop hop = hop_;
    c.OnAdLoaded.Add([hop, this] { hop.Run([this] { OnBannerLoaded(); }); });
    c.OnStateChanged.Add([hop, this] {
      hop.Run([this] {
        if (_androidBannerClient) _isNativeBannerExpanded = _androidBannerClient->IsExpanded();
      });
    });
    // The failure handler keeps the first request's id and flag and one count for the client's life.
    auto failures = std::make_shared<int>(0);
    c.OnAdFailedToLoad.Add([hop, this, nativeAdId, isCollapsible, failures](const AdErrorClientEventArgs&) {
      hop.Run([this, nativeAdId, isCollapsible, failures] { OnBannerFailed(nativeAdId, isCollapsible, failures); });
    });
    // The value is copied into the task, since the reference may be gone by the time the frame
    // thread runs it.
    c.OnPaidEvent.Add([hop, this](const AdValue& value) {
      hop.Run([this, value] {
        if (OnNativeBannerPaid) OnNativeBannerPaid(value);
      });
    });
    c.OnAdShowed.Add([hop, this] {
      hop.Run([this] {
        if (OnNativeBannerShow) OnNativeBannerShow();
      });
    });
    c.OnAdClosed.Add([hop, this] {
      hop.Run([this] {
        if (OnNativeBannerHide) OnNativeBannerHide();
      });
    });
    c.OnAdClicked.Add([hop, this] {
      hop.Run([this] {
        if (OnNativeBannerClicked) OnNativeBannerClicked();
      });
    });
  }
  _androidBannerClient->LoadAd(nativeAdId, AdRequest{});
}

// The flags and the refresh time are settled before the owner's callback runs, so a call it makes
// back into the manager sees the finished load.
void CompatAdsManager::OnBannerLoaded() {
  _isNativeBannerAdLoaded = true;
  _isNativeBannerAdLoading = false;
  _lastTimmeShowNativeBanner = Now();
  const bool expanded = _isNativeBannerCollapsible && _isNativeBannerExpanded;
  if (_isShowNativeBanner && _androidBannerClient) _androidBannerClient->ShowAd(expanded);
  if (expanded) ResetAutoCollapseTimer();
  if (OnNativeBannerLoaded) OnNativeBannerLoaded();
}

void CompatAdsManager::OnBannerFailed(const std::string& unit, bool collapsible, std::shared_ptr<int> failures) {
  // Cleared first, or the retry below would return at the in-flight check.
  _isNativeBannerAdLoading = false;
  // With MaxRetries at 3, the first three failures are retried and reported as 1, 2 and 3 with
  // reload true; the fourth is reported as 4 with false. A load that succeeds does not set the
  // count back.
  const int before = (*failures)++;
  const bool reload = before < BannerSettings.MaxRetries;
  if (reload) LoadNativeBanner(unit, collapsible, *failures);
  if (OnNativeBannerLoadedFailed) OnNativeBannerLoadedFailed(*failures, reload);
}

void CompatAdsManager::ShowNativeBanner(bool isExpanded) {
  KorvelLogger::Log(Engine::Log::Format("ShowNativeBanner {0}", isExpanded));
  _isShowNativeBanner = true;
  if (IsEditor()) return;
  ResetAutoCollapseTimer();
  if (!_androidBannerClient) {
    LoadNativeBanner(true);  // shows when it has loaded
  } else if (_isNativeBannerAdLoaded) {
    _isNativeBannerExpanded = isExpanded;
    _androidBannerClient->SetExpanded(isExpanded);
  } else {
    _androidBannerClient->ShowAd();
  }
}

void CompatAdsManager::ExpandNativeBanner() {
  // With no client yet only the flag and the timer change; OnBannerLoaded later reads the flag to
  // choose the expanded form of a collapsible banner.
  _isNativeBannerExpanded = true;
  if (!IsEditor() && _androidBannerClient) _androidBannerClient->SetExpanded(true);
  ResetAutoCollapseTimer();
}

void CompatAdsManager::CollapseNativeBanner() {
  _isNativeBannerExpanded = false;
  if (!IsEditor() && _androidBannerClient) _androidBannerClient->SetExpanded(false);
}

void CompatAdsManager::HideNativeBanner() {
  // Clearing the flag also keeps a load that is still running from showing the banner when it
  // ends.
  _isShowNativeBanner = false;
  if (!IsEditor() && _androidBannerClient) _androidBannerClient->HideAd();
}

void CompatAdsManager::SetCollapseButtonState(bool isShow) {
  if (!IsEditor() && _androidBannerClient) _androidBannerClient->SetCollapseButtonState(isShow);
}

bool CompatAdsManager::GetCollapseButtonState() const {
  // The queries answer false while there is no client, so they need no check for the development
  // host.
  return _androidBannerClient && _androidBannerClient->GetCloseButtonState();
}

bool CompatAdsManager::IsNativeBannerShowing() const {
  return _androidBannerClient && _androidBannerClient->IsShowing();
}

bool CompatAdsManager::IsShowExpanded() const {
  return _androidBannerClient && _androidBannerClient->IsShowing() && _androidBannerClient->IsExpanded();
}

// ---- full screen ----

void CompatAdsManager::CreateNativeFullScreen(const std::string& nativeAdId) {
  if (IsEditor()) return;
  Engine::Log::Info("Ads::FSBanner CreateFullScreenBanner: " + nativeAdId);
  _androidFullScreenClient = std::make_unique<FullScreenClient>(
      nativeAdId, false, "top_left", FullscreenSettings.CountDownDuration, FullscreenSettings.Template);
  FullScreenClient& c = *_androidFullScreenClient;
  const MainThreadHop hop = hop_;
  c.OnAdLoaded.Add([hop, this] {
    hop.Run([this] {
      // The flag is used up by one load, so later reloads wait until they are asked to show. The
      // client is tested again because it can be destroyed before this task runs.
      if (_isShowNativeFullscreen && _androidFullScreenClient) {
        _androidFullScreenClient->ShowAd();
        _isShowNativeFullscreen = false;
      }
      if (OnNativeFullscreenLoaded) OnNativeFullscreenLoaded();
    });
  });
  c.OnAdFailedToLoad.Add([hop, this](const AdErrorClientEventArgs&) {
    hop.Run([this] {
      Engine::Log::Info("Ads::CreateFullScreenBanner: OnAdFailedToLoad");
      if (OnNativeFullscreenLoadedFailed) OnNativeFullscreenLoadedFailed();
    });
  });
  c.OnAdClosed.Add([hop, this] {
    hop.Run([this] {
      Engine::Log::Info("Ads::CreateFullScreenBanner: OnAdClosed");
      // The next ad is requested as soon as this one closes, before the owner hears of it. A
      // failed show does the same, but a failed load is only reported.
      LoadNativeFullscreen();
      if (OnNativeFullscreenHide) OnNativeFullscreenHide();
    });
  });
  c.OnAdClicked.Add([hop, this] {
    hop.Run([this] {
      if (OnNativeFullscreenClicked) OnNativeFullscreenClicked();
    });
  });
  c.OnAdFailedToShow.Add([hop, this](const AdErrorClientEventArgs&) {
    hop.Run([this] {
      LoadNativeFullscreen();
      if (OnNativeFullscreenShowFailed) OnNativeFullscreenShowFailed();
    });
  });
  c.OnPaidEvent.Add([hop, this](const AdValue& value) {
    hop.Run([this, value] {
      Engine::Log::Info(Engine::Log::Format("Ads::CreateFullScreenBanner: OnPaid {0}", value.Value));
      if (OnNativeFullscreenPaid) OnNativeFullscreenPaid(value);
    });
  });
  c.OnAdShowed.Add([hop, this] {
    hop.Run([this] {
      if (OnNativeFullscreenShow) OnNativeFullscreenShow();
    });
  });
}

void CompatAdsManager::LoadNativeFullscreen() {
  Engine::Log::Info("Ads::LoadFullscreenBanner");
  if (_nativeFullscreenIds.empty()) return;
  // With three ids, a new manager loads index 0 first, and its reloads then take 1, 2 and 0 again.
  if (!_androidFullScreenClient) {
    LoadNativeFullscreen(_nativeFullscreenIds[0]);
    return;
  }
  _currentNativeFullscreenId = (_currentNativeFullscreenId + 1) % static_cast<int>(_nativeFullscreenIds.size());
  if (!IsEditor()) _androidFullScreenClient->LoadAd(_nativeFullscreenIds[_currentNativeFullscreenId], AdRequest{});
}

void CompatAdsManager::LoadNativeFullscreen(const std::string& nativeAdId) {
  Engine::Log::Info("Ads::LoadFullscreenBanner: " + nativeAdId);
  // This check must come first: CreateNativeFullScreen makes no client in the development host,
  // and the last line uses the client without a test.
  if (IsEditor()) return;
  if (!_androidFullScreenClient) CreateNativeFullScreen(nativeAdId);
  _androidFullScreenClient->LoadAd(nativeAdId, AdRequest{});
}

void CompatAdsManager::ShowNativeFullScreen() {
  Engine::Log::Info("Ads::ShowFullScreenBanner");
  if (IsEditor()) return;
  if (_androidFullScreenClient) {
    _androidFullScreenClient->ShowAd();
    return;
  }
  // The wish is noted before the load starts, so the loaded handler finds it and shows the ad.
  _isShowNativeFullscreen = true;
  LoadNativeFullscreen();
}

void CompatAdsManager::StartNativeFullscreenCountdown() {
  if (!IsEditor() && _androidFullScreenClient) _androidFullScreenClient->StartCountdown();
}

bool CompatAdsManager::IsNativeFullscreenShowing() const {
  return _androidFullScreenClient && _androidFullScreenClient->IsShow();
}

void CompatAdsManager::DestroyNativeFullScreen() {
  if (!_androidFullScreenClient) return;
  _androidFullScreenClient->DestroyAd();
  _androidFullScreenClient.reset();
}

void CompatAdsManager::ChangeFullscreenTemplate(const std::string& templateName) {
  // A client takes its template when it is made, so the old one has to go, along with any ad it
  // had loaded. The next load makes a client with the new template.
  DestroyNativeFullScreen();
  FullscreenSettings.Template = templateName;
}

}  // namespace Korvel::Ads
