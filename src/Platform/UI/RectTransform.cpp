/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle, and writes the pivot's
 * place into the transform's local x and y. A query such as rect() goes through ResolveChain,
 * which runs Resolve on each rectangle from the top of the chain down, as a child needs its
 * parent's finished size and pivot. The transform can also be moved from outside, so Absorb
 * compares it with the last written place and folds the difference into the anchored position. The
 * results live in mutable fields, so const queries write to them and to the transform.
 */
#include "Platform/UI/RectTransform.h"

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Canvas.h"

namespace Engine::UI {
namespace {
RectTransform* ParentRect(const RectTransform& rt) {
  GameObject* parent = rt.gameObject() ? rt.gameObject()->parent() : nullptr;
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}
}  // namespace

// Moves made on the transform since the last layout become part of the anchored position. After a change
// of parent, a moved transform (the parent change kept its world place) is re-anchored in the new
// parent; an unmoved one keeps its anchored position, as its layout values came along unchanged.
void RectTransform::Absorb() const {
  // Before the first Resolve there is no written place to compare with; Resolve itself picks up an
  // earlier placement.
  if (!written_ || !gameObject()) return;
  Vec2 current = transform().localPosition.xy();
  const GameObject* parent = gameObject()->parent();
  if (parent != lastParent_) {
    lastParent_ = parent;
    if (current != lastLocal_) {
      Vec2 parentSize{0, 0}, parentPivot{0, 0};
      if (RectTransform* p = ParentRect(*this)) {
        parentSize = p->rect().size();
        parentPivot = p->pivot();
      }
      // The anchor reference is where the pivot sits at a zero anchored position, measured from
      // the parent's pivot. With a parent 200 wide, pivot 0.5 and both anchors at 0, it is -100 +
      // 200 * 0 = -100.
      Vec2 anchorRef = -(parentPivot * parentSize) + parentSize * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
      anchoredPosition_ = current - anchorRef;
    }
    lastLocal_ = current;
    return;
  }
  if (current != lastLocal_) {
    // Only the difference is added: written at 60 with anchored position 10, then moved to 65, the
    // anchored position becomes 15.
    anchoredPosition_ += current - lastLocal_;
    lastLocal_ = current;
  }
}

Vec2 RectTransform::anchoredPosition() const {
  Absorb();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  // A pending move on the transform is used up first; left for later, it would be added on top of
  // v.
  Absorb();
  explicitPosition_ = true;
  anchoredPosition_ = v;
}

void RectTransform::Resolve(Vec2 parentSize, Vec2 parentPivot) const {
  Absorb();
  Vec2 spread = anchorMax_ - anchorMin_;
  Vec2 size = parentSize * spread + sizeDelta_;
  Vec2 parentMin = -(parentPivot * parentSize);
  Vec2 anchorRef = parentMin + parentSize * (anchorMin_ + spread * pivot_);
  if (!written_ && !explicitPosition_ && gameObject()) {
    // A transform placed before the rectangle knew its anchors keeps its place.
    Vec2 placed = transform().localPosition.xy();
    // A reference at -100 and a transform placed at 30 give an anchored position of 130, so the
    // local place computed below is 30 again. A transform at exactly (0, 0) counts as never
    // placed.
    if (placed != Vec2{0, 0}) anchoredPosition_ = placed - anchorRef;
  }
  Vec2 local = anchorRef + anchoredPosition_;
  rect_ = Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
  if (gameObject()) {
    // Only x and y are overwritten; z stays as it was set.
    Vec3& lp = const_cast<Transform&>(transform()).localPosition;
    lp.x = local.x;
    lp.y = local.y;
  }
  // This must equal what was just written, or the next Absorb would take the layout's own write
  // for an outside move.
  lastLocal_ = local;
  lastParent_ = gameObject() ? gameObject()->parent() : nullptr;
  written_ = true;
}

// Resolves from the topmost rectangle of the unbroken chain down to this one, so that a query made
// between frames sees the current anchors of every parent.
void RectTransform::ResolveChain() const {
  std::vector<const RectTransform*> chain;
  for (const RectTransform* r = this; r; r = ParentRect(*r)) chain.push_back(r);
  Vec2 parentSize{0, 0}, parentPivot{0, 0};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const RectTransform* r = *it;
    // The canvas acts before Resolve reads this rectangle's fields, so whatever it sets on them
    // counts in this same pass.
    if (r->drivingCanvas_) r->drivingCanvas_->ApplyRootRect();
    r->Resolve(parentSize, parentPivot);
    parentSize = r->rect_.size();
    parentPivot = r->pivot_;
  }
}

