#pragma once
// CanvasPrefAssets — a scene's own list of screens, attached to its CanvasManager (field Serializers).
// Each item names a screen, its layer and the template the stack copies. Built with the scene, read-only.
//
//   CanvasPrefAssetItem   _key (label for people, not read), key (eUIName), type (eUIType),
//                         ui (the template's name in the resource store, see Resources::RegisterTemplate)
//   uiAsset               the items in order; the first item of a name wins, and a name may appear once only
#include <string>
#include <vector>

#include "Canvas/eUIName.h"

namespace Korvel::UIManager {

struct CanvasPrefAssetItem {
  std::string _key = "None";
  eUIName key = eUIName::None;
  eUIType type = eUIType::Menu;
  std::string ui;
};

struct CanvasPrefAssets {
  std::vector<CanvasPrefAssetItem> uiAsset;
};

}  // namespace Korvel::UIManager
