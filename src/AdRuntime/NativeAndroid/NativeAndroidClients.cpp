/*
 * Passes app calls to a Java ad object by method name, and turns the callbacks made on a proxy
 * into log lines and events. The banner and full-screen constructors create a shared Events block,
 * give it to a proxy and hand that proxy to the Java object; the public event members are
 * references into the same block. Because the proxy co-owns the block, a callback that arrives
 * after the client is gone still finds live events. The unit id is stored, so a load that names
 * none reuses the last one. BaseNativeAdClient stands apart: it is itself the proxy and owns its
 * events directly.
 */
#include "AdRuntime/NativeAndroid/NativeAndroidClients.h"

#include "AdRuntime/NativeAndroid/AdUtils.h"
#include "Platform/Engine/Log.h"
#include "Platform/Vendors/NativeAdPlugin/NativeAdPlugin.h"

namespace KorvelSDK::Runtime::Ad::NativeAndroid {
namespace {

using Vendors::NativeAdPlugin::Arg;

std::string ErrorText(const JavaArgs& args) {
  auto error = Arg<std::shared_ptr<JavaObject>>(args, 0);
  return error ? error->Call<std::string>("toString") : std::string();
}

// The callback's arguments come as precision, value, currency, while the struct starts with the
// value. So (3, 12000, "USD") becomes Value 12000 micros, which is 0.012 USD, with Precision 3.
// Swapping the first two indices would still compile.
AdValue ValueOf(const JavaArgs& args) {
  return AdValue{Arg<int64_t>(args, 1), Arg<int>(args, 0), Arg<std::string>(args, 2)};
}

void Info(const std::string& text) { Engine::Log::Info(text); }

// The banner's side of the callback interface.
class BannerProxy : public JavaProxy {
 public:
  BannerProxy(std::shared_ptr<NativeAndroidBannerClient::Events> events, std::shared_ptr<SharedUnitId> unit)
      : JavaProxy(Vendors::NativeAdPlugin::kCallbackInterface), events_(std::move(events)), unit_(std::move(unit)) {}

  // Dispatches on the callback's name; a name without a branch does nothing, and the reply is an
  // empty JavaValue either way. Each branch logs before it raises, so its line comes ahead of
  // anything the handlers log.
  JavaValue Invoke(const std::string& method, const JavaArgs& args) override {
    auto& e = *events_;
    if (method == "onNativeAdLoaded") {
      Info("NativeAdClient: Ad Loaded.");
      e.OnAdLoaded.Invoke();
    } else if (method == "onNativeAdFailedToLoad") {
      Info("NativeAdClient: Failed to load ad. " + ErrorText(args));
      e.OnAdFailedToLoad.Invoke({});
    } else if (method == "onAdClicked") {
      Info("NativeAdClient: Ad Clicked.");
      e.OnAdClicked.Invoke();
    } else if (method == "onAdImpression") {
      Info("NativeAdClient: Ad Impression recorded.");
      // There is no onAdOpened branch here, so the impression is what raises OnAdShowed, unlike in
      // the full-screen proxy.
      e.OnAdShowed.Invoke();
    } else if (method == "onAdClosed") {
      Info("NativeAdClient: Ad closed full-screen content.");
      e.OnAdClosed.Invoke();
    } else if (method == "onStateChanged") {
      Info("NativeAdClient: onStateChanged");
      e.OnStateChanged.Invoke();
    } else if (method == "onAdFailedToShow") {
      if (!args.empty()) {
        Info(Engine::Log::Format("NativeAdClient: Ad failed to show. {0}", ErrorText(args)));
      } else {
        // The id is read when the callback runs, so it is the latest one set, which may belong to
        // a newer load than the ad that failed.
        Info("NativeAdClient: Failed to show ad. " + unit_->Get());
      }
      e.OnAdFailedToShow.Invoke({});
    } else if (method == "onPaidEvent") {
      Info("NativeAdClient: Paid event recorded.");
      // Handlers get a reference to a temporary AdValue: one that needs the value after it returns
      // must copy it.
      e.OnPaidEvent.Invoke(ValueOf(args));
    }
    return {};
  }

 private:
  std::shared_ptr<NativeAndroidBannerClient::Events> events_;
  std::shared_ptr<SharedUnitId> unit_;
};

// Same dispatch as BannerProxy, but opening and impression are separate events: onAdOpened raises
// OnAdShowed, onAdImpression raises OnAdImpression. It holds no unit id, as none of its messages
// print one.
class FullScreenProxy : public JavaProxy {
 public:
  explicit FullScreenProxy(std::shared_ptr<NativeAndroidFullScreenClient::Events> events)
      : JavaProxy(Vendors::NativeAdPlugin::kCallbackInterface), events_(std::move(events)) {}

