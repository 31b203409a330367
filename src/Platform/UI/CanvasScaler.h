#pragma once
// CanvasScaler — how large a canvas unit is on the screen.
//
//   ConstantPixelSize      scale = scaleFactor
//   ScaleWithScreenSize    against referenceResolution; with MatchWidthOrHeight the scale is
//                          2^lerp(log2(w / refW), log2(h / refH), match): match 0 keeps the reference width
//                          across the screen, 1 keeps the reference height, 0.5 splits the difference in log
//                          space. Expand / Shrink take the smaller / larger of the two ratios
//   matchWidthOrHeight     0–1 (clamped when used)
//   ScaleFor(screen)       the scale factor for a screen size in pixels
#include "Platform/Engine/Math.h"
#include "Platform/UI/Behaviour.h"

namespace Engine::UI {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;
  Vec2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;
  float referencePixelsPerUnit = 100.0f;

  float ScaleFor(Vec2 screen) const;
};

}  // namespace Engine::UI
