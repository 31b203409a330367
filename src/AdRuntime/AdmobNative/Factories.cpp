/*
 * Bridges the API's client interfaces to the Android plugin objects, with plugin-free clients for
 * the editor. An Android client is empty until its Create call makes the plugin object and
 * subscribes to it; from then on calls go down to the plugin and its events come back through the
 * client's own. Before that, loads and shows are ignored and queries answer false, empty or null.
 * Listeners belong on a client before LoadAd, since an editor load fails before that call returns.
 */
#include "AdRuntime/AdmobNative/Factories.h"

#include <atomic>

#include "AdRuntime/NativeAndroid/NativeAndroidClients.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Screen.h"

namespace KorvelSDK::Runtime::Ad::AdmobNative::Factories {
namespace {

using namespace Common;
using NativeAndroid::AdErrorClientEventArgs;
using NativeAndroid::NativeAndroidBannerClient;
using NativeAndroid::NativeAndroidFullScreenClient;

class MobileAdsClient : public IMobileAdsClient {
 public:
  // The callback runs on the caller's thread before Initialize returns. An empty one is skipped,
  // since calling an empty std::function throws.
  void Initialize(std::function<void(const InitializationStatusClient&)> done) override {
    if (done) done(InitializationStatusClient{});  // the plugin needs no start of its own
  }
  void DisableMediationInitialization() override {}
  void SetApplicationVolume(float volume) override { volume_ = volume; }
  void SetApplicationMuted(bool muted) override { muted_ = muted; }
  void SetiOSAppPauseOnBackground(bool) override {}
  void DisableSDKCrashReporting() override {}
  float GetDeviceScale() override { return 1; }
  int GetDeviceSafeWidth() override { return Engine::Screen::width(); }

 private:
  std::atomic<float> volume_{1};
  std::atomic<bool> muted_{false};
};

// Hooks one plugin client's events to the API client's.
template <class Plugin>
void Forward(Plugin& plugin, INativeAdClient& api, std::shared_ptr<std::atomic<bool>> loaded) {
  // The flag is set before the event goes out, so a listener that asks IsAdAvailable from its
  // handler can already see the load. The client is held by reference, so it must outlive the
  // plugin's last event.
  plugin.OnAdLoaded.Add([&api, loaded] {
    *loaded = true;
    api.OnAdLoaded.Invoke();
  });
  plugin.OnAdFailedToLoad.Add([&api](const AdErrorClientEventArgs&) {
    api.OnAdFailedToLoad.Invoke({0, "load failed"});
  });
  plugin.OnAdFailedToShow.Add([&api](const AdErrorClientEventArgs&) {
    api.OnAdFailedToPresentFullScreenContent.Invoke({0, "show failed"});
  });
  plugin.OnAdClosed.Add([&api] { api.OnAdDidDismissFullScreenContent.Invoke(); });
  plugin.OnAdClicked.Add([&api] { api.OnAdClicked.Invoke(); });
  plugin.OnPaidEvent.Add([&api](const NativeAndroid::AdValue& v) { api.OnPaidEvent.Invoke(v); });
}

// What both kinds of client do alike on their plugin object.
template <class Interface, class Plugin>
class AndroidClient : public Interface {
 public:
  bool IsAdAvailable(const std::string& adUnitId) override {
    // The null test guards the AdUnitId call. A finished load counts only for the unit the plugin
    // reports; asking about another id gives false.
    return plugin_ && *loaded_ && plugin_->AdUnitId() == adUnitId;
  }
  void LoadAd(const std::string& adUnitId, const AdRequest& request) override {
    if (plugin_) plugin_->LoadAd(adUnitId, request);
  }
  void Show() override {
    if (plugin_) plugin_->ShowAd();
  }
  std::string GetAdUnitID() override { return plugin_ ? plugin_->AdUnitId() : std::string(); }
  std::shared_ptr<ResponseInfoClient> GetResponseInfoClient() override {
    return plugin_ ? std::make_shared<ResponseInfoClient>(ResponseInfoClient{"", "AdMobAdapter"}) : nullptr;
  }

