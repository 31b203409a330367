#pragma once
// The maker SDK's remote-configuration records: one per configuration area, each naming its remote key.
//
//   BaseRemoteConfigDataType      Key() names the remote key; GetDictionaryItem() the pair (Key, the record as
//                                 JSON text), as the SDK registers it among the service's defaults
//   ApiInfo ... StoreConfig       the areas; fields of the same name as the store's records mean the same
//   RemoteConfigData              one record per area and the additional data (key → JSON value)
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FirebaseServices/RemoteRecords.h"
#include "Platform/Engine/Json.h"

namespace KorvelSDK::Runtime::RemoteConfig {
namespace DataTypes {

class BaseRemoteConfigDataType {
 public:
  virtual ~BaseRemoteConfigDataType() = default;
  virtual std::string Key() const = 0;
  virtual std::string ToText() const = 0;
  // Non-primitive values go to the service as their JSON text.
  std::pair<std::string, nlohmann::json> GetDictionaryItem() const { return {Key(), ToText()}; }
};

struct ItemInGameRecord {
  int Hint = 0;
  int FiftyFifty = 0;
  int Skip = 0;
};
THRUMBO_ORDERED_RECORD(ItemInGameRecord, Hint, FiftyFifty, Skip)

struct ShopRecord {
  std::vector<int> PackAmounts;
  std::vector<std::string> PackPrices;
};
THRUMBO_ORDERED_RECORD(ShopRecord, PackAmounts, PackPrices)

#define KORVEL_SDK_REMOTE_TYPE_(Type, KeyText, Record)                                                      \
  struct Type : BaseRemoteConfigDataType, Record {                                                          \
    std::string Key() const override { return KeyText; }                                                    \
    std::string ToText() const override { return Engine::Json::ToText(static_cast<const Record&>(*this)); } \
  };
KORVEL_SDK_REMOTE_TYPE_(ApiInfo, "ApiInfor", Korvel::FirebaseService::ApiInfor)
KORVEL_SDK_REMOTE_TYPE_(BannerConfig, "BannerConfig", Korvel::FirebaseService::BannerConfig)
KORVEL_SDK_REMOTE_TYPE_(DailyRewardConfig, "DailyRewardConfig", Korvel::FirebaseService::DailyRewardConfig)
KORVEL_SDK_REMOTE_TYPE_(FirebaseConfig, "FirebaseConfig", Korvel::FirebaseService::FirebaseConfig)
KORVEL_SDK_REMOTE_TYPE_(GameRemote, "GameRemote", Korvel::FirebaseService::GameRemote)
KORVEL_SDK_REMOTE_TYPE_(IAPConfig, "IAPConfig", Korvel::FirebaseService::IAPConfig)
KORVEL_SDK_REMOTE_TYPE_(ItemInGameConfig, "ItemInGameConfig", ItemInGameRecord)
KORVEL_SDK_REMOTE_TYPE_(RateConfig, "RateConfig", Korvel::FirebaseService::RateConfig)
KORVEL_SDK_REMOTE_TYPE_(ShopConfig, "ShopConfig", ShopRecord)
KORVEL_SDK_REMOTE_TYPE_(SkinConfig, "SkinConfig", Korvel::FirebaseService::SkinConfig)
KORVEL_SDK_REMOTE_TYPE_(SpinConfig, "SpinConfig", Korvel::FirebaseService::SpinConfig)
KORVEL_SDK_REMOTE_TYPE_(StoreConfig, "StoreConfig", Korvel::FirebaseService::StoreConfig)
#undef KORVEL_SDK_REMOTE_TYPE_

}  // namespace DataTypes

struct RemoteConfigData {
  DataTypes::ApiInfo apiInfo;
  DataTypes::BannerConfig bannerConfig;
  DataTypes::DailyRewardConfig dailyRewardConfig;
  DataTypes::FirebaseConfig firebaseConfig;
  DataTypes::GameRemote gameRemote;
  DataTypes::IAPConfig iapConfig;
  DataTypes::ItemInGameConfig itemInGameConfig;
  DataTypes::RateConfig rateConfig;
  DataTypes::ShopConfig shopConfig;
  DataTypes::SkinConfig skinConfig;
  DataTypes::StoreConfig storeConfig;
  std::map<std::string, nlohmann::json> _additionalData;
};

}  // namespace KorvelSDK::Runtime::RemoteConfig
