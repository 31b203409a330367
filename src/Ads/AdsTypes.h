#pragma once
// AdsTypes — small names shared by the ad facade and the ad managers.
//
//   BannerPosition     Top 0, Bottom 1 (every position but Top shows at the bottom)
//   TrackingParams     extra analytics parameters of an ad request (empty: none)
//   LogType            levels of AdsManager::AdsLog: Debug 0 (plain log), Warning 1, Error 2 (both warnings)
//   Short names of the analytics vocabulary the ad code reports with.
#include <any>
#include <map>
#include <string>

#include "Analytics/AnalyticID.h"
#include "Analytics/TrackingManagerCustomIds.h"
#include "Platform/Engine/Json.h"

namespace Korvel::Ads {

#define KORVEL_ADS_BANNER_POSITION_VALUES(X) X(Top, 0) X(Bottom, 1)
THRUMBO_ENUM(BannerPosition, int, KORVEL_ADS_BANNER_POSITION_VALUES)

#define KORVEL_ADS_LOG_TYPE_VALUES(X) X(Debug, 0) X(Warning, 1) X(Error, 2)
THRUMBO_ENUM(LogType, int, KORVEL_ADS_LOG_TYPE_VALUES)

using TrackingParams = std::map<std::string, std::any>;

using AdFormatTracking = TrackingManagerCustomIds::AdFormatTracking;
using AdState = TrackingManagerCustomIds::AdState;
using AdMediation = TrackingManagerCustomIds::AdMediation;
using AdImpressionCostCenterType = TrackingManagerCustomIds::AdImpressionCostCenterType;
using ButtonName = TrackingManagerCustomIds::ButtonName;
using LocationTracking = AnalyticID::LocationTracking;
using GameModeName = AnalyticID::GameModeName;
using AdsType = AnalyticID::AdsType;

}  // namespace Korvel::Ads