 protected:
  // The plugin object stays held after DestroyAd, so an explicit destroy followed by the
  // destructor calls DestroyAd twice on the same object.
  void Destroy() {
    if (plugin_) plugin_->DestroyAd();
  }
  std::unique_ptr<Plugin> plugin_;
  // Atomic because the plugin's thread may set it while another thread asks IsAdAvailable.
  std::shared_ptr<std::atomic<bool>> loaded_ = std::make_shared<std::atomic<bool>>(false);
};

class AndroidBannerClient : public AndroidClient<INativeBannerClient, NativeAndroidBannerClient> {
 public:
  ~AndroidBannerClient() override { Destroy(); }  // no callbacks into a gone client
  void CreateNativeBanner() override {
    plugin_ = std::make_unique<NativeAndroidBannerClient>("", "bottom", 150, false, NativeTemplateId::BannerFull, -1);
    Forward(*plugin_, *this, loaded_);
    // A banner reports being shown as an impression. The full-screen client reports it as content
    // opened and takes impressions from a separate plugin event.
    plugin_->OnAdShowed.Add([this] { OnAdDidRecordImpression.Invoke(); });
  }
  void DestroyNativeBanner() override { Destroy(); }
};

class AndroidFullClient : public AndroidClient<INativeFullClient, NativeAndroidFullScreenClient> {
 public:
  // The destructor body runs while plugin_ and the inherited events still exist, so an event
  // raised during DestroyAd still finds them.
  ~AndroidFullClient() override { Destroy(); }
  void CreateNativeFull() override {
    plugin_ =
        std::make_unique<NativeAndroidFullScreenClient>("", false, "top_left", 5, NativeTemplateId::FullScreenAuto);
    Forward(*plugin_, *this, loaded_);
    plugin_->OnAdShowed.Add([this] { OnAdDidPresentFullScreenContent.Invoke(); });
    plugin_->OnAdImpression.Add([this] { OnAdDidRecordImpression.Invoke(); });
  }
  void DestroyNativeFull() override { Destroy(); }
};

// The desktop editor has no plugin: nothing ever loads.
template <class Base>
class EditorClient : public Base {
 public:
  bool IsAdAvailable(const std::string&) override { return false; }
  void LoadAd(const std::string& adUnitId, const AdRequest&) override {
    // Stored before the failure is raised, so a listener can read the unit through GetAdUnitID.
    unit_ = adUnitId;
    Engine::Log::Info("Native ads are not served in the editor: " + adUnitId);
    this->OnAdFailedToLoad.Invoke({0, "Native ads are not served in the editor"});
  }
  void Show() override {}
  std::string GetAdUnitID() override { return unit_; }
  std::shared_ptr<ResponseInfoClient> GetResponseInfoClient() override { return nullptr; }

 private:
  std::string unit_;
};

class EditorBannerClient : public EditorClient<INativeBannerClient> {
 public:
  void CreateNativeBanner() override {}
  void DestroyNativeBanner() override {}
};

class EditorFullClient : public EditorClient<INativeFullClient> {
 public:
  void CreateNativeFull() override {}
  void DestroyNativeFull() override {}
};

template <class Banner, class Full>
class Factory : public IClientFactory {
 public:
  std::shared_ptr<INativeFullClient> BuildNativeFullClient() override { return std::make_shared<Full>(); }
  std::shared_ptr<INativeBannerClient> BuildNativeBannerClient() override { return std::make_shared<Banner>(); }
  // Each call makes a new object with default settings; a caller that wants one shared state must
  // keep the result.
  std::shared_ptr<IMobileAdsClient> MobileAdsInstance() override { return std::make_shared<MobileAdsClient>(); }
};

}  // namespace

std::shared_ptr<IClientFactory> MakeAndroidClientFactory() {
  return std::make_shared<Factory<AndroidBannerClient, AndroidFullClient>>();
}

std::shared_ptr<IClientFactory> MakeEditorClientFactory() {
  return std::make_shared<Factory<EditorBannerClient, EditorFullClient>>();
}

}  // namespace KorvelSDK::Runtime::Ad::AdmobNative::Factories
