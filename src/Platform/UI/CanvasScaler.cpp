/*
 * Turns a screen size into a canvas scale, answering 1 when a size or the constant factor is not
 * positive.
 */
#include "Platform/UI/CanvasScaler.h"

#include <cmath>

namespace Engine::UI {

float CanvasScaler::ScaleFor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  float rw = screen.x / referenceResolution.x, rh = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(rw, rh);
    case ScreenMatchMode::Shrink:
      return std::max(rw, rh);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  float match = Clamp01(matchWidthOrHeight);
  // At twice the reference width, the same height and match 0.5, this gives 2^0.5, about 1.41.
  return std::exp2(Lerp(std::log2(rw), std::log2(rh), match));
}

}  // namespace Engine::UI
