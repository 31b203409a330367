#pragma once
// DataField — the profile's stored values, one field per eData key (same name, same order), each
// starting at its default. A fresh DataField is "every default".
#include <cstdint>
#include <string>
#include <vector>

#include "Analytics/AnalyticID.h"
#include "Foundation/Dict.h"
#include "Foundation/SaveData/SaveRecords.h"
#include "Foundation/SaveData/eData.h"

namespace Korvel::SaveData {

using IntList = std::vector<int>;
using StringList = std::vector<std::string>;
using LevelPlayInfoDict = Korvel::Helper::Dict<int, LevelPlayInfoData>;
using GameModePlayInfoDict = Korvel::Helper::Dict<AnalyticID::GameModeName, GameModePlayInfoData>;
using SkinAdsProgressList = std::vector<SkinAdsProgress>;

#define KORVEL_DATAFIELD_MEMBER_(X, name, value, type, fallback) type name = fallback;

struct DataField {
  KORVEL_EDATA_FIELDS(KORVEL_DATAFIELD_MEMBER_, _)
};

#undef KORVEL_DATAFIELD_MEMBER_

}  // namespace Korvel::SaveData
