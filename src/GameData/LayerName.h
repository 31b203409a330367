#pragma once
// LayerName — the names of the rendering layers the scenes use; the reward effects' canvas draws on UI.
#include <string_view>

struct LayerName {
  static constexpr std::string_view Default = "Default";
  static constexpr std::string_view UI = "UI";
  static constexpr std::string_view Character = "Character";
  static constexpr std::string_view Ground = "Ground";
  static constexpr std::string_view Obstacle = "Obstacle";
  static constexpr std::string_view Attack = "Attack";
};
