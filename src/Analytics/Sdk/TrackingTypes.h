#pragma once
// The tracking hub's types: adapter flags, its settings asset, and event parameter values and maps.
//
//   Types::TrackingType      flags: None 0, Firebase 1, AppMetrica 2, AppFlyer 4, Dummy 8, Everything 65535
//   Types::MmpType           flags: None 0, Adjust 1, AirBridge 2, Everything 65535
//   GdkTrackingSettings      the asset "KorvelAnalyticsSettings": trackingTypes, mmpTypes, adjustSettings
//                            (appTokenAndroid, appTokenIos); IsTrackingEnabled / IsMmpTrackingEnabled(type)
//                            hold when every bit of type is set. Flags are written as integers
//   TrackingValue            a parameter value: absent, bool, int, int64, float, double or text; an
//                            enumeration travels as its value name (TrackingValueOf(e))
//   TrackingMap              an ordered map of parameters: keys unique (Add of a present key throws
//                            "An item with the same key has already been added. Key: k"), kept in the order
//                            added, which is the order the back-ends receive them
//   TrackingPairs            (name, value) pairs in order; names may repeat
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Engine/Json.h"

namespace KorvelSDK::Runtime::Analytics {

namespace Types {

#define KORVEL_SDK_TRACKING_TYPE_VALUES(X) \
  X(None, 0) X(Firebase, 1) X(AppMetrica, 2) X(AppFlyer, 4) X(Dummy, 8) X(Everything, 65535)
THRUMBO_ENUM(TrackingType, int, KORVEL_SDK_TRACKING_TYPE_VALUES)

#define KORVEL_SDK_MMP_TYPE_VALUES(X) X(None, 0) X(Adjust, 1) X(AirBridge, 2) X(Everything, 65535)
THRUMBO_ENUM(MmpType, int, KORVEL_SDK_MMP_TYPE_VALUES)

}  // namespace Types

struct AdjustSettings {
  std::string appTokenAndroid;
  std::string appTokenIos;
};
THRUMBO_RECORD(AdjustSettings, appTokenAndroid, appTokenIos)

struct GdkTrackingSettings {
  static constexpr const char* kAssetName = "KorvelAnalyticsSettings";

  Types::TrackingType trackingTypes = Types::TrackingType::None;
  Types::MmpType mmpTypes = Types::MmpType::None;
  AdjustSettings adjustSettings;

  bool IsTrackingEnabled(Types::TrackingType type) const { return (int(trackingTypes) & int(type)) == int(type); }
  bool IsMmpTrackingEnabled(Types::MmpType type) const { return (int(mmpTypes) & int(type)) == int(type); }

  // The asset from the resource store, loaded once and shared; null when there is none (the store logs it).
  static std::shared_ptr<const GdkTrackingSettings> Load();
};
THRUMBO_RECORD(GdkTrackingSettings, trackingTypes, mmpTypes, adjustSettings)

using TrackingValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

template <Engine::DeclaredEnum E>
TrackingValue TrackingValueOf(E value) {
  return Engine::EnumName(value);
}

// The value's text form: absent "none", numbers in decimal (shortest form), bool "True"/"False".
std::string TrackingValueText(const TrackingValue& value);

class TrackingMap {
 public:
  using Entry = std::pair<std::string, TrackingValue>;

  TrackingMap() = default;
  TrackingMap(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) Add(e.first, e.second);
  }

  void Add(std::string key, TrackingValue value) {
    if (Find(key)) throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    entries_.emplace_back(std::move(key), std::move(value));
  }
  // Sets the value of a key, adding it at the end when absent.
  void Set(std::string key, TrackingValue value) {
    for (Entry& e : entries_) {
      if (e.first == key) {
        e.second = std::move(value);
        return;
      }
    }
    entries_.emplace_back(std::move(key), std::move(value));
  }
  const TrackingValue* Find(std::string_view key) const {
    for (const Entry& e : entries_) {
      if (e.first == key) return &e.second;
    }
    return nullptr;
  }
  bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

using TrackingPairs = std::vector<std::pair<std::string, TrackingValue>>;

}  // namespace KorvelSDK::Runtime::Analytics
