#pragma once
// TagName — the object tags the scenes use (GameObject::tag).
#include <string_view>

struct TagName {
  static constexpr std::string_view Untagged = "Untagged";
  static constexpr std::string_view Player = "Player";
  static constexpr std::string_view Obstacle = "Obstacle";
};
