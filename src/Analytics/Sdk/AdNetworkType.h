#pragma once
// AdNetworkType — the SDK ad runtime's ad networks. Declared beside the tracking hub, which takes it in its
// ad-revenue calls, so the ad runtime can build on the hub without the hub building on it.
#include "Platform/Engine/Json.h"

namespace KorvelSDK::Runtime::Ads {

#define KORVEL_SDK_AD_NETWORK_TYPE_VALUES(X) X(None, 0) X(Admob, 1) X(IronSource, 2)
THRUMBO_ENUM(AdNetworkType, int, KORVEL_SDK_AD_NETWORK_TYPE_VALUES)

}  // namespace KorvelSDK::Runtime::Ads
