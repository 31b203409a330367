#pragma once
// AssetRef<T> — a table's reference to another asset of the resource store: stored as its resource path
// ("Images/Icons/Coin", "Skeletons/Bongo/Bongo"), loaded on first use and kept.
//
//   AssetRef<T>(path)     a reference by path (what the tables hold)
//   AssetRef<T>(asset)    an asset made in code (tests, tools); path() stays empty
//   path()                the resource path, "" when none
//   IsSet()               a path or an asset was given
//   Get()                 the asset: T::Load(path) when T has one (sprites, skeleton data), else the store's
//                         Resources::Load<T>(path); null for an empty reference (quietly) or a missing file
//                         (the store logs it once). Valid while the holder lives.
//
// JSON: the path as a string; "" or null is an empty reference. T may stay incomplete until Get() is used,
// so a table can name an asset whose class lives in a subsystem built later. Frame thread only: the first
// Get of a shared table's reference fills its cache.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "Platform/Engine/Resources.h"

template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  explicit AssetRef(std::string path) : path_(std::move(path)) {}
  explicit AssetRef(std::shared_ptr<const T> asset) : asset_(std::move(asset)) {}

  const std::string& path() const { return path_; }
  bool IsSet() const { return !path_.empty() || asset_ != nullptr; }

  std::shared_ptr<const T> Get() const {
    if (asset_ || path_.empty()) return asset_;
    if constexpr (requires(const std::string& p) { T::Load(p); }) {
      asset_ = T::Load(path_);
    } else {
      asset_ = Engine::Resources::Load<T>(path_);
    }
    return asset_;
  }

  friend void to_json(nlohmann::json& j, const AssetRef& ref) { j = ref.path_; }
  friend void from_json(const nlohmann::json& j, AssetRef& ref) {
    ref = j.is_null() ? AssetRef() : AssetRef(j.get<std::string>());
  }

 private:
  std::string path_;
  // The loaded asset, kept after the first Get (the store caches too; this saves the lookup).
  mutable std::shared_ptr<const T> asset_;
};
