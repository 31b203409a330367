#pragma once
// ScriptedAdsManager — an ad manager over the scripted ad network stand-in: the desktop's mediation
// manager until the real networks' managers arrive, and the manager the ad rules are tested with.
//
//   network                     the network it drives; script it (fill, fail, delay, pay, reward)
//   mediation                   reported with every ad step (none on the desktop)
//   Init()                      the base Init, then the network's start; once it is up, a first
//                               interstitial and rewarded load
//
// Shows follow the mediation manager's rules: an interstitial shows when one is ready (and, when asked
// with the interval, the interval has passed), else answers closed(false) and loads; a rewarded request
// with nothing ready answers false, loads, and posts the toast "Video Ads are unavailable at the moment".
// One interstitial and one rewarded ad at a time: a request while one is up answers false at once.
#include "Ads/AdsManager.h"
#include "Platform/Vendors/AdNetwork/ScriptedNetwork.h"

namespace Korvel::Ads {

class ScriptedAdsManager : public AdsManager {
 public:
  static constexpr const char* kRewardUnavailable = "Video Ads are unavailable at the moment";

  Vendors::AdNetwork::ScriptedNetwork network;
  AdMediation mediation = AdMediation::none;

  void Init() override;
  void LoadBannerAdInit(BannerPosition position, bool isRenew) override;
  void ShowAdsBanner(BannerPosition position, LocationTracking bannerPlaceID,
                     const TrackingParams& addingTracking) override;
  void HideAdsBanner() override;
  void ShowAdsInterstitial(AdCallback callback, AdCallback displayedCallBack, LocationTracking interPlaceID,
                           const TrackingParams& addingTracking, bool showWithInterval) override;
  bool IsInterAdReady(bool withInterval) const override;
  void LoadInterstitialInit() override;
  bool IsRewardAdReady() const override;
  void LoadRewardAdInit() override;
  void ShowAdsReward(AdCallback callback, AdCallback displayedCallBack, ButtonName buttonName) override;

  void Awake() override;

 private:
  void OnLoaded(Vendors::AdNetwork::AdFormat format);
  void OnLoadFailed(Vendors::AdNetwork::AdFormat format);
  void OnDisplayed(Vendors::AdNetwork::AdFormat format);
  void OnShowFailed(Vendors::AdNetwork::AdFormat format);
  void OnClicked(Vendors::AdNetwork::AdFormat format);
  void OnClosed(Vendors::AdNetwork::AdFormat format);
  void OnPaid(Vendors::AdNetwork::AdFormat format, const Vendors::AdNetwork::PaidValue& paid);
};

}  // namespace Korvel::Ads
