#pragma once
// Gradient — a colour that varies along 0–1, as designers author it: colour keys and alpha keys apart.
//
//   Gradient({{Color, time}, ...}, {{alpha, time}, ...})   keys are sorted by time when built
//   Gradient::TwoColor(start, end)       the common case: start at 0, end at 1 (alpha from the colours)
//   Evaluate(t)                          t clamped to 0–1; before the first key or after the last, that key;
//                                        Blend mode: linear between keys, Fixed: the next key's value held
//   mode                                 Blend (default) or Fixed
//
// No colour keys: white; no alpha keys: opaque. JSON: {"mode": 0, "colorKeys": [{"color": [r,g,b,a],
// "time": t}], "alphaKeys": [{"alpha": a, "time": t}]} (colours 0–1; "color" may also be "#RRGGBB[AA]").
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "Platform/Engine/Math.h"

namespace Engine {

struct GradientColorKey {
  Color color;
  float time = 0;
};
struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

class Gradient {
 public:
  enum class Mode { Blend = 0, Fixed = 1 };

  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, Mode mode = Mode::Blend);
  static Gradient TwoColor(Color start, Color end);

  Color Evaluate(float t) const;
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  Mode mode = Mode::Blend;

  // False with `error` set when the value is not a gradient; `out` is left untouched then.
  static bool FromJson(const nlohmann::json& json, Gradient& out, std::string* error = nullptr);

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace Engine
