#pragma once
// ItemResourceData — the table of resource kinds the game shows, each with its icons; the reward effects
// look a kind's icon up here. Loaded once from the store and shared read-only.
//
//   ItemResourceInfo                  nameItem, type, icon, iconSkeletonDataAsset, listIconBig, detail
//   ItemResourceData::Load("ItemResourceData")   from Resources/<path>.json, cached by the store;
//                                     missing or malformed: one log line, null
//   FromJson(json, source)            the same from a value in memory (tests, tools)
//   listItemResource                  the entries, in table order
//   GetItemResourceInfo(type)         the first entry of that type, or null (its icon cannot be shown);
//                                     valid while the table lives
//   GetIndexItemByType(type)          that entry's position, or -1
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "GameData/AssetRef.h"
#include "GameData/ItemResourceType.h"
#include "Platform/Engine/Json.h"
#include "Platform/Skeleton/SkeletonData.h"
#include "Platform/UI/Sprite.h"

struct ItemResourceInfo {
  std::string nameItem;
  ItemResourceType type = ItemResourceType::None;
  AssetRef<Engine::UI::Sprite> icon;
  AssetRef<Skeletal::SkeletonData> iconSkeletonDataAsset;  // empty in the shipped table
  std::vector<AssetRef<Engine::UI::Sprite>> listIconBig;
  std::string detail;
};
THRUMBO_RECORD(ItemResourceInfo, nameItem, type, icon, iconSkeletonDataAsset, listIconBig, detail)

class ItemResourceData {
 public:
  std::vector<ItemResourceInfo> listItemResource;

  const ItemResourceInfo* GetItemResourceInfo(ItemResourceType type) const;
  int GetIndexItemByType(ItemResourceType type) const;

  static std::shared_ptr<const ItemResourceData> Load(const std::string& path);
  static std::shared_ptr<const ItemResourceData> FromJson(const nlohmann::json& json, const std::string& source);
};
