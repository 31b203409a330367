#pragma once
// The SDK ad runtime's settings (KorvelSDK::Runtime::Ad::Settings): the asset "KorvelAdSettings"
// (Resources/KorvelAdSettings.json, authored), read once and shared read-only.
//
//   AdSettings::Load()                 the asset, or null when the store has none (logged once by the store)
//   BaseAdAdapterSettings::IsSupported(type)   every bit of type is in adTypes
//   AdmobSettings::IsSupported(type)   also needs a non-empty id list for the type (banner ids for Banner,
//                                      and useCollapsibleBanner for CollapsibleBanner, ...); Ids() = androidIds
//   AdmobSettings::Keys::Empty()       the first five lists each with one empty id
//
// Keys and ids belong to the deployment: only the asset carries them, nothing logs them.
#include <memory>
#include <string>
#include <vector>

#include "AdRuntime/Types/AdTypes.h"
#include "Platform/Engine/Json.h"

namespace KorvelSDK::Runtime::Ad::Settings {

using Types::AdNetworkType;
using Types::AdPosition;
using Types::AdTypes;

struct BaseAdAdapterSettings {
  virtual ~BaseAdAdapterSettings() = default;
  bool enabled = false;
  AdTypes adTypes = AdTypes::All;
  virtual bool IsSupported(AdTypes adType) const;
};

struct AdmobSettings : BaseAdAdapterSettings {
  struct Keys {
    std::vector<std::string> appOpenIds, bannerIds, interstitialIds, rewardedVideoIds, nativeAdIds, nativeOverlayIds;
    static Keys Empty();
  };
  bool useAdmob = false;
  bool useNativeBanner = false;
  bool useCollapsibleBanner = false;
  AdPosition bannerPosition = AdPosition::Bottom;
  Keys androidIds;
  Keys iOSIds;

  const Keys& Ids() const { return androidIds; }
  bool IsSupported(AdTypes adType) const override;
};

struct LevelPlaySettings : BaseAdAdapterSettings {
  std::string appKeyAndroid;
  std::string appKeyIos;
};

struct AdSettings {
  static constexpr const char* kAssetName = "KorvelAdSettings";

  bool setupManually = false;
  AdNetworkType primaryAdapter = AdNetworkType::Admob;
  std::vector<AdNetworkType> secondaryAdapters;
  AdmobSettings admobSettings;
  LevelPlaySettings levelPlaySettings;

  static std::shared_ptr<const AdSettings> Load();
};

THRUMBO_RECORD(AdmobSettings::Keys, appOpenIds, bannerIds, interstitialIds, rewardedVideoIds, nativeAdIds,
               nativeOverlayIds)
THRUMBO_RECORD(AdmobSettings, enabled, adTypes, useAdmob, useNativeBanner, useCollapsibleBanner, bannerPosition,
               androidIds, iOSIds)
THRUMBO_RECORD(LevelPlaySettings, enabled, adTypes, appKeyAndroid, appKeyIos)
THRUMBO_RECORD(AdSettings, setupManually, primaryAdapter, secondaryAdapters, admobSettings, levelPlaySettings)

}  // namespace KorvelSDK::Runtime::Ad::Settings
