#pragma once
// IronScrManager — the ad manager for IronSource LevelPlay, the facade's usual primary (adsManager): its
// banner, interstitial and rewarded ad, one ad object each for fixed unit ids.
//
// Init (from the facade, once the remote configuration is in): with the settings' irsAppKey, the unit ids
// are the first id of the first group of irsBannerID, irsMRECBannerID, irsInterstitialID and irsRewardedID
// (a format without one is logged and never loads); the analytics app-instance id is awaited up to 10 real seconds and
// becomes the user id (empty when it never came); the consent the player gave is passed on; then LevelPlay
// and its ad-quality companion start with the key. No settings or no key: logged, nothing starts, every
// readiness query is false and every show closes false.
//
// Unlike the AdMob manager it sets interstitialAdShowing and rewardAdShowing while an ad is up. A rewarded
// request with nothing ready closes false and posts the toast "Video Ads are unavailable at the moment".
// Interstitials load only at levels the facade's CanShowInter allows. Each impression becomes the
// impression and revenue reports of the analytics facade (type Mediation, mediation ironSource, USD).
//
// Consent: the start-up consent step's decision reaches LevelPlay before it starts when already taken, and
// as it comes when taken later.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Ads/AdsManager.h"
#include "FirebaseServices/RemoteRecords.h"
#include "Platform/Vendors/LevelPlay/LevelPlay.h"

namespace Korvel::Ads {

class IronScrManager : public AdsManager {
 public:
  static constexpr const char* kRewardUnavailable = "Video Ads are unavailable at the moment";
  static constexpr double kUserIdWaitSeconds = 10;
  static constexpr float kBannerHeight = 136;

  bool useAdaptiveBanner = false;
  // From the settings asset only: a format without an id is logged and never loads.
  std::string bannerAdUnitId;
  std::string bannerMRECAdUnitId;  // carried, no MREC banner is made
  std::string interstitialAdUnitId;
  std::string rewardAdUnitId;
  std::unique_ptr<Vendors::LevelPlay::LevelPlayBannerAd> bannerAd;
  std::unique_ptr<Vendors::LevelPlay::LevelPlayInterstitialAd> interstitialAd;
  std::unique_ptr<Vendors::LevelPlay::LevelPlayRewardedAd> rewardedAd;
  Korvel::FirebaseService::BannerConfig bannerConfig;

  void Init() override;
  void LoadBannerAdInit(BannerPosition position, bool isRenew) override;
  void ShowAdsBanner(BannerPosition position, LocationTracking location, const TrackingParams& addingTracking) override;
  void HideAdsBanner() override;
  void LoadInterstitialInit() override;
  bool IsInterAdReady(bool withInterval) const override;
  void ShowAdsInterstitial(AdCallback callback, AdCallback displayedCallback, LocationTracking interPlaceID,
                           const TrackingParams& addingTracking, bool showWithInterval) override;
  bool IsRewardAdReady() const override;
  void LoadRewardAdInit() override;
  void ShowAdsReward(AdCallback callback, AdCallback displayedCallBack, ButtonName buttonName) override;

  // The format an impression's ad-format text stands for.
  static AdFormatTracking ImpressionFormat(const std::string& adFormat);

  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  Engine::Routine InitWithUserId();
  Engine::Routine BannerSequence();
  void OnInitSuccess();
  void CreateBanner();
  void OnImpression(const Vendors::LevelPlay::ImpressionData& data);

  int initSuccessId_ = 0, initFailedId_ = 0, impressionId_ = 0;
  bool initStarted_ = false;  // this manager set the consent handler
};

}  // namespace Korvel::Ads
