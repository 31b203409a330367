#pragma once
// AdUtils — an ad request as the plugin's Java request object, built the way the engine's Google Mobile Ads
// plugin builds its own: keywords, its request agent (with "-native-" and the native plugin's version when
// one is given), the request's extras with the engine-plugin markers as the AdMob adapter's network extras,
// and each mediation extra's bundle (from its builder class) as network and custom-event extras of that
// adapter's class when it is not empty.
//
//   GetAdRequestJavaObject(request, nativePluginVersion)   the Java "AdRequest" (built by "AdRequest.Builder")
//   BuildVersionString(nativePluginVersion)                the request agent
#include <memory>
#include <string>

#include "AdRuntime/NativeAndroid/NativeAdTypes.h"
#include "Platform/Vendors/NativeAdPlugin/AndroidJava.h"

namespace KorvelSDK::Runtime::Ad::NativeAndroid {

class AdUtils {
 public:
  // The engine plugin's own values (its agent, its marker extras and the AdMob adapter's class).
  static constexpr const char* kEnginePluginAgent = "thrumbo-desktop-ads-1.0";
  static constexpr const char* kEnginePluginMarkerKey = "is_engine_plugin";
  static constexpr const char* kEnginePluginMarkerValue = "1";
  static constexpr const char* kAdMobAdapterClass = "AdMobAdapter";
  // A mediation extra's builder answers these (Java side).
  static constexpr const char* kBuildExtrasMethod = "buildExtras";
  static constexpr const char* kAdapterClassMethod = "getAdapterClassName";

  static std::shared_ptr<Vendors::NativeAdPlugin::JavaObject> GetAdRequestJavaObject(
      const AdRequest& request, const std::string& nativePluginVersion = "");
  static std::string BuildVersionString(const std::string& nativePluginVersion = "");
};

}  // namespace KorvelSDK::Runtime::Ad::NativeAndroid
