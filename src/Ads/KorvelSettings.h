#pragma once
// KorvelSettings — the app settings asset: target store, service switches, attribution provider, and the
// ad network keys and ad unit id groups. Authored data ("Resources/KorvelSettings.json"); nothing in the
// program writes it.
//
//   KorvelSettings::GetSettingName()   "KorvelSettings", the asset name of this build
//   KorvelSettings::LoadInstance()     remembers that name in KorvelSettingsFile and loads the asset; null
//                                      when the store has none (the store logs it once). Loaded once and
//                                      shared, read-only, for the whole process
//   GetBuildVersion()                  buildVersion
//
// Readers outside the ad facade take the record from API::GetKorvelSettings(). Members the JSON leaves
// out keep the defaults below. Keys, tokens and unit ids belong to the deployment: only the asset
// carries them, and nothing logs them.
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Json.h"

#define KORVEL_STORE_VALUES(X) X(None, 0) X(GooglePlay, 1) X(AppleAppstore, 2) X(AmazonAppstore, 3)
THRUMBO_ENUM(Store, int, KORVEL_STORE_VALUES)

#define KORVEL_MMP_TYPE_VALUES(X) X(None, 0) X(Appsflyer, 1) X(Adjust, 2) X(Singular, 3)
THRUMBO_ENUM(MMPType, int, KORVEL_MMP_TYPE_VALUES)

#define KORVEL_MEDIATION_TYPE_VALUES(X) X(None, 0) X(Admob, 1) X(Applovin, 2) X(IronSource, 3)
THRUMBO_ENUM(MediationType, int, KORVEL_MEDIATION_TYPE_VALUES)

// Which app-open ad a unit-id group serves: the first of a run (the splash) or the later ones.
#define KORVEL_APP_OPEN_PLACEMENT_VALUES(X) X(app_open_ads, 0) X(app_open_resume, 1)
THRUMBO_ENUM(AppOpenPlacement, int, KORVEL_APP_OPEN_PLACEMENT_VALUES)

// Which interstitial a unit-id group serves: the first of a run or the later ones.
#define KORVEL_AD_PLACE_VALUES(X) X(start_game, 0) X(in_game, 1)
THRUMBO_ENUM(AdPlace, int, KORVEL_AD_PLACE_VALUES)

struct AdsIdsGroup {
  AppOpenPlacement placement = AppOpenPlacement::app_open_ads;
  std::vector<std::string> adsIds;
};
THRUMBO_RECORD(AdsIdsGroup, placement, adsIds)

struct AdsInterIdsGroup {
  AdPlace placement = AdPlace::in_game;
  std::vector<std::string> adsIds;
};
THRUMBO_RECORD(AdsInterIdsGroup, placement, adsIds)

class KorvelSettings {
 public:
  static constexpr const char* kAndroidSettingName = "KorvelSettings";
  static constexpr const char* kAmazonSettingName = "KorvelSettingsAmazon";  // other stores' builds
  static constexpr const char* kIosSettingName = "KorvelSettingsIOS";

  // The asset name LoadInstance last used (process-wide).
  static inline std::string KorvelSettingsFile = kAndroidSettingName;

  static std::string GetSettingName();
  static std::shared_ptr<const KorvelSettings> LoadInstance();

  const std::string& GetBuildVersion() const { return buildVersion; }

  std::string buildVersion;
  bool activeSyncFeatureButton = true;
  Store store = Store::None;
  bool useGGReview = false;
  bool useFirebase = true;
  bool useFirebaseMessaging = true;
  bool useIAP = true;
  bool useSpine = false;
  bool useLocalNotification = false;

  MMPType mmpType = MMPType::None;
  std::string adjustAppToken;
  std::string afDevKey;
  std::string afAppID;
  std::string singularAPIKey;
  std::string singularAPISecret;

  MediationType mediationType = MediationType::None;
  std::string irsAppKey;
  std::vector<AdsInterIdsGroup> irsBannerID;
  std::vector<AdsInterIdsGroup> irsMRECBannerID;
  std::vector<AdsInterIdsGroup> irsInterstitialID;
  std::vector<AdsInterIdsGroup> irsRewardedID;

  std::string applovinSDKKey;
  std::string applovinBannerID;
  std::string applovinInterstitialID;
  std::string applovinRewardVideoID;

  bool mixAdmobAndMediation = false;
  bool useAdmobAd = true;
  std::string admobAppID;
  bool useAdmobAppOpen = false;
  std::vector<AdsIdsGroup> admobAppOpenID;
  bool useAdmobCollapsibleBanner = false;
  std::vector<std::string> admobCollapsibleBannerID;
  bool useAdmobNativeAds = false;
  std::vector<std::string> admobNativeID;
  std::vector<std::string> admobBannerID;
  std::vector<AdsInterIdsGroup> admobInterstitialID;
  std::vector<std::string> admobRewardVideoID;

  bool usePubscaleAd = false;
  std::string pubscaleAppId;
  bool pubscaleUseTestAds = false;
  std::string pubscaleNativeId;

  bool useOdeeoAudioAd = false;
  std::string odeeoAppKey;
  bool useAudioMobAds = false;
  bool useAdverty = false;
  std::string advertyApiKey;
};

THRUMBO_RECORD(KorvelSettings, buildVersion, activeSyncFeatureButton, store, useGGReview, useFirebase,
               useFirebaseMessaging, useIAP, useSpine, useLocalNotification, mmpType, adjustAppToken, afDevKey, afAppID,
               singularAPIKey, singularAPISecret, mediationType, irsAppKey, irsBannerID, irsMRECBannerID,
               irsInterstitialID, irsRewardedID, applovinSDKKey, applovinBannerID, applovinInterstitialID,
               applovinRewardVideoID, mixAdmobAndMediation, useAdmobAd, admobAppID, useAdmobAppOpen, admobAppOpenID,
               useAdmobCollapsibleBanner, admobCollapsibleBannerID, useAdmobNativeAds, admobNativeID, admobBannerID,
               admobInterstitialID, admobRewardVideoID, usePubscaleAd, pubscaleAppId, pubscaleUseTestAds,
               pubscaleNativeId, useOdeeoAudioAd, odeeoAppKey, useAudioMobAds, useAdverty, advertyApiKey)
