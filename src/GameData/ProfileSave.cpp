// The save store's whole-profile entry points (declared with the store in Foundation/SaveData): they read
// and fill the profile, so they live beside it and the store itself knows nothing of the profile.
#include "Foundation/SaveData/GameDataControl.h"
#include "Foundation/SaveData/SaveGameData.h"
#include "Foundation/SaveData/SaveGameManager.h"
#include "GameData/GameData.h"

namespace Korvel::SaveData {

void GameDataControl::LoadAllData() {
  if (GameData* profile = GameData::Instance()) LoadAllData(profile->Data);
}

void GameDataControl::SaveAllData() {
  if (GameData* profile = GameData::Instance()) SaveAllData(profile->Data);
}

void SaveGameData::LoadAllData() {
  GameData* profile = GameData::Instance();
  if (!profile) return;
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
