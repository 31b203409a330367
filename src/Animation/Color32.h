#pragma once
// Color32 — a colour in bytes (red, green, blue, alpha, 0–255), as the game's authored colours are written.
//
//   Color32{r, g, b, a}        a = 255 when left out
//   ToColor() / FromColor(c)   to and from the engine's 0–1 colour (bytes divided by 255; back rounded)
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Platform/Engine/Math.h"

namespace Korvel {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  constexpr bool operator==(const Color32&) const = default;
  constexpr Engine::Color ToColor() const { return Engine::Color::FromBytes(r, g, b, a); }
  static Color32 FromColor(Engine::Color c) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  }
};

}  // namespace Korvel
