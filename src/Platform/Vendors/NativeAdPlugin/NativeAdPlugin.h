#pragma once
// NativeAdPlugin — the Android native-ad plugin as the desktop has it: two Java classes the bridge can
// make (AndroidJava.h), served by the ad simulation kernel (network "nativead", formats "native_banner" and
// "native_full"; scripts, ads.jsonl and the lockstep there). The plugin calls back on its own thread
// ("plugin" in ads.jsonl), through the callback proxy it was made with, by method name.
//
// kBannerClass (activity, proxy, position "bottom"|"top", height (logged; the collapsed card docks in a
//   standard banner's slot, 145 on the reference canvas, expanded it is taller), isCollapsible, template
//   "full"|"compact", adChoicePosition (0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left, other: 1)):
//   loadAd(unitId, request)   a new ad; while the banner shows, the new one replaces it on screen
//   show() / show(expanded)   show (a collapsible banner opens expanded); the ad appears once loaded
//   hide(), destroy(), setExpanded(b) (also shows a hidden banner), getExpanded(), isShow() (on screen:
//   shown and loaded), setShowCloseButton(b) / getShowCloseButton() (the collapse button of the expanded card)
//   Callbacks: onNativeAdLoaded(), onNativeAdFailedToLoad(error), onAdImpression() (each ad's first time on
//   screen, with onPaidEvent(precision, micros, currency) as scripted), onStateChanged() (expanded or
//   collapsed), onAdClicked() (the call to action; it opens nothing), onAdClosed() (never: a banner is
//   hidden by the app)
// kFullScreenClass (activity, proxy, isManualCountdown, adChoicePosition "top_left"|"top_right"|
//   "bottom_left"|"bottom_right", countdownTime (s), layout "auto"|"portrait"|"landscape_1..3"):
//   loadAd(unitId, request), show(), startCountdown(), destroy(), isShow()
//   The card covers the screen below the network ads' overlay, so an interstitial shown over it hides it.
//   Its countdown (real seconds) starts on startCountdown(), or by itself once nothing covers the card
//   unless the countdown is manual; then its close button shows (headless runs close by themselves, after
//   the script's `close` or 2 s). A shown ad is used up: the next show needs a new load.
//   Callbacks: onNativeAdLoaded(), onNativeAdFailedToLoad(error), onAdOpened(), onAdImpression(),
//   onPaidEvent(...), onAdClicked(), onAdClosed(), onAdFailedToShow() (nothing loaded, already showing, or
//   as scripted)
// An error object answers getCode(), getMessage() and toString().
//
// The cards draw an advertiser of a small invented set (icons made by the content build, Images/Ads/Native/):
// icon, headline, body, an "Ad" badge, the ad-choices mark at its corner and the call to action.
//
// Testing: BannerView() / FullScreenView() (what is drawn now, frame thread), PressCallToAction(),
// PressCollapse(), PressClose() (the player's taps; false when there is nothing to tap).
#include <string>

#include "Platform/Engine/Math.h"

namespace Vendors::NativeAdPlugin {

inline constexpr const char* kNetwork = "nativead";
inline constexpr const char* kBannerClass = "com.korvel.nativeads.NativeBannerAd";
inline constexpr const char* kFullScreenClass = "com.korvel.nativeads.NativeFullScreenAd";
inline constexpr const char* kCallbackInterface = "com.korvel.nativeads.NativeAdCallback";
inline constexpr double kHeadlessCloseSeconds = 2.0;

// Makes the plugin's classes known to the bridge (safe to call again; the clients' first use calls it).
void Install();

struct Advertiser {
  const char* name;  // also the icon's file name
  const char* headline;
  const char* body;
  const char* action;   // the call to action's label
  Engine::Color color;  // the card's accent
};
const Advertiser& AdvertiserOf(int index);  // wraps around the set
int AdvertiserCount();

namespace Testing {

struct CardView {
  bool visible = false;
  bool expanded = false;
  std::string unit, headline, body, action, corner, countdown;
  bool closeButton = false;  // full-screen: the close button; banner: the collapse button
  Engine::Rect rect;         // on the 1920 x 1080 reference canvas
};
CardView BannerView();
CardView FullScreenView();
bool PressCallToAction(bool fullScreen);
bool PressCollapse();
bool PressClose();

}  // namespace Testing

}  // namespace Vendors::NativeAdPlugin
