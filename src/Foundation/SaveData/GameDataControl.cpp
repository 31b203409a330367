#include "Foundation/SaveData/GameDataControl.h"

#include "Foundation/SaveData/SaveGameData.h"
#include "Foundation/SaveData/SaveRecovery.h"

namespace Korvel::SaveData {

#define KORVEL_LOAD_FIELD_(X, name, value, type, fallback) SaveGameData::LoadData<type>(eData::name, data.name);
#define KORVEL_SAVE_FIELD_(X, name, value, type, fallback) SaveGameData::SaveData<type>(eData::name, data.name);
#define KORVEL_CHECK_ORDER_(X, name, value, type, fallback) \
  static_assert(static_cast<int>(eData::name) == value, "eData value out of order");

KORVEL_EDATA_FIELDS(KORVEL_CHECK_ORDER_, _)

void GameDataControl::LoadAllData(DataField& data) {
  SaveRecovery::PrepareFolder();
  KORVEL_EDATA_FIELDS(KORVEL_LOAD_FIELD_, _)
}

void GameDataControl::SaveAllData(const DataField& data) { KORVEL_EDATA_FIELDS(KORVEL_SAVE_FIELD_, _) }

#undef KORVEL_LOAD_FIELD_
#undef KORVEL_SAVE_FIELD_
#undef KORVEL_CHECK_ORDER_

// The forms without a record read and fill the profile: they are defined beside it, in GameData/ProfileSave.cpp.

}  // namespace Korvel::SaveData
