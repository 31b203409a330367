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
class MeshEffect;
class WorldRenderer;
class SpriteMask;
}  // namespace Engine::UI

namespace Engine::UI::detail {

struct GraphicItem {
  Graphic* graphic = nullptr;
  Affine2D toScreen;             // rectangle space → screen pixels
  std::optional<Rect> drawClip;  // screen pixels; masks that clip the drawing (maskable graphics only)
  std::optional<Rect> hitClip;   // screen pixels; masks always limit hits
  float alpha = 1;               // product of canvas groups
  bool blocksRaycasts = true;
  bool interactable = true;
  bool drawn = true;  // false: a mask's own graphic with showMaskGraphic off
  const MeshEffect* effects[2] = {nullptr, nullptr};
};

struct CanvasBatch {
  Canvas* canvas;  // draws on its own: a root, or nested with overrideSorting
  Canvas* root;    // the root canvas above it (itself for roots)
};

// Everything the frame draws, from one pass over the loaded scenes.
struct SceneUI {
  std::vector<CanvasBatch> canvases;  // drawing order: world-space, screen-space-camera, overlay; by layer, then order
  std::vector<WorldRenderer*> renderers;  // by sorting layer, then sorting order
  SpriteMask* mask = nullptr;             // the first active sprite mask
  Camera* camera = nullptr;               // the main camera
};
void CollectScene(SceneUI& out);

// Walks one canvas batch (stops at nested canvases that draw on their own).
void WalkCanvas(const CanvasBatch& batch, Camera* camera, std::vector<GraphicItem>& out);

// Screen-aligned bounds of a rectangle taken through a matrix.
Rect ScreenBounds(const Affine2D& m, Rect r);
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b);

}  // namespace Engine::UI::detail