  JavaValue Invoke(const std::string& method, const JavaArgs& args) override {
    auto& e = *events_;
    if (method == "onNativeAdLoaded") {
      Info("NativeAdClient: Ad Loaded.");
      e.OnAdLoaded.Invoke();
    } else if (method == "onNativeAdFailedToLoad") {
      Info("NativeAdClient: Failed to load ad. " + ErrorText(args));
      e.OnAdFailedToLoad.Invoke({});
    } else if (method == "onAdClicked") {
      Info("NativeAdClient: Ad Clicked.");
      e.OnAdClicked.Invoke();
    } else if (method == "onAdImpression") {
      Info("NativeAdClient: Ad Impression recorded.");
      e.OnAdImpression.Invoke();
    } else if (method == "onAdOpened") {
      Info("NativeAdClient: Ad opened.");
      e.OnAdShowed.Invoke();
    } else if (method == "onAdClosed") {
      Info("NativeAdClient: Ad closed full-screen content.");
      e.OnAdClosed.Invoke();
    } else if (method == "onStateChanged") {
      Info("NativeAdClient: onStateChanged - only use for native banner for now");
    } else if (method == "onAdFailedToShow" && args.empty()) {
      Info("NativeAdClient: Ad failed to show.");
      e.OnAdFailedToShow.Invoke({});
    } else if (method == "onPaidEvent") {
      Info("NativeAdClient: Paid event recorded.");
      e.OnPaidEvent.Invoke(ValueOf(args));
    }
    return {};
  }

