#pragma once
// The canvas walk: one pass over a canvas's tree that resolves every rectangle top-down, arranges layout
// groups, folds canvas groups and masks, and lists the graphics in drawing order. Drawing and hit testing
// both read this list, so they always agree. Internal to the toolkit.
#include <optional>
#include <vector>

#include "Platform/Engine/Math.h"

namespace Engine::UI {
class Canvas;
class Graphic;
class Camera;
}  // namespace Engine::UI

namespace Engine::UI::detail {

struct GraphicItem {
  Graphic* graphic = nullptr;
  Affine2D toScreen;               // rectangle space → screen pixels
  std::optional<Rect> drawClip;    // screen pixels; masks that clip the drawing (maskable graphics only)
  std::optional<Rect> hitClip;     // screen pixels; masks always limit hits
  float alpha = 1;                 // product of canvas groups
  bool blocksRaycasts = true;
  bool interactable = true;
  bool drawn = true;               // false: a mask's own graphic with showMaskGraphic off
};

// Canvases that draw on their own (roots and nested ones overriding sorting), in drawing order:
// world-space canvases, then screen-space-camera, then overlay; by sorting order within each pass.
void CollectCanvases(std::vector<Canvas*>& out);

// Walks one canvas batch (stops at nested canvases that draw on their own).
void WalkCanvas(Canvas& canvas, Camera* camera, std::vector<GraphicItem>& out);

// Screen-aligned bounds of a rectangle taken through a matrix.
Rect ScreenBounds(const Affine2D& m, Rect r);
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b);

}  // namespace Engine::UI::detail
