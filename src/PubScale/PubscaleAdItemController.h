#pragma once
// PubscaleAdItemController — one PubScale native slot: asks for an ad when it opens (after an optional real
// delay), shows it only while it is the top slot and nothing covers it, refreshes it on a timer after each
// impression, hides under registered covering elements, and may host a more-games tile from the cross-promotion
// cards. With remove-ads it neither asks nor shows, and BuyRemoveAds closes it.
//
//   AddNativeAd()        show when on top and not covered (else hide); nothing with remove-ads
//   UnHideNativeAd()     enable the ad; a new request once the refresh interval has passed since the last
//   HideNativeAd()       disable the ad
//   FetchNativeAd()      a new request (the placeholder shows until the first ad)
//   CheckCover()         a covering rectangle's corner lies inside rectTransformCheckCover
//   RefreshInterval()    timeRefreshNativeAd when above 0, else 15 s
//   DeleteNativeAd() / RemoveNativeAD()   close the slot (as when it is deactivated) / and hide its objects
//   MoreGameClick(), TrackingClickMoreGame(state)
#include <optional>
#include <string>

#include "Analytics/AnalyticID.h"
#include "Foundation/EventCallback.h"
#include "MoreGames/MoregameInfor.h"
#include "Platform/Engine/Component.h"

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vendors::PubScale {
class NativeAdHolder;
struct NativeAd;
struct AdError;
struct AdValue;
}  // namespace Vendors::PubScale

namespace Korvel::Ads {

class PubscaleAdItemController : public Engine::Component {
 public:
  using TypeSizeImgMoreGamePubScale = Korvel::MoreGames::TypeSizeImgMoreGamePubScale;

  static constexpr float kDefaultRefreshSeconds = 15;
  static constexpr float kMoreGameWaitSeconds = 3;

  Engine::Ref<Vendors::PubScale::NativeAdHolder> nativeAd;
  Engine::Ref<Engine::GameObject> objHideByRemoveAd;
  bool isFetchAdOnEnable = true;
  float timeDelayCheckFetchAd = 0;  // real seconds
  float timeRefreshNativeAd = -1;   // seconds; <= 0: 15 s and no refresh timer
  bool isNativeAdCanDisableByOtherObj = false;
  Engine::Ref<Engine::UI::RectTransform> rectTransformCheckCover;
  bool isNativeAdInShowAreaInGame = false;
  float timeLoaded = -20;  // unscaled time of the last request
  float currentTime = 0;   // unscaled time of the last un-hide
  Engine::Ref<Engine::UI::Button> moreGameButton;
  Engine::Ref<Engine::UI::Image> imgPlaceHoldeMoreGame;
  int indexMoreGamePubScale = 0;
  TypeSizeImgMoreGamePubScale typeSizeImgMoreGamePubScale = TypeSizeImgMoreGamePubScale::S728x592;
  std::optional<Korvel::MoreGames::MoreGamePubScale> moreGamePubScale;
  std::string linkStoreMoregame;
  std::string idGameMoreGame = "none";
  bool isLoadingAd = false, isShowAd = false, isHaveAdReal = false, isCanShowAdTemplate = false, isCover = false;
  std::string networkNativeAd;

  void AddNativeAd();
  void UnHideNativeAd();
  void HideNativeAd();
  void FetchNativeAd();
  void DeleteNativeAd();
  void RemoveNativeAD();
  bool CheckCover() const;
  bool CheckTimeLastRequest() const;  // the refresh interval has passed since the last request
  float RefreshInterval() const;
  void MoreGameClick();
  void TrackingClickMoreGame(AnalyticID::MonetizationState state);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool Covered();
  void CloseSlot();
  void OnBuyRemoveAds();
  void StartRefreshTimer();
  Engine::Routine AddAfter(float seconds);
  Engine::Routine RefreshAfter(float seconds);
  Engine::Routine WaitMoreGameCard();
  void HolderLoaded(const Vendors::PubScale::NativeAd& ad);
  void HolderFailed(const Vendors::PubScale::AdError& error);
  void HolderPaid(const Vendors::PubScale::AdValue& value);
  void HolderImpression();
  void HolderClicked();
  void HolderRequest();
  std::string Tag() const;

  Korvel::EventCallback buyRemoveAdsListener_;
  bool subscribedRemoveAds_ = false;
  bool inRemoveAdsPost_ = false;
  bool subscribedHolder_ = false;
  int listeners_[6] = {};
  int moreGameListener_ = 0;
  Engine::Coroutine refresh_;
};

// Marks a covering UI element: its rectangle is registered while it is active.
class ObjectCanDisableNativeAD : public Engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Korvel::Ads
