/*
 * Loads, saves and clears the whole profile through GameDataControl.
 */
#include "Foundation/SaveData/SaveGameData.h"

#include "Foundation/SaveData/GameDataControl.h"
#include "Foundation/SaveData/SaveGameManager.h"
#include "GameData/GameData.h"

namespace Korvel::SaveData {

void SaveGameData::LoadAllData() {
  GameData* profile = GameData::Instance();
  if (!profile) return;
  // Reset first, because a key whose file is missing or unreadable keeps the value already in Data
  // and writes that as its default.
  profile->Data = DataField{};
  GameDataControl::LoadAllData(profile->Data);
  profile->OnAllDataLoaded();
}

void SaveGameData::SaveAllData() { GameDataControl::SaveAllData(); }

void SaveGameData::ClearData() {
  SaveGameManager::DeleteAllSave();
  GameData* profile = GameData::Instance();
  if (!profile) return;
  profile->Data = DataField{};
  GameDataControl::SaveAllData(profile->Data);
}

}  // namespace Korvel::SaveData
