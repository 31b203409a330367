#pragma once
// CanvasPrefTable — the app-wide table of screens in the resource store ("CanvasPrefTable.json"), from
// which any scene's stack learns a screen its own list does not name.
//
//   {"Serializers": [{"key": "RatePopup", "settingUI": {"UIType": 1, "resourcePath": "Screens/RatePopup"}}]}
//   key            the eUIName member name, spelled exactly
//   UIType         the layer (eUIType as its number); resourcePath: the screen template's name
//
//   CanvasPrefTable::Load()   the table, loaded once and shared (null, logged once, when missing or malformed)
//   Find(key)                 the first entry of that key, or null
#include <memory>
#include <string>
#include <vector>

#include "Canvas/eUIName.h"
#include "Platform/Engine/Json.h"

namespace Korvel::UIManager {

struct SettingUI {
  eUIType UIType = eUIType::Menu;
  std::string resourcePath;
};
THRUMBO_RECORD(SettingUI, UIType, resourcePath)

struct UISerializer {
  std::string key;
  SettingUI settingUI;
};
THRUMBO_RECORD(UISerializer, key, settingUI)

struct CanvasPrefTable {
  static constexpr const char* kResourcePath = "CanvasPrefTable";

  std::vector<UISerializer> Serializers;

  const UISerializer* Find(const std::string& key) const;
  static std::shared_ptr<const CanvasPrefTable> Load();
};
THRUMBO_RECORD(CanvasPrefTable, Serializers)

}  // namespace Korvel::UIManager
