/*
 * Runs one native ad slot from opening to closing. OnEnable puts the slot on the manager's stack
 * and asks for an ad; AddNativeAd, the refresh timer, Update and the manager's pop all lead to
 * UnHideNativeAd, which decides between a new request, the ad already loaded, and no ad. The
 * holder's events answer the request by setting isLoadingAd and isHaveAdReal, which the next
 * un-hide reads. CloseSlot is the shared way out for disabling, deletion and the remove-ads
 * purchase. The more-games tile runs beside this with its own wait, and ObjectCanDisableNativeAD
 * feeds the covering list that CheckCover walks.
 */
#include "PubScale/PubscaleAdItemController.h"

#include <algorithm>

#include "Ads/API.h"
#include "Analytics/TrackingManagerCustom.h"
#include "Foundation/EventDispatcher.h"
#include "GameData/GameData.h"
#include "MoreGames/MoreGameInPubScale.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Texture.h"
#include "Platform/Vendors/PubScale/PubScale.h"
#include "PubScale/PubScaleNativeAdManager.h"

namespace Korvel::Ads {
namespace {

using Korvel::MoreGames::MoreGameInPubScale;

// The ad facade decides when it exists; GameData is the fallback, and with neither the answer is
// false, so ads are allowed.
bool RemoveAds() {
  if (API::IsInstanceValid()) return API::Instance()->IsRemoveAds();
  return GameData::IsInstanceValid() && GameData::Instance()->RemoveAds();
}

PubScaleNativeAdManager* Manager() { return PubScaleNativeAdManager::Instance(); }

float Now() { return static_cast<float>(Engine::Time::unscaledTime()); }

// A rectangle's containment with either sign of size: the lower and left edges count, the upper and right
// do not (mirrored for a negative size).
bool Contains(const Engine::Rect& r, Engine::Vec2 p) {
  // With x = 10 and width = -4, xMax() is 6: p.x = 10 counts and p.x = 6 does not.
  const bool x = r.width >= 0 ? (p.x >= r.x && p.x < r.xMax()) : (p.x <= r.x && p.x > r.xMax());
  const bool y = r.height >= 0 ? (p.y >= r.y && p.y < r.yMax()) : (p.y <= r.y && p.y > r.yMax());
  return x && y;
}

// Corners 0 and 2 are taken as opposite ones: (2, 3) and (6, 8) give x 2, y 3, width 4, height 5.
// A flipped element gives a negative size, which Contains accepts.
Engine::Rect WorldRect(const Engine::UI::RectTransform& rt) {
  Engine::Vec2 corners[4];
  rt.GetWorldCorners(corners);
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

}  // namespace

std::string PubscaleAdItemController::Tag() const { return nativeAd ? nativeAd->tag : std::string("none"); }

float PubscaleAdItemController::RefreshInterval() const {
  return timeRefreshNativeAd > 0 ? timeRefreshNativeAd : kDefaultRefreshSeconds;
}

// timeLoaded starts at -20, so with the default 15 s the first check passes even at time 0 (0 + 20
// >= 15).
bool PubscaleAdItemController::CheckTimeLastRequest() const { return Now() - timeLoaded >= RefreshInterval(); }

// ---- life ----

// The holder's events are heard from creation: an answer to the request made when the slot opens may come
// before the slot's first frame.
void PubscaleAdItemController::Awake() {
  if (!nativeAd || subscribedHolder_) return;
  subscribedHolder_ = true;
  Vendors::PubScale::NativeAdHolder* h = nativeAd.get();
  // Each index here must match the one OnDestroy removes; the lambdas hold this, so they must not
  // outlive the slot.
  listeners_[0] = h->OnAdPaid.AddListener([this](const Vendors::PubScale::AdValue& v) { HolderPaid(v); });
  listeners_[1] = h->OnAdImpression.AddListener([this] { HolderImpression(); });
  listeners_[2] = h->OnAdClicked.AddListener([this] { HolderClicked(); });
  listeners_[3] = h->OnAdLoaded.AddListener([this](const Vendors::PubScale::NativeAd& ad) { HolderLoaded(ad); });
  listeners_[4] = h->OnAdFailed.AddListener([this](const Vendors::PubScale::AdError& e) { HolderFailed(e); });
  listeners_[5] = h->OnAdRequest.AddListener([this] { HolderRequest(); });
}

void PubscaleAdItemController::OnEnable() {
  if (!subscribedRemoveAds_) {
    buyRemoveAdsListener_ = Korvel::EventCallback(this, &PubscaleAdItemController::OnBuyRemoveAds);
    EventDispatcher::RegisterListener(EventID::BuyRemoveAds, buyRemoveAdsListener_);
    subscribedRemoveAds_ = true;
  }
  if (nativeAd) {
    nativeAd->DisableAd(true);
    if (nativeAd->adDisplay) nativeAd->adDisplay->SetActive(false);
  }
  isShowAd = false;
  // The push comes before AddNativeAd, because CheckLastNativeAd lets a slot show when it is on
  // top. It also hides the slot that was on top until now.
  if (PubScaleNativeAdManager* manager = Manager()) manager->PushNaviteAD(this);
  if (isFetchAdOnEnable) {
    if (timeDelayCheckFetchAd <= 0) {
      AddNativeAd();
    } else {
      StartCoroutine(AddAfter(timeDelayCheckFetchAd));
    }
  }
  if (RemoveAds() && objHideByRemoveAd) objHideByRemoveAd->SetActive(false);
}

void PubscaleAdItemController::Start() {
  if (!moreGameButton) return;
  moreGameListener_ = moreGameButton->onClick.AddListener([this] { MoreGameClick(); });
  if (imgPlaceHoldeMoreGame) StartCoroutine(WaitMoreGameCard());
}

void PubscaleAdItemController::OnDisable() { CloseSlot(); }

void PubscaleAdItemController::OnDestroy() {
  if (nativeAd && subscribedHolder_) {
    Vendors::PubScale::NativeAdHolder* h = nativeAd.get();
    h->OnAdPaid.RemoveListener(listeners_[0]);
    h->OnAdImpression.RemoveListener(listeners_[1]);
    h->OnAdClicked.RemoveListener(listeners_[2]);
    h->OnAdLoaded.RemoveListener(listeners_[3]);
    h->OnAdFailed.RemoveListener(listeners_[4]);
    h->OnAdRequest.RemoveListener(listeners_[5]);
  }
  if (moreGameButton && moreGameListener_) moreGameButton->onClick.RemoveListener(moreGameListener_);
}

void PubscaleAdItemController::CloseSlot() {
  // The bus forbids leaving a post's listener list while it is being called: during BuyRemoveAds the
  // subscription stays until the slot is next disabled (a second post finds the slot closed already).
  if (subscribedRemoveAds_ && !inRemoveAdsPost_) {
    EventDispatcher::RemoveListener(EventID::BuyRemoveAds, buyRemoveAdsListener_);
    subscribedRemoveAds_ = false;
  }
  // This slot hides before it is popped, because PopNativeAd un-hides the next slot at once. A
  // second close finds no entry to erase.
  HideNativeAd();
  if (PubScaleNativeAdManager::IsInstanceValid()) PubScaleNativeAdManager::Instance()->PopNativeAd(this);
  isShowAd = false;
}

void PubscaleAdItemController::OnBuyRemoveAds() {
  if (!nativeAd) return;
  // The flag stays up until after SetActive, since switching that object off may disable this slot
  // and bring OnDisable back into CloseSlot during the same post.
  inRemoveAdsPost_ = true;
  CloseSlot();
  if (objHideByRemoveAd) objHideByRemoveAd->SetActive(false);
  inRemoveAdsPost_ = false;
}

void PubscaleAdItemController::DeleteNativeAd() { CloseSlot(); }

void PubscaleAdItemController::RemoveNativeAD() {
  CloseSlot();
  if (objHideByRemoveAd) objHideByRemoveAd->SetActive(false);
}

Engine::Routine PubscaleAdItemController::AddAfter(float seconds) {
  co_await Engine::WaitForSecondsRealtime{seconds};
  AddNativeAd();
}

// ---- showing ----

bool PubscaleAdItemController::Covered() {
  if (!isNativeAdCanDisableByOtherObj) return false;
  PubScaleNativeAdManager* manager = PubScaleNativeAdManager::IsInstanceValid() ? Manager() : nullptr;
  if (!manager || manager->listUICanDisableNativeAd.empty()) return false;
  return CheckCover();
}

void PubscaleAdItemController::AddNativeAd() {
  if (RemoveAds()) return;
  bool covered = false;
  if (isNativeAdCanDisableByOtherObj) {
    PubScaleNativeAdManager* manager = PubScaleNativeAdManager::IsInstanceValid() ? Manager() : nullptr;
    if (manager && !manager->listUICanDisableNativeAd.empty()) {
      covered = CheckCover();
      Engine::Log::Info(Engine::Log::Format("PubScalse: cover {0}", covered));
    }
  }
  PubScaleNativeAdManager* manager = Manager();
  const bool onTop = !manager || manager->CheckLastNativeAd(this);
  if (!onTop || covered) {
    // Marks the slot so that Update brings the ad back when the cover leaves. A slot refused for
    // not being on top needs no mark, as PopNativeAd un-hides it when its turn comes.
    if (covered) isCover = true;
    Engine::Log::Info("PubScale: Add Not Show : " + Tag());
    HideNativeAd();
    return;
  }
  UnHideNativeAd();
}

void PubscaleAdItemController::UnHideNativeAd() {
  // The conditions are tested again here, because callers such as the refresh timer and
  // PopNativeAd do not check them first.
  if (!nativeAd || RemoveAds() || Covered()) return;
  if (PubScaleNativeAdManager* manager = Manager(); manager && !manager->CheckLastNativeAd(this)) return;
  nativeAd->DisableAd(false);
  // Set even when no ad is ready yet: it says the slot may show, and Update needs it to notice a
  // cover.
  isShowAd = true;
  currentTime = Now();
  // With the default 15 s and a request at 100 s, an un-hide at 110 s reuses the loaded ad and one
  // at 115 s asks again, unless a request is still open.
  if (CheckTimeLastRequest() && !isLoadingAd) {
    FetchNativeAd();
  } else if (isHaveAdReal) {
    Engine::Log::Info(Engine::Log::Format("PubScale: Request Old : {0} {1}", Tag(), nativeAd->refreshDelay));
  } else {
    Engine::Log::Info(Engine::Log::Format("PubScale: No Ad, disable:{0} {1}", isHaveAdReal, isLoadingAd));
    nativeAd->DisableAd(true);
  }
}

void PubscaleAdItemController::FetchNativeAd() {
  if (!nativeAd) return;
  Engine::Log::Info(Engine::Log::Format("PubScale: Request New : {0} {1}", Tag(), nativeAd->refreshDelay));
  // The time counts from the request, not the answer, so a failed request also waits out the
  // interval. The flags are set before FetchAd so that an answer arriving during the call is not
  // overwritten.
  timeLoaded = Now();
  isLoadingAd = true;
  isHaveAdReal = false;
  nativeAd->FetchAd();
  if (!isCanShowAdTemplate) {
    if (nativeAd->adDisplay) nativeAd->adDisplay->SetActive(false);
    if (nativeAd->placeholder) nativeAd->placeholder->SetActive(true);
  }
}

void PubscaleAdItemController::HideNativeAd() {
  Engine::Log::Info("PubScale: HideAd:" + Tag());
  // The request time and loading flags stay untouched: an open request goes on, and its ad can
  // serve a later un-hide.
  if (nativeAd) nativeAd->DisableAd(true);
  isShowAd = false;
}

// A covering element hides the ad while its corner lies in the slot; the ad comes back once nothing covers
// it, also when the last covering element has just gone (the list is then empty).
void PubscaleAdItemController::Update() {
  if (!isNativeAdCanDisableByOtherObj) return;
  const bool covered = Covered();
  // isCover tells a slot hidden by a cover from one hidden by the stack; without it the second
  // branch would try to un-hide slots that lie below the top every frame.
  if (covered && isShowAd && !isCover) {
    isCover = true;
    HideNativeAd();
  } else if (!covered && !isShowAd && isCover) {
    isCover = false;
    UnHideNativeAd();
  }
}

bool PubscaleAdItemController::CheckCover() const {
  if (!rectTransformCheckCover || !PubScaleNativeAdManager::IsInstanceValid()) return false;
  const Engine::Rect slot = WorldRect(*rectTransformCheckCover);
  for (const auto& cover : PubScaleNativeAdManager::Instance()->listUICanDisableNativeAd) {
    // Entries of destroyed elements stay in the list until the manager next prunes it.
    if (!cover) continue;
    Engine::Vec2 corners[4];
    cover->GetWorldCorners(corners);
    for (const Engine::Vec2& corner : corners)
      if (Contains(slot, corner)) return true;
  }
  return false;
}

// ---- refresh and the holder's events ----

void PubscaleAdItemController::StartRefreshTimer() {
  // One timer at a time: with a 30 s refresh, impressions at 0 s and 2 s lead to a single un-hide
  // at 32 s.
  if (refresh_) StopCoroutine(refresh_);
  refresh_ = StartCoroutine(RefreshAfter(timeRefreshNativeAd));
}

Engine::Routine PubscaleAdItemController::RefreshAfter(float seconds) {
  co_await Engine::WaitForSecondsRealtime{seconds};
  UnHideNativeAd();
}

void PubscaleAdItemController::HolderImpression() {
  Engine::Log::Info("PubScale Event: Impression");
  if (timeRefreshNativeAd <= 0) return;
  Engine::Log::Info("PubScaleSDK: Start refresh:" + Tag());
  StartRefreshTimer();
}

void PubscaleAdItemController::HolderLoaded(const Vendors::PubScale::NativeAd& ad) {
  Engine::Log::Info("PubScale Event: Loaded");
  isCanShowAdTemplate = true;
  isHaveAdReal = true;
  isLoadingAd = false;
  // Kept for HolderPaid, whose revenue reports name the network; an empty name becomes None.
  networkNativeAd = ad.GetResponseInfo().GetMediationAdapterClassName();
  if (networkNativeAd.empty()) networkNativeAd = "None";
}

void PubscaleAdItemController::HolderFailed(const Vendors::PubScale::AdError& error) {
  Engine::Log::Info("PubScale Event: LoadFailed");
  Engine::Log::Info("PubScale: " + error.GetMessage());
  isHaveAdReal = false;
  isLoadingAd = false;
}

void PubscaleAdItemController::HolderRequest() { Engine::Log::Info("PubScale Event: AdRequest"); }

void PubscaleAdItemController::HolderClicked() {
  Engine::Log::Info("PubScale Event: Click");
  TrackingManagerCustom::TrackingAd(TrackingManagerCustom::AdFormatTracking::native,
                                    TrackingManagerCustom::AdState::Click, TrackingManagerCustom::AdMediation::admob, 0,
                                    "None", AnalyticID::GameModeName::none, TrackingManagerCustom::ButtonName::None);
}

void PubscaleAdItemController::HolderPaid(const Vendors::PubScale::AdValue& value) {
  Engine::Log::Info("PubScale Event: Paid");
  using T = TrackingManagerCustom;
  // Value is in millionths of the currency unit: 2500 becomes 0.0025. The same revenue goes to all
  // three reports below.
  const double revenue = static_cast<double>(value.Value) / 1000000.0;
  T::TrackingAdImpresstionCostCenter(T::AdImpressionCostCenterType::Admob, T::AdMediation::pubscale,
                                     T::AdFormatTracking::native, networkNativeAd, value.CurrencyCode, revenue);
  T::TrackingAdRevenueCostcenter(T::AdMediation::admob, T::AdFormatTracking::native, revenue, networkNativeAd,
                                 value.CurrencyCode, AnalyticID::GameModeName::none);
  T::TrackingAdRevenueMMP(T::AdMediation::admob, T::AdFormatTracking::native, revenue, networkNativeAd,
                          value.CurrencyCode, "");
}

// ---- more-games tile ----

Engine::Routine PubscaleAdItemController::WaitMoreGameCard() {
  // Unscaled time keeps the limit real while the game is paused: started at 12 s, the wait ends by
  // about 15 s.
  const double until = Engine::Time::unscaledTime() + kMoreGameWaitSeconds;
  const int index = indexMoreGamePubScale;
  const TypeSizeImgMoreGamePubScale size = typeSizeImgMoreGamePubScale;
  auto card = [index, size]() -> const Korvel::MoreGames::MoreGamePubScale* {
    MoreGameInPubScale* cards = MoreGameInPubScale::IsInstanceValid() ? MoreGameInPubScale::Instance() : nullptr;
    return cards ? cards->GetMoreGamePubScale(index, size) : nullptr;
  };
  Engine::WaitUntil ready{[card, until] {
    const auto* c = card();
    return (c && !c->linkGame.empty()) || Engine::Time::unscaledTime() >= until;
  }};
  co_await std::move(ready);
  // Looked up again after the wait, because a pointer from an earlier poll may no longer be valid
  // and the wait may have ended by timeout.
  const Korvel::MoreGames::MoreGamePubScale* c = card();
  if (!c || c->linkGame.empty()) {
    if (moreGameButton) moreGameButton->interactable = false;
    co_return;
  }
  moreGamePubScale = *c;
  // The picture is optional: without it the link and id are still stored and the tile can be
  // tapped.
  if (imgPlaceHoldeMoreGame && c->spriteGame) {
    const auto& texture = c->spriteGame;
    imgPlaceHoldeMoreGame->sprite = Engine::UI::Sprite::Create(
        texture, Engine::Rect(0, 0, float(texture->width()), float(texture->height())), {0, 0});
    imgPlaceHoldeMoreGame->color = Engine::Color::White();
  }
  linkStoreMoregame = c->linkGame;
  idGameMoreGame = c->idGame;
}

void PubscaleAdItemController::MoreGameClick() {
  TrackingClickMoreGame(AnalyticID::MonetizationState::click);
  if (!linkStoreMoregame.empty()) Engine::Application::OpenURL(linkStoreMoregame);
}

void PubscaleAdItemController::TrackingClickMoreGame(AnalyticID::MonetizationState state) {
  const std::string name = Engine::EnumName(state);
  Engine::Log::Info("TRackingMoreGame:" + name);
  if (idGameMoreGame.empty()) return;
  TrackingManagerCustom::TrackingMoreGamePubScale(Tag(), name, idGameMoreGame);
}

// ---- covering elements ----

void ObjectCanDisableNativeAD::OnEnable() {
  auto* rect = gameObject()->GetComponent<Engine::UI::RectTransform>();
  // An element enabled while there is no manager is not listed until it is next enabled; OnDisable
  // then finds nothing to erase.
  if (rect && PubScaleNativeAdManager::IsInstanceValid())
    PubScaleNativeAdManager::Instance()->PushUICanDisableNativeAD(rect);
}

void ObjectCanDisableNativeAD::OnDisable() {
  auto* rect = gameObject()->GetComponent<Engine::UI::RectTransform>();
  if (rect && PubScaleNativeAdManager::IsInstanceValid())
    PubScaleNativeAdManager::Instance()->PopUICanDisableNativeAD(rect);
}

}  // namespace Korvel::Ads
