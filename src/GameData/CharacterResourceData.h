#pragma once
// CharacterResourceData — the character table: every beat character by index, and the empty slot's
// skeleton. Loaded once from the store and shared read-only.
//
//   CharacterResourceData::Load("CharacterResourceData")   from Resources/<path>.json, cached by the store;
//                                       missing or malformed: one log line, null
//   FromJson(json, source)              the same from a value in memory (tests, tools); errors name `source`
//   DefaultDataAsset                    the skeleton of an empty slot (skin "default", animation "idle")
//   ListCharacterResourceInfo           index → entry; the picker expects the keys 0 … n−1 without gaps
//   GetCharacterResourceInfo(id)        the entry, or null when the table has no such key; valid while
//                                       the table lives
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "Foundation/Dict.h"
#include "GameData/AssetRef.h"
#include "GameData/CharacterResourceInfo.h"
#include "Platform/Skeleton/SkeletonData.h"

class CharacterResourceData {
 public:
  AssetRef<Skeletal::SkeletonData> DefaultDataAsset;
  Korvel::Helper::Dict<int, CharacterResourceInfo> ListCharacterResourceInfo;

  const CharacterResourceInfo* GetCharacterResourceInfo(int id) const;

  static std::shared_ptr<const CharacterResourceData> Load(const std::string& path);
  static std::shared_ptr<const CharacterResourceData> FromJson(const nlohmann::json& json, const std::string& source);
};
