#pragma once
// SortingLayer — the named drawing layers, back to front. Canvases and world renderers name a layer;
// within one pass (world renderers; world-space, camera and overlay canvases) a later layer draws on top
// whatever the sorting orders, and sortingOrder orders within a layer.
//
//   SetLayers({"Default", "UI"})     the project's layers back to front ("Default" is put first when missing)
//   Layers()                         the layers now (start: "Default", "UI")
//   GetLayerValueFromName(name)      its position; an unknown name logs once and counts as "Default"
//   Exists(name)
//
// Frame thread only (the frame builder reads it).
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

class SortingLayer {
 public:
  SortingLayer() = delete;
  static void SetLayers(std::vector<std::string> backToFront);
  static const std::vector<std::string>& Layers();
  static int GetLayerValueFromName(std::string_view name);
  static bool Exists(std::string_view name);
};

}  // namespace Engine::UI
