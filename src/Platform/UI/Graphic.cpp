/*
 * Supplies what drawn UI elements share: the rectangle lookup, a timed tint, a plain quad as the
 * default mesh, and the effects that duplicate a finished mesh. The tint is computed from the
 * clock whenever it is read, so a fade needs no per-frame update.
 */
#include "Platform/UI/Graphic.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

namespace Engine::UI {

void Graphic::Awake() {
  rect_ = GetComponent<RectTransform>();
  if (!rect_) rect_ = gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
  if (!rect_ || !rect_->IsAlive()) rect_ = GetComponent<RectTransform>();
  return rect_;
}

// The search starts at the object itself and passes over disabled canvases.
Canvas* Graphic::canvas() const {
  for (GameObject* o = gameObject(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale) {
  // Read before the other fields change, so a fade started during another one continues from the
  // colour reached so far.
  tintFrom_ = tint();
  tintTo_ = target;
  fadeUnscaled_ = ignoreTimeScale;
  fadeStart_ = ignoreTimeScale ? Time::unscaledTime() : Time::time();
  fadeDuration_ = duration > 0 ? duration : 0;
}

Color Graphic::tint() const {
  // A zero duration shows the target at once and avoids the division below. A 0.2 s fade is a
  // quarter done after 0.05 s, and stays at its target once over.
  if (fadeDuration_ <= 0) return tintTo_;
  double now = fadeUnscaled_ ? Time::unscaledTime() : Time::time();
  float t = Clamp01(float((now - fadeStart_) / fadeDuration_));
  return Color::Lerp(tintFrom_, tintTo_, t);
}

void Graphic::PopulateMesh(MeshBuilder& mesh) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->cachedRect();
  if (!HasArea(r)) return;
  const Vec2 p[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
  // Positions run y up but v runs down, so the bottom corners take v = 1.
  const Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  mesh.SetTexture(nullptr);
  mesh.AddQuad(p, uv, color);
}

// The caller has already tested the rectangle; an override can only narrow the hit area.
bool Graphic::Raycast(Vec2) const { return true; }

bool Graphic::HasArea(Rect r) const {
  // Negative sizes warn once per graphic, while zero sizes are skipped silently.
  if ((r.width < 0 || r.height < 0) && !warnedSize_) {
    warnedSize_ = true;
    Log::Warning(Log::Format("Graphic '{0}': its rectangle has a negative size ({1} x {2}); nothing drawn", name(),
                             r.width, r.height));
  }
  return r.width > 0 && r.height > 0;
}

// Copies go first in the index list so they draw beneath the original.
void Shadow::AppendCopies(MeshBuilder& mesh, const Vec2* offsets, int count) const {
  if (mesh.empty()) return;
  // These are copies, because Clear empties the mesh they came from.
  auto vertices = mesh.vertices();
  auto indices = mesh.indices();
  auto runs = mesh.runs();
  mesh.Clear();
  // The last pass is the original. An outline of a four-vertex quad gives 20 vertices, with the
  // original's starting at base 16.
  for (int k = 0; k <= count; ++k) {
    bool original = k == count;
    uint32_t base = static_cast<uint32_t>(mesh.vertices().size());
    for (const auto& v : vertices) {
      if (original) {
        mesh.AddVertex(v.position, v.uv, v.color);
      } else {
        Color c = effectColor;
        // Lets the effect fade with the graphic: 0.5 on a half-transparent vertex becomes 0.25.
        if (useGraphicAlpha) c.a *= v.color.a;
        mesh.AddVertex(v.position + offsets[k], v.uv, c);
      }
    }
    for (const auto& run : runs) {
      // Each run keeps its own texture and blend mode in every copy.
      mesh.SetTexture(run.texture);
      mesh.SetBlend(run.blend);
      for (uint32_t i = 0; i + 2 < run.indexCount; i += 3)
        mesh.AddTriangle(base + indices[run.firstIndex + i], base + indices[run.firstIndex + i + 1],
                         base + indices[run.firstIndex + i + 2]);
    }
  }
  mesh.SetBlend(BlendMode::Normal);
}

// The single distance is passed as an array of one offset.
void Shadow::ModifyMesh(MeshBuilder& mesh) const { AppendCopies(mesh, &effectDistance, 1); }

void Outline::ModifyMesh(MeshBuilder& mesh) const {
  const Vec2 d = effectDistance;
  const Vec2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
  AppendCopies(mesh, offsets, 4);
}

}  // namespace Engine::UI
