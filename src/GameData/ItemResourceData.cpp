/*
 * Finds a resource kind's entry by a linear search from the front and leaves reading the table to
 * the shared loader. GetItemResourceInfo builds on GetIndexItemByType, so both agree on the first
 * entry when a type appears twice.
 */
#include "GameData/ItemResourceData.h"

#include "GameData/detail/TableLoader.h"

THRUMBO_RECORD(ItemResourceData, listItemResource)

const ItemResourceInfo* ItemResourceData::GetItemResourceInfo(ItemResourceType type) const {
  const int index = GetIndexItemByType(type);
  // Points into listItemResource, so the caller must keep the table's shared pointer while using
  // it.
  return index < 0 ? nullptr : &listItemResource[static_cast<size_t>(index)];
}

int ItemResourceData::GetIndexItemByType(ItemResourceType type) const {
  for (size_t i = 0; i < listItemResource.size(); ++i)
    if (listItemResource[i].type == type) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<const ItemResourceData> ItemResourceData::Load(const std::string& path) {
  return GameTables::detail::LoadTable<ItemResourceData>(path);
}

std::shared_ptr<const ItemResourceData> ItemResourceData::FromJson(const nlohmann::json& json,
                                                                   const std::string& source) {
  return GameTables::detail::ReadTable<ItemResourceData>(json, source);
}
