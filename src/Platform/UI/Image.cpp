/*
 * Turns an image's settings into quads or a triangle fan in the rectangle's own space, y up.
 * PopulateMesh is the entry point: it binds the sprite's texture, then hands the rectangle to the
 * plain, nine-patch or filled builder, first shrinking it to the sprite's aspect where that
 * applies. Radial fills get their outline from RadialFillPolygon, and UvMap gives each outline
 * point its place in the sprite. Sprite v runs downwards while positions run upwards, so every
 * path here pairs the rectangle's bottom with uv1.y.
 */
#include "Platform/UI/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"

namespace Engine::UI {
namespace {

struct UvMap {
  Rect r;
  Vec2 uv0, uv1;  // top-left, bottom-right of the sprite in the texture
  // Maps a point by its fraction of the whole rectangle, so a partial fill crops the sprite
  // instead of squeezing it. A zero width or height gives fraction 0 rather than a division by
  // zero.
  Vec2 At(Vec2 p) const {
    float tx = r.width > 0 ? (p.x - r.x) / r.width : 0;
    float ty = r.height > 0 ? (p.y - r.y) / r.height : 0;
    return {Lerp(uv0.x, uv1.x, tx), Lerp(uv1.y, uv0.y, ty)};
  }
};

// fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
float Normalize360(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

}  // namespace

// Angles are in degrees, counter-clockwise from +x. For a square swept -90 from -90 around its
// middle, the result is the centre, the bottom midpoint, the bottom-left corner (45 into the
// sweep) and the left midpoint.
void RadialFillPolygon(Rect r, Vec2 c, float start, float sweep, std::vector<Vec2>& out) {
  out.clear();
  if (std::abs(sweep) <= 0 || r.width <= 0 || r.height <= 0) return;
  sweep = std::clamp(sweep, -360.0f, 360.0f);
  // Casts a ray from the centre and stops at the nearest side it heads towards.
  auto boundary = [&](float degrees) {
    Vec2 d{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
    float t = 1e30f;
    // The thresholds treat a nearly axis-aligned ray as parallel. Float cos(90°) is not exactly 0,
    // and with the centre on a side that residue could give t = 0 and collapse the ray.
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    t = std::max(0.0f, t);
    return c + d * t;
  };
  float sign = sweep > 0 ? 1.0f : -1.0f;
  float span = std::abs(sweep);
  struct Corner {
    float rel;
    Vec2 p;
  };
  std::vector<Corner> corners;
  const Vec2 rc[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
  for (Vec2 p : rc) {
    Vec2 d = p - c;
    // A quarter fill is centred on a corner, which has no direction from itself.
    if (d.Length() < 1e-4f) continue;
    float angle = std::atan2(d.y, d.x) * kRad2Deg;
    // Measured in the sweep's own direction, so one ascending sort orders the corners for both
    // directions.
    float rel = Normalize360((angle - start) * sign);
    // Corners at either end of the sweep are left out because boundary() already adds those
    // points.
    if (rel > 1e-4f && rel < span - 1e-4f) corners.push_back({rel, p});
  }
  std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.rel < b.rel; });
  out.push_back(c);
  out.push_back(boundary(start));
  for (const auto& k : corners) out.push_back(k.p);
  out.push_back(boundary(start + sweep));
}

void Image::SetFillAmount(float amount) {
  // Written as a negated range test so that NaN, which fails every comparison, also lands here and
  // becomes 0.
  if (!(amount >= 0.0f && amount <= 1.0f)) {
    if (!warnedFill_) {
      warnedFill_ = true;
      Log::Warning(Log::Format("Image '{0}': fill amount {1} is outside 0–1; clamped", name(), amount));
    }
    amount = std::isnan(amount) ? 0.0f : Clamp01(amount);
  }
  fillAmount_ = amount;
}

float Image::pixelsPerUnit() const {
  float spritePpu = sprite ? sprite->pixelsPerUnit() : 100.0f;
  float reference = walkReferencePpu_ > 0 ? walkReferencePpu_ : 100.0f;
  // Before the first canvas walk there is no stored reference, so the root canvas's scaler is
  // asked; without one, 100 stands.
  if (walkReferencePpu_ <= 0)
    if (Canvas* c = canvas())
      if (auto* scaler = c->rootCanvas()->GetComponent<CanvasScaler>()) reference = scaler->referencePixelsPerUnit;
  return reference > 0 ? spritePpu / reference : 1.0f;
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  Vec2 size = sprite->size() / pixelsPerUnit();
  // With both anchors together the parent's size no longer contributes, so sizeDelta is the full
  // size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(size);
}

Rect Image::DrawingRect(Rect r) const {
  if (!preserveAspect || !sprite || sprite->size().y <= 0 || r.height <= 0) return r;
  RectTransform* rt = rectTransform();
  Vec2 pivot = rt ? rt->pivot() : Vec2{0.5f, 0.5f};
  float spriteRatio = sprite->size().x / sprite->size().y;
  float rectRatio = r.width / r.height;
  // The sprite is relatively wider, so width stays and height shrinks. In the other case a square
  // sprite in a 200 by 100 rectangle becomes 100 wide, and a pivot of 0.5 shifts it right by 50.
  if (spriteRatio > rectRatio) {
    float old = r.height;
    r.height = r.width / spriteRatio;
    r.y += (old - r.height) * pivot.y;
  } else {
    float old = r.width;
    r.width = r.height * spriteRatio;
    r.x += (old - r.width) * pivot.x;
  }
  return r;
}

void Image::PopulateMesh(MeshBuilder& mesh) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->cachedRect();
  if (!HasArea(r)) return;
  // Must come before any triangles, since the builder files each one under the texture set at that
  // moment.
  mesh.SetTexture(sprite ? sprite->texture().get() : nullptr);
  switch (type) {
    case Type::Sliced:
      if (sprite && !sprite->border().IsZero()) {
        Sliced(mesh, r);
        return;
      }
      // Takes the full rectangle: preserveAspect has no effect on a sliced image, even without
      // borders.
      Simple(mesh, r);
      return;
    case Type::Filled:
      Filled(mesh, DrawingRect(r));
      return;
    case Type::Simple:
    case Type::Tiled:
      Simple(mesh, DrawingRect(r));
      return;
  }
}

void Image::Simple(MeshBuilder& mesh, Rect r) const {
  Vec2 uv0 = sprite ? sprite->uvMin() : Vec2{0, 0};
  Vec2 uv1 = sprite ? sprite->uvMax() : Vec2{1, 1};
  const Vec2 p[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
  const Vec2 uv[4] = {{uv0.x, uv1.y}, {uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}};
  mesh.AddQuad(p, uv, color);
}

// Nine patches: borders keep their size (scaled down together when the rectangle is too small for them),
// the edges stretch along one axis and the centre along both.
void Image::Sliced(MeshBuilder& mesh, Rect r) const {
  // The sprite must not be null here; PopulateMesh checks it.
  const SpriteBorder& b = sprite->border();
  float ppu = pixelsPerUnit() * (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f);
  float left = b.left / ppu, right = b.right / ppu, bottom = b.bottom / ppu, top = b.top / ppu;
  if (left + right > r.width && left + right > 0) {
    // Borders of 30 and 10 in a width of 20 get k = 0.5 and become 15 and 5. The texture
    // coordinates below keep the full borders, so corners are squashed, not cut.
    float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  Vec2 uv0 = sprite->uvMin(), uv1 = sprite->uvMax();
  Vec2 texSize{sprite->texture() ? float(sprite->texture()->width()) : sprite->size().x,
               sprite->texture() ? float(sprite->texture()->height()) : sprite->size().y};
  const float xs[4] = {r.x, r.x + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.y, r.y + bottom, r.yMax() - top, r.yMax()};
  const float us[4] = {uv0.x, uv0.x + b.left / texSize.x, uv1.x - b.right / texSize.x, uv1.x};
  // v runs downwards in the texture: the bottom row of the image is at uv1.y.
  const float vs[4] = {uv1.y, uv1.y - b.bottom / texSize.y, uv0.y + b.top / texSize.y, uv0.y};
  for (int iy = 0; iy < 3; ++iy)
    for (int ix = 0; ix < 3; ++ix) {
      if (ix == 1 && iy == 1 && !fillCenter) continue;
      // Absent borders and used-up middles give empty patches, which are skipped.
      if (xs[ix + 1] - xs[ix] <= 0 || ys[iy + 1] - ys[iy] <= 0) continue;
      const Vec2 p[4] = {{xs[ix], ys[iy]}, {xs[ix], ys[iy + 1]}, {xs[ix + 1], ys[iy + 1]}, {xs[ix + 1], ys[iy]}};
      const Vec2 uv[4] = {{us[ix], vs[iy]}, {us[ix], vs[iy + 1]}, {us[ix + 1], vs[iy + 1]}, {us[ix + 1], vs[iy]}};
      mesh.AddQuad(p, uv, color);
    }
}

void Image::Filled(MeshBuilder& mesh, Rect r) const {
  float amount = fillAmount_;
  if (amount <= 0) return;
  UvMap map{r, sprite ? sprite->uvMin() : Vec2{0, 0}, sprite ? sprite->uvMax() : Vec2{1, 1}};
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    Rect f = r;
    if (fillMethod == FillMethod::Horizontal) {
      f.width = r.width * amount;
      // Origin 1 grows from the far side: a quarter of a 200 wide rectangle covers its last 50
      // units.
      if (fillOrigin == 1) f.x = r.xMax() - f.width;
    } else {
      f.height = r.height * amount;
      if (fillOrigin == 1) f.y = r.yMax() - f.height;
    }
    const Vec2 p[4] = {{f.x, f.y}, {f.x, f.yMax()}, {f.xMax(), f.yMax()}, {f.xMax(), f.y}};
    const Vec2 uv[4] = {map.At(p[0]), map.At(p[1]), map.At(p[2]), map.At(p[3])};
    mesh.AddQuad(p, uv, color);
    return;
  }
  Vec2 centre;
  float start = 0, span = 360;
  // Wraps any origin into 0–3, negatives included (-1 becomes 3), so the tables below stay in
  // bounds.
  int o = ((fillOrigin % 4) + 4) % 4;
  if (fillMethod == FillMethod::Radial360) {
    centre = r.center();
    const float starts[4] = {-90, 0, 90, 180};
    start = starts[o];
  } else if (fillMethod == FillMethod::Radial180) {
    span = 180;
    const Vec2 centres[4] = {
        {r.center().x, r.y}, {r.x, r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
    // Clockwise from the edge's centre starts on the side to the left of the edge seen from inside.
    const float clockwiseStarts[4] = {180, 90, 0, -90};
    centre = centres[o];
    // Counter-clockwise covers the same half from its other end: for the bottom edge, clockwise
    // runs from 180 through 90 to 0, and the reverse starts at 360.
    start = fillClockwise ? clockwiseStarts[o] : clockwiseStarts[o] + 180;
  } else {
    span = 90;
    const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    const float clockwiseStarts[4] = {90, 0, -90, 180};
    centre = corners[o];
    start = fillClockwise ? clockwiseStarts[o] : clockwiseStarts[o] - 90;
  }
  float sweep = span * amount * (fillClockwise ? -1.0f : 1.0f);
  // Kept between calls to reuse its memory; RadialFillPolygon clears it first.
  static thread_local std::vector<Vec2> poly;
  RadialFillPolygon(r, centre, start, sweep, poly);
  if (poly.size() < 3) return;
  uint32_t base = mesh.AddVertex(poly[0], map.At(poly[0]), color);
  for (size_t i = 1; i < poly.size(); ++i) mesh.AddVertex(poly[i], map.At(poly[i]), color);
  // Relies on the vertices above having consecutive indices. Seven outline points, as in a full
  // turn around the middle, make five triangles.
  for (uint32_t i = 1; i + 1 < poly.size(); ++i) mesh.AddTriangle(base, base + i, base + i + 1);
}

}  // namespace Engine::UI
