#pragma once
// GameDataControl — load and save of every profile key, 1 to 40 in value order, each with its stored type.
//
//   LoadAllData(data) / SaveAllData(data)   over the given record
//   LoadAllData() / SaveAllData()           over the profile's Data (GameData::Instance()); defined in
//                                           GameData/ProfileSave.cpp, beside the profile
#include "Foundation/SaveData/DataField.h"

namespace Korvel::SaveData {

class GameDataControl {
 public:
  GameDataControl() = delete;

  static void LoadAllData(DataField& data);
  static void SaveAllData(const DataField& data);
  static void LoadAllData();
  static void SaveAllData();
};

}  // namespace Korvel::SaveData
