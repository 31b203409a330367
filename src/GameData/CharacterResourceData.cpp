/*
 * Maps the character table's two fields to JSON and leaves reading to the shared table helpers;
 * Load and FromJson differ only in where the JSON comes from.
 */
#include "GameData/CharacterResourceData.h"

#include "GameData/detail/TableLoader.h"

THRUMBO_RECORD(CharacterResourceData, DefaultDataAsset, ListCharacterResourceInfo)

const CharacterResourceInfo* CharacterResourceData::GetCharacterResourceInfo(int id) const {
  // The key is checked before indexing, and the result points into the table's own Dict.
  return ListCharacterResourceInfo.ContainsKey(id) ? &ListCharacterResourceInfo[id] : nullptr;
}

std::shared_ptr<const CharacterResourceData> CharacterResourceData::Load(const std::string& path) {
  return GameTables::detail::LoadTable<CharacterResourceData>(path);
}

std::shared_ptr<const CharacterResourceData> CharacterResourceData::FromJson(const nlohmann::json& json,
                                                                             const std::string& source) {
  return GameTables::detail::ReadTable<CharacterResourceData>(json, source);
}
