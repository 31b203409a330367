/*
 * Moves a content rectangle by drag, wheel and inertia, all of which go through MoveTo. MoveTo
 * holds locked axes still, adds the correction from ClampOffset and raises onValueChanged only
 * when the position really changed. A drag records its start in OnBeginDrag, and LateUpdate
 * measures the speed while it lasts, then uses that speed to coast after release.
 */
#include "Platform/UI/ScrollRect.h"

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/PointerEventData.h"
#include "Platform/UI/RectTransform.h"

namespace Engine::UI {

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return GetComponent<RectTransform>();
}

// Content bounds in the viewport's space, with the content at the given anchored position.
Vec2 ScrollRect::ClampOffset(Vec2 anchored) const {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v || !clamped) return {0, 0};
  // The content is put at the proposed position just long enough to measure its corners, then put
  // back, so callers see no move.
  Vec2 keep = c->anchoredPosition();
  c->SetAnchoredPosition(anchored);
  Vec2 corners[4];
  c->GetWorldCorners(corners);
  Vec2 lo = v->WorldToLocal(corners[0]), hi = v->WorldToLocal(corners[2]);
  c->SetAnchoredPosition(keep);
  Rect view = v->rect();
  Vec2 offset{0, 0};
  if (horizontal) {
    // Content that fits is pinned to the left edge; wider content is corrected only where a gap
    // shows. With a view from 0 to 100 and content from 20 to 220, the offset is -20.
    if (hi.x - lo.x <= view.width)
      offset.x = view.x - lo.x;
    else if (lo.x > view.x)
      offset.x = view.x - lo.x;
    else if (hi.x < view.xMax())
      offset.x = view.xMax() - hi.x;
  }
  if (vertical) {
    // Content that fits is pinned to the top: in a view from 0 to 100, content from 10 to 70 is
    // raised by 30.
    if (hi.y - lo.y <= view.height)
      offset.y = view.yMax() - hi.y;
    else if (hi.y < view.yMax())
      offset.y = view.yMax() - hi.y;
    else if (lo.y > view.y)
      offset.y = view.y - lo.y;
  }
  return offset;
}

void ScrollRect::MoveTo(Vec2 anchored) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 current = c->anchoredPosition();
  if (!horizontal) anchored.x = current.x;
  if (!vertical) anchored.y = current.y;
  anchored += ClampOffset(anchored);
  if (anchored == current) return;
  c->SetAnchoredPosition(anchored);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  RectTransform* v = View();
  if (!content || !v) return;
  dragging_ = true;
  velocity_ = {0, 0};
  pointerStart_ = v->WorldToLocal(data.position);
  contentStart_ = content->anchoredPosition();
  lastPosition_ = contentStart_;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  RectTransform* v = View();
  if (!dragging_ || !content || !v) return;
  Vec2 local = v->WorldToLocal(data.position);
  // Always measured from the start of the drag, not summed from deltas, so movement lost against
  // an edge does not shift the grabbed point when the pointer returns.
  MoveTo(contentStart_ + (local - pointerStart_));
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  // During a drag a wheel move would be undone by the next OnDrag, which works from contentStart_.
  if (!content || dragging_) return;
  Vec2 step = data.scrollDelta * scrollSensitivity;
  if (vertical && !horizontal && step.y == 0) step.y = step.x;  // a sideways wheel scrolls a column too
  velocity_ = {0, 0};
  MoveTo(content->anchoredPosition() + Vec2{-step.x, -step.y});
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  float dt = float(Time::unscaledDeltaTime());
  if (dt <= 0) return;
  Vec2 now = c->anchoredPosition();
  if (dragging_) {
    Vec2 v = (now - lastPosition_) / dt;
    // Blends toward the newest speed to even out jerky frames: a frame of 0.02 s moves the
    // velocity 20% of the way.
    velocity_ = Vec2::Lerp(velocity_, v, std::min(1.0f, dt * 10));
  } else if (inertia && (std::abs(velocity_.x) > 1 || std::abs(velocity_.y) > 1)) {
    // Raising the rate to the power dt makes the decay independent of frame rate: at 0.135, one
    // second leaves 13.5% of the speed however many frames it took.
    velocity_ *= std::pow(decelerationRate, dt);
    MoveTo(now + velocity_ * dt);
    // No movement on either axis means an edge or a lock stopped it, so coasting ends.
    if (c->anchoredPosition() == now) velocity_ = {0, 0};
  } else {
    velocity_ = {0, 0};
  }
  lastPosition_ = c->anchoredPosition();
}

Vec2 ScrollRect::normalizedPosition() const {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return {0, 0};
  Vec2 corners[4];
  c->GetWorldCorners(corners);
  Vec2 lo = v->WorldToLocal(corners[0]), hi = v->WorldToLocal(corners[2]);
  Rect view = v->rect();
  // Content from -50 to 250 in a view from 0 to 100 has 200 of room, and (0 + 50) / 200 = 0.25.
  // Content with no room to scroll answers 0, which also avoids dividing by zero.
  auto norm = [](float contentLo, float contentHi, float viewLo, float viewHi) {
    float room = (contentHi - contentLo) - (viewHi - viewLo);
    return room <= 0 ? 0.0f : Clamp01((viewLo - contentLo) / room);
  };
  return {norm(lo.x, hi.x, view.x, view.xMax()), norm(lo.y, hi.y, view.y, view.yMax())};
}

}  // namespace Engine::UI