 private:
  std::shared_ptr<NativeAndroidFullScreenClient::Events> events_;
};

}  // namespace

// ---- the bare proxy ----

BaseNativeAdClient::BaseNativeAdClient() : JavaProxy(Vendors::NativeAdPlugin::kCallbackInterface) {}

// Impression and opening share OnAdShowed here, so an ad that reports both raises it twice, which
// matters to a handler that counts shows. onStateChanged has no branch and is ignored.
JavaValue BaseNativeAdClient::Invoke(const std::string& method, const JavaArgs& args) {
  if (method == "onNativeAdLoaded") {
    Info("NativeAdClient: Ad Loaded.");
    OnAdLoaded.Invoke();
  } else if (method == "onNativeAdFailedToLoad") {
    Info("NativeAdClient: Failed to load ad. " + ErrorText(args));
    OnAdFailedToLoad.Invoke({});
  } else if (method == "onAdClicked") {
    Info("NativeAdClient: Ad Clicked.");
    OnAdClicked.Invoke();
  } else if (method == "onAdImpression" || method == "onAdOpened") {
    Info(method == "onAdOpened" ? "NativeAdClient: Ad opened." : "NativeAdClient: Ad Impression recorded.");
    OnAdShowed.Invoke();
  } else if (method == "onAdClosed") {
    Info("NativeAdClient: Ad closed full-screen content.");
    OnAdClosed.Invoke();
  } else if (method == "onAdFailedToShow") {
    Info("NativeAdClient: Ad failed to show.");
    OnAdFailedToShow.Invoke({});
  } else if (method == "onPaidEvent") {
    Info("NativeAdClient: Paid event recorded.");
    OnPaidEvent.Invoke(ValueOf(args));
  }
  return {};
}

// ---- banner ----

NativeAndroidBannerClient::NativeAndroidBannerClient(const std::string& adUnitId, const std::string& position,
                                                     int height, bool isCollapsible, const std::string& templateName,
                                                     int adChoicePosition)
    : events_(std::make_shared<Events>()),
      _adUnitId(std::make_shared<SharedUnitId>()),
      OnAdLoaded(events_->OnAdLoaded),
      OnAdFailedToLoad(events_->OnAdFailedToLoad),
      OnAdFailedToShow(events_->OnAdFailedToShow),
      OnAdClosed(events_->OnAdClosed),
      OnStateChanged(events_->OnStateChanged),
      OnAdShowed(events_->OnAdShowed),
      OnAdClicked(events_->OnAdClicked),
      OnPaidEvent(events_->OnPaidEvent) {
  // events_ must stay declared before the event references in the class: members are initialized
  // in declaration order, and the initializers above dereference it.
  Vendors::NativeAdPlugin::Install();
  _unityActivity = Vendors::NativeAdPlugin::CurrentActivity();
  // Set before the proxy reaches the plugin, because BannerProxy reads this id in a callback. It
  // is not a constructor argument below; the plugin gets it with loadAd.
  _adUnitId->Set(adUnitId);
  std::shared_ptr<JavaProxy> proxy = std::make_shared<BannerProxy>(events_, _adUnitId);
  // Arguments go to the Java constructor by position, unchecked by the C++ compiler, so their
  // order and types must stay in step with it. adChoicePosition is an int here but a string for
  // the full-screen class.
  _nativeAd = std::make_shared<JavaObject>(
      Vendors::NativeAdPlugin::kBannerClass,
      JavaArgs{_unityActivity, proxy, position, height, isCollapsible, templateName, adChoicePosition});
}

void NativeAndroidBannerClient::LoadAd(const std::string& adUnitId, const AdRequest& request) {
  _adUnitId->Set(adUnitId);
  LoadAd(request);
}

void NativeAndroidBannerClient::LoadAd(const AdRequest& request) {
  // One copy serves the log and the call, so both name the same unit even if another thread sets a
  // new id in between.
  const std::string unit = _adUnitId->Get();
  Info("NativeAdClient: Loading ad with AdUnitId: " + unit);
  // A new Java request is built for each load. No plugin version is passed, so its agent is the
  // bare kEnginePluginAgent.
  _nativeAd->Call("loadAd", {unit, AdUtils::GetAdRequestJavaObject(request)});
}

void NativeAndroidBannerClient::ShowAd() {
  Info("NativeAdClient: Showing native ad.");
  _nativeAd->Call("show");
}

void NativeAndroidBannerClient::ShowAd(bool isExpanded) {
  Info(Engine::Log::Format("NativeAdClient: Showing native ad => isExpanded: {0}", isExpanded));
  _nativeAd->Call("show", {isExpanded});
}

void NativeAndroidBannerClient::HideAd() {
  Info("NativeAdClient: Hiding native ad.");
  _nativeAd->Call("hide");
}

// Only forwards: the Java object and the handlers stay held, so a callback that comes after
// destroy still raises events.
void NativeAndroidBannerClient::DestroyAd() { _nativeAd->Call("destroy"); }
void NativeAndroidBannerClient::SetExpanded(bool isExpanded) { _nativeAd->Call("setExpanded", {isExpanded}); }
// Asked of the plugin on each call; the client keeps no copy that could go stale.
bool NativeAndroidBannerClient::IsExpanded() const { return _nativeAd->Call<bool>("getExpanded"); }
// The Java side calls this the close button; GetCloseButtonState reads the same setting back.
void NativeAndroidBannerClient::SetCollapseButtonState(bool isShow) { _nativeAd->Call("setShowCloseButton", {isShow}); }
bool NativeAndroidBannerClient::GetCloseButtonState() const { return _nativeAd->Call<bool>("getShowCloseButton"); }
bool NativeAndroidBannerClient::IsShowing() const { return _nativeAd->Call<bool>("isShow"); }

// ---- full screen ----

NativeAndroidFullScreenClient::NativeAndroidFullScreenClient(const std::string& adUnitId, bool isManualCountdown,
                                                             const std::string& adChoicePosition, int countdownTime,
                                                             const std::string& layout)
    : events_(std::make_shared<Events>()),
      _adUnitId(std::make_shared<SharedUnitId>()),
      OnAdLoaded(events_->OnAdLoaded),
      OnAdFailedToLoad(events_->OnAdFailedToLoad),
      OnAdFailedToShow(events_->OnAdFailedToShow),
      OnAdClosed(events_->OnAdClosed),
      OnAdShowed(events_->OnAdShowed),
      OnAdClicked(events_->OnAdClicked),
      OnAdImpression(events_->OnAdImpression),
      OnPaidEvent(events_->OnPaidEvent) {
  Vendors::NativeAdPlugin::Install();
  _unityActivity = Vendors::NativeAdPlugin::CurrentActivity();
  _adUnitId->Set(adUnitId);
  std::shared_ptr<JavaProxy> proxy = std::make_shared<FullScreenProxy>(events_);
  // isManualCountdown and countdownTime are given only here: no method of the client changes them
  // later, so a different countdown needs a new client.
  _nativeAd = std::make_shared<JavaObject>(
      Vendors::NativeAdPlugin::kFullScreenClass,
      JavaArgs{_unityActivity, proxy, isManualCountdown, adChoicePosition, countdownTime, layout});
}

void NativeAndroidFullScreenClient::LoadAd(const std::string& adUnitId, const AdRequest& request) {
  Info("Ads::NativeAdClient: RefreshAd " + adUnitId);
  _adUnitId->Set(adUnitId);
  LoadAd(request);
}

void NativeAndroidFullScreenClient::LoadAd(const AdRequest& request) {
  const std::string unit = _adUnitId->Get();
  Info("Ads::NativeAdClient: Loading ad with AdUnitId: " + unit);
  _nativeAd->Call("loadAd", {unit, AdUtils::GetAdRequestJavaObject(request)});
}

void NativeAndroidFullScreenClient::ShowAd() {
  Info("Ads::NativeAdClient: Showing native ad.");
  _nativeAd->Call("show");
}

void NativeAndroidFullScreenClient::StartCountdown() {
  Info("Ads::NativeAdClient: startCountdown.");
  // The client doesn't check isManualCountdown; the call goes to the plugin in either mode.
  _nativeAd->Call("startCountdown");
}

void NativeAndroidFullScreenClient::DestroyAd() { _nativeAd->Call("destroy"); }
bool NativeAndroidFullScreenClient::IsShow() const { return _nativeAd->Call<bool>("isShow"); }

}  // namespace KorvelSDK::Runtime::Ad::NativeAndroid
