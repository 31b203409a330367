#pragma once
// SaveGameManager — deletion of the save files.
//
//   DeleteAllSave()   every file of the data folder whose name ends in ".dat" (also ones this store
//                     did not write); nothing when the folder does not exist
namespace Korvel::SaveData {

class SaveGameManager {
 public:
  SaveGameManager() = delete;

  static void DeleteAllSave();
};

}  // namespace Korvel::SaveData
