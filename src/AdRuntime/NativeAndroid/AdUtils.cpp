/*
 * Turns an AdRequest into the plugin's Java request by making calls on a Java builder by method
 * name, so the compiler can't catch a misspelt one. Keywords and the agent go in first, then one
 * extras bundle for the AdMob adapter, then a bundle for each mediation extra that has content,
 * and build comes last.
 */
#include "AdRuntime/NativeAndroid/AdUtils.h"

namespace KorvelSDK::Runtime::Ad::NativeAndroid {

using Vendors::NativeAdPlugin::JavaObject;
using Vendors::NativeAdPlugin::StringMap;

std::string AdUtils::BuildVersionString(const std::string& nativePluginVersion) {
  std::string agent = kEnginePluginAgent;
  // "1.2.0" gives "thrumbo-desktop-ads-1.0-native-1.2.0"; without a version the agent stays bare.
  if (!nativePluginVersion.empty()) agent += "-native-" + nativePluginVersion;
  return agent;
}

std::shared_ptr<JavaObject> AdUtils::GetAdRequestJavaObject(const AdRequest& request,
                                                            const std::string& nativePluginVersion) {
  JavaObject builder("AdRequest.Builder");
  for (const std::string& keyword : request.Keywords) builder.Call("addKeyword", {keyword});
  builder.Call("setRequestAgent", {BuildVersionString(nativePluginVersion)});

  auto extras = std::make_shared<JavaObject>("android.os.Bundle");
  for (const auto& [key, value] : request.Extras) extras->Call("putString", {key, value});
  // Written after the request's own extras, so the marker wins if a request uses the same key.
  extras->Call("putString", {std::string(kEnginePluginMarkerKey), std::string(kEnginePluginMarkerValue)});
  builder.Call("addNetworkExtrasBundle", {std::string(kAdMobAdapterClass), extras});

  for (const MediationExtra& mediation : request.MediationExtras) {
    JavaObject extraBuilder(mediation.AndroidMediationExtraBuilderClassName);
    StringMap map(mediation.Extras.begin(), mediation.Extras.end());
    auto bundle = extraBuilder.Call<std::shared_ptr<JavaObject>>(kBuildExtrasMethod, {map});
    // The null check must come first, as size is called on the bundle itself.
    if (!bundle || bundle->Call<int>("size") == 0) continue;
    const std::string adapter = extraBuilder.Call<std::string>(kAdapterClassMethod);
    builder.Call("addNetworkExtrasBundle", {adapter, bundle});
    builder.Call("addCustomEventExtrasBundle", {adapter, bundle});
  }
  return builder.Call<std::shared_ptr<JavaObject>>("build");
}

}  // namespace KorvelSDK::Runtime::Ad::NativeAndroid
