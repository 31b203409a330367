#pragma once
// SaveGameData — the typed entry points of the save store.
//
//   SaveData(key, value) / LoadData(key, variable)   one key, through SaveUtility<T>
//   LoadAllData()    the profile's Data = all defaults, then every key read (missing ones written), then
//                    the profile is told loading is complete (OnAllDataLoaded)
//   SaveAllData()    every key written from the profile's Data
//   ClearData()      every ".dat" file of the data folder deleted, Data reset, all defaults written
//
// The profile is GameData::Instance(); without one these log "GameDatais Null" and do nothing. The three
// whole-profile functions are defined in GameData/ProfileSave.cpp, beside the profile.
#include "Foundation/SaveData/SaveUtility.h"

namespace Korvel::SaveData {

class SaveGameData {
 public:
  SaveGameData() = delete;

  template <class T>
  static void SaveData(eData filename, T value) {
    SaveUtility<T>().SaveData(filename, std::move(value));
  }
  template <class T>
  static void LoadData(eData filename, T& variable) {
    SaveUtility<T>().LoadData(filename, variable);
  }

  static void LoadAllData();
  static void SaveAllData();
  static void ClearData();
};

}  // namespace Korvel::SaveData