Rect RectTransform::rect() const {
  ResolveChain();
  return rect_;
}

void RectTransform::GetLocalCorners(Vec2 out[4]) const {
  Rect r = rect();
  out[0] = {r.x, r.y};
  out[1] = {r.x, r.yMax()};
  out[2] = {r.xMax(), r.yMax()};
  out[3] = {r.xMax(), r.y};
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
  // Must come before the matrix is read: it resolves the chain, which updates the local positions
  // the matrix is built from.
  GetLocalCorners(out);
  Affine2D m = transform().WorldMatrix();
  for (int i = 0; i < 4; ++i) out[i] = m.Apply(out[i]);
}

Affine2D RectTransform::WorldMatrix() const {
  ResolveChain();
  return transform().WorldMatrix();
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
  // WorldToLocal also resolves the chain, so rect_ is current in the test below. A rectangle with
  // zero or negative width or height contains no point.
  Vec2 local = WorldToLocal(world);
  return rect_.width > 0 && rect_.height > 0 && rect_.Contains(local);
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vec2::One() - pivot_); }

// The size shrinks by the shift and the pivot moves by its share of it. With anchored position 10,
// size delta 100 and pivot 0.5 the offsets are -40 and 60; setting the minimum to -20 gives size
// delta 80 and position 20, and the maximum stays 60.
void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 offset = v - offsetMin();
  explicitPosition_ = true;
  sizeDelta_ -= offset;
  anchoredPosition_ += offset * (Vec2::One() - pivot_);
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - offsetMax();
  explicitPosition_ = true;
  sizeDelta_ += offset;
  anchoredPosition_ += offset * pivot_;
}

// Resolve adds the parent's share back: for a parent 400 wide and an anchor spread of 0.5, asking
// for 300 stores 300 - 200 = 100. Without a parent rectangle the size is stored as it is.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vec2 parentSize{0, 0};
  if (RectTransform* p = ParentRect(*this)) parentSize = p->rect().size();
  int a = static_cast<int>(axis);
  float spread = a == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
  float parent = a == 0 ? parentSize.x : parentSize.y;
  (a == 0 ? sizeDelta_.x : sizeDelta_.y) = size - parent * spread;
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.0f : 0.0f;
  // Runs before the anchors change, because re-anchoring after a change of parent reads them, and
  // the other axis keeps its result.
  Absorb();
  auto at = [axis](Vec2& v) -> float& { return axis == 0 ? v.x : v.y; };
  at(anchorMin_) = anchor;
  at(anchorMax_) = anchor;
  at(sizeDelta_) = size;
  explicitPosition_ = true;
  float p = at(pivot_);
  // The pivot lies inside the edge by the inset plus its own distance to that side. Right edge,
  // inset 10, size 100, pivot 0.5: -10 - 50 = -60, so the right side ends at -10.
  at(anchoredPosition_) = end ? -inset - size * (1 - p) : inset + size * p;
}

void RectTransform::Stretch() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  pivot_ = {0.5f, 0.5f};
  // The position is overwritten below; the call matters because it marks an outside move as seen,
  // so the next Resolve does not add it to the zero offset.
  Absorb();
  explicitPosition_ = true;
  anchoredPosition_ = {0, 0};
  sizeDelta_ = {0, 0};
}

}  // namespace Engine::UI
