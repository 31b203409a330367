/*
 * Turns the loaded scenes into one draw list: collect the scene, draw the world renderers through
 * the camera, then walk and draw each canvas in sorted order. Every object fills the same scratch
 * mesh, which Emit transforms, tints and appends under a clip. The scratch buffers and the
 * collected scene sit in one static state, and ClearColor reads its camera from there.
 */
#include "Platform/UI/UIFrame.h"

#include <algorithm>

#include "Platform/Engine/Find.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/Camera.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/WorldRenderer.h"
#include "Platform/UI/detail/CanvasWalk.h"

namespace Engine::UI {
namespace {

struct FrameState {
  DrawList current;
  MeshBuilder mesh;
  std::vector<detail::GraphicItem> items;
  detail::SceneUI scene;
};
// Built on first use and kept between frames, so the buffers are reused. BuildDrawList must not be
// entered again while it runs, since the inner call would clear the items being looped over.
FrameState& F() {
  static FrameState state;
  return state;
}

// The mesh's vertices go through the matrix once; each run of one texture becomes one command.
void Emit(DrawList& out, const MeshBuilder& mesh, const Affine2D& m, Color tint, float alpha,
          const std::optional<Rect>& clip) {
  out.SetClip(clip);
  uint32_t base = 0;
  const auto& src = mesh.vertices();
  DrawVertex* dst = out.AppendVertices(src.size(), base);
  // A white tint at full alpha changes nothing, so the multiplication is skipped for the whole
  // mesh.
  bool plain = tint == Color::White() && alpha == 1.0f;
  for (size_t i = 0; i < src.size(); ++i) {
    Color c = src[i].color;
    if (!plain) {
      c = c * tint;
      c.a *= alpha;
    }
    dst[i] = {m.Apply(src[i].position), src[i].uv, c};
  }
  for (const auto& run : mesh.runs()) {
    out.SetTexture(run.texture);
    out.SetBlend(run.blend);
    out.AppendIndices(mesh.indices().data() + run.firstIndex, run.indexCount, base);
  }
}

// The screen less a rectangle, as up to four clip rectangles that do not overlap: left and right of it at
// full height, below and above it between them.
std::vector<Rect> OutsideStrips(Rect screen, Rect hole) {
  std::vector<Rect> strips;
  // Clamping keeps the strips on the screen. On a 100×100 screen, a hole at x 20–60, y 30–50 gives
  // left 20×100, right 40×100, below 40×30 and above 40×50. A hole wholly off the screen leaves
  // the full screen as strips; one that covers it leaves none.
  const float x0 = std::clamp(hole.x, screen.x, screen.xMax()), x1 = std::clamp(hole.xMax(), screen.x, screen.xMax());
  const float y0 = std::clamp(hole.y, screen.y, screen.yMax()), y1 = std::clamp(hole.yMax(), screen.y, screen.yMax());
  const Rect candidates[4] = {{screen.x, screen.y, x0 - screen.x, screen.height},
                              {x1, screen.y, screen.xMax() - x1, screen.height},
                              {x0, screen.y, x1 - x0, y0 - screen.y},
                              {x0, y1, x1 - x0, screen.yMax() - y1}};
  for (const Rect& r : candidates)
    if (r.width > 0 && r.height > 0) strips.push_back(r);
  return strips;
}

void EmitGraphic(DrawList& out, MeshBuilder& mesh, const detail::GraphicItem& item) {
  Graphic* g = item.graphic;
  // Size-change handlers may run during the walk, so a graphic listed earlier can be dead by the
  // time it is drawn.
  if (!item.drawn || item.alpha <= 0 || !g->IsAlive()) return;
  if (item.drawClip && (item.drawClip->width <= 0 || item.drawClip->height <= 0)) return;
  mesh.Clear();
  g->PopulateMesh(mesh);
  if (mesh.empty()) return;
  // Effects run in order on the same mesh, so the second also works on what the first added.
  for (const MeshEffect* e : item.effects)
    if (e && e->IsAlive()) e->ModifyMesh(mesh);
  Emit(out, mesh, item.toScreen, g->tint(), item.alpha, item.drawClip);
}

}  // namespace

void BuildDrawList(DrawList& out) {
  FrameState& f = F();
  out.Clear();
  out.SetScreenSize({float(Screen::width()), float(Screen::height())});
  // Must come before any use of f.scene, whose pointers are otherwise those of the previous build.
  detail::CollectScene(f.scene);
  Camera* camera = f.scene.camera;

  if (camera) {
    Affine2D view = camera->WorldToScreenMatrix();
    std::optional<Rect> mask;
    if (SpriteMask* m = f.scene.mask; m && m->IsAlive() && m->sprite)
      mask = detail::ScreenBounds(view * m->transform().WorldMatrix(), m->LocalRect());
    const Rect screen{0, 0, float(Screen::width()), float(Screen::height())};
    for (WorldRenderer* r : f.scene.renderers) {
      if (r->maskInteraction == SpriteMaskInteraction::VisibleInsideMask && !mask) continue;
      f.mesh.Clear();
      r->PopulateMesh(f.mesh);
      if (f.mesh.empty()) continue;
      const Affine2D m = view * r->transform().WorldMatrix();
      if (r->maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
        Emit(out, f.mesh, m, r->color, 1.0f, mask);
      } else if (r->maskInteraction == SpriteMaskInteraction::VisibleOutsideMask && mask) {
        // The mesh is emitted once per strip. As strips do not overlap, a translucent sprite is
        // not blended twice anywhere.
        for (const Rect& strip : OutsideStrips(screen, *mask)) Emit(out, f.mesh, m, r->color, 1.0f, strip);
      } else {
        Emit(out, f.mesh, m, r->color, 1.0f, std::nullopt);
      }
    }
  }

  for (const auto& batch : f.scene.canvases) {
    if (batch.root->renderMode == RenderMode::WorldSpace && !camera) continue;
    // Each canvas is walked and drawn before the next one is walked, so the item buffer holds one
    // canvas at a time.
    f.items.clear();
    detail::WalkCanvas(batch, camera, f.items);
    for (const auto& item : f.items) EmitGraphic(out, f.mesh, item);
  }
  // Leaves neutral state behind, so commands appended later do not inherit the last graphic's
  // clip, texture or blend.
  out.SetClip(std::nullopt);
  out.SetTexture(nullptr);
  out.SetBlend(BlendMode::Normal);
}

// BuildDrawList fills only the list it is given, so this shows a new frame once the list from
// MutableCurrentDrawList has been passed to it.
const DrawList& CurrentDrawList() { return F().current; }
DrawList& MutableCurrentDrawList() { return F().current; }

Color ClearColor() {
  // Uses the camera found by the last BuildDrawList; before the first one there is none and the
  // result is black.
  if (Camera* c = F().scene.camera; c && c->IsAlive()) return c->backgroundColor;
  return Color::Black();
}

}  // namespace Engine::UI
