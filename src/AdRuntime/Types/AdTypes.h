#pragma once
// The SDK ad runtime's shared types (KorvelSDK::Runtime::Ad::Types).
//
//   AdTypes              bit flags of formats an adapter declares (All = every bit); HasAll(set, wanted)
//   AdType, AdPosition, AdActionType, AdAdapterAction, AdNetworkType (the tracking hub's, shared)
//   AdActionInfo         one ad event raised by the manager
//   GdkReward            a rewarded ad's reward
//   NativeAd             placeholder record
//   AdsDefaultConfig     MaxAppOpenRetries
#include <cstdint>
#include <string>

#include "Analytics/Sdk/AdNetworkType.h"
#include "Platform/Engine/Json.h"

namespace KorvelSDK::Runtime::Ad::Types {

#define KORVEL_SDK_AD_TYPES_VALUES(X)                                                                         \
  X(Banner, 1)                                                                                                \
  X(CollapsibleBanner, 2)                                                                                     \
  X(Interstitial, 4) X(Native, 8) X(Rewarded, 16) X(AppOpen, 32) X(NativeBanner, 64) X(NativeFullscreen, 128) \
      X(All, -1)
THRUMBO_ENUM(AdTypes, int, KORVEL_SDK_AD_TYPES_VALUES)

constexpr AdTypes operator|(AdTypes a, AdTypes b) {
  return static_cast<AdTypes>(static_cast<int>(a) | static_cast<int>(b));
}
// Every bit of `wanted` is in `set`.
constexpr bool HasAll(AdTypes set, AdTypes wanted) {
  return (static_cast<int>(set) & static_cast<int>(wanted)) == static_cast<int>(wanted);
}

#define KORVEL_SDK_AD_TYPE_VALUES(X) \
  X(Banner, 0) X(CollapsibleBanner, 1) X(Interstitial, 2) X(Native, 3) X(Rewarded, 4) X(AppOpen, 5)
THRUMBO_ENUM(AdType, int, KORVEL_SDK_AD_TYPE_VALUES)

using AdNetworkType = KorvelSDK::Runtime::Ads::AdNetworkType;

#define KORVEL_SDK_AD_POSITION_VALUES(X) \
  X(Top, 0) X(Bottom, 1) X(TopLeft, 2) X(TopRight, 3) X(BottomLeft, 4) X(BottomRight, 5) X(Center, 6)
THRUMBO_ENUM(AdPosition, int, KORVEL_SDK_AD_POSITION_VALUES)

#define KORVEL_SDK_AD_ACTION_TYPE_VALUES(X)                                               \
  X(AdLoaded, 0)                                                                          \
  X(AdLoadFailed, 1)                                                                      \
  X(AdPaid, 2) X(AdImpressionRecorded, 3) X(AdClicked, 4) X(AdFullScreenContentOpened, 5) \
      X(AdFullScreenContentClosed, 6) X(AdFullScreenContentFailed, 7)
THRUMBO_ENUM(AdActionType, int, KORVEL_SDK_AD_ACTION_TYPE_VALUES)

#define KORVEL_SDK_AD_ADAPTER_ACTION_VALUES(X) X(Initialized, 0)
THRUMBO_ENUM(AdAdapterAction, int, KORVEL_SDK_AD_ADAPTER_ACTION_VALUES)

struct AdActionInfo {
  Types::AdType AdType = Types::AdType::Banner;
  Types::AdActionType ActionType = Types::AdActionType::AdLoaded;
  Types::AdPosition AdPosition = Types::AdPosition::Top;
  std::string Message;
  int64_t Value = 0;
};

struct GdkReward {
  std::string Type;
  double Amount = 0;
};

struct NativeAd {};

struct AdsDefaultConfig {
  static constexpr int MaxAppOpenRetries = 5;
};

}  // namespace KorvelSDK::Runtime::Ad::Types
