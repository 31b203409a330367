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
  std::vector<Canvas*> canvases;
};
FrameState& F() {
  static FrameState state;
  return state;
}

void Emit(DrawList& out, const MeshBuilder& mesh, const Affine2D& m, Color tint, float alpha,
          const std::optional<Rect>& clip) {
  out.SetClip(clip);
  for (const auto& run : mesh.runs()) {
    out.SetTexture(run.texture);
    uint32_t base = static_cast<uint32_t>(out.vertices().size());
    // Vertices are copied once per run; runs index only their own vertices in practice, so map lazily.
    uint32_t lo = UINT32_MAX, hi = 0;
    for (uint32_t i = 0; i < run.indexCount; ++i) {
      uint32_t idx = mesh.indices()[run.firstIndex + i];
      lo = std::min(lo, idx);
      hi = std::max(hi, idx);
    }
    if (lo > hi) continue;
    for (uint32_t v = lo; v <= hi; ++v) {
      const MeshVertex& mv = mesh.vertices()[v];
      Color c = mv.color * tint;
      c.a *= alpha;
      out.AddVertex({m.Apply(mv.position), mv.uv, c});
    }
    for (uint32_t i = 0; i < run.indexCount; ++i) out.AddIndex(base + mesh.indices()[run.firstIndex + i] - lo);
  }
}

void EmitGraphic(DrawList& out, MeshBuilder& mesh, const detail::GraphicItem& item) {
  Graphic* g = item.graphic;
  if (!item.drawn || item.alpha <= 0 || !g->IsAlive()) return;
  if (item.drawClip && (item.drawClip->width <= 0 || item.drawClip->height <= 0)) return;
  mesh.Clear();
  g->PopulateMesh(mesh);
  if (mesh.empty()) return;
  for (const auto& c : g->gameObject()->components()) {
    if (!c->IsAlive() || !c->enabled()) continue;
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (b && b->kind() == BehaviourKind::MeshEffect) static_cast<MeshEffect*>(b)->ModifyMesh(mesh);
  }
  Emit(out, mesh, item.toScreen, g->tint(), item.alpha, item.drawClip);
}

}  // namespace

void BuildDrawList(DrawList& out) {
  FrameState& f = F();
  out.Clear();
  out.SetScreenSize({float(Screen::width()), float(Screen::height())});
  Camera* camera = Camera::main();

  if (camera) {
    Affine2D view = camera->WorldToScreenMatrix();
    std::vector<WorldRenderer*> renderers = FindObjectsOfType<WorldRenderer>();
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](WorldRenderer* a, WorldRenderer* b) { return a->sortingOrder < b->sortingOrder; });
    for (WorldRenderer* r : renderers) {
      f.mesh.Clear();
      r->PopulateMesh(f.mesh);
      if (f.mesh.empty()) continue;
      Emit(out, f.mesh, view * r->transform().WorldMatrix(), r->color, 1.0f, std::nullopt);
    }
  }

  detail::CollectCanvases(f.canvases);
  for (Canvas* canvas : f.canvases) {
    if (canvas->rootCanvas()->renderMode == RenderMode::WorldSpace && !camera) continue;
    f.items.clear();
    detail::WalkCanvas(*canvas, camera, f.items);
    for (const auto& item : f.items) EmitGraphic(out, f.mesh, item);
  }
  out.SetClip(std::nullopt);
  out.SetTexture(nullptr);
}

const DrawList& CurrentDrawList() { return F().current; }
DrawList& MutableCurrentDrawList() { return F().current; }

Color ClearColor() {
  if (Camera* c = Camera::main()) return c->backgroundColor;
  return Color::Black();
}

}  // namespace Engine::UI
