#include "Foundation/SaveData/SaveGameManager.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "Platform/Engine/Storage.h"

namespace Korvel::SaveData {

void SaveGameManager::DeleteAllSave() {
  // Storage::ListFiles answers nothing for a missing folder, so there is no separate existence test.
  for (const std::string& path : Engine::Storage::ListFiles({}, ".dat")) Engine::Storage::Delete(path);
}

}  // namespace Korvel::SaveData
