#pragma once
// ScrollRect — drag a content rectangle inside a viewport (put a RectMask on the viewport to clip it).
//
//   content, viewport (default: this object's rectangle), horizontal, vertical
//   clamped             content edges never leave the viewport's edges (content smaller than the
//                       viewport sits at its top-left)
//   inertia, decelerationRate (velocity kept per second)
//   scrollSensitivity   canvas units the content moves per mouse-wheel step (wheel away: content down,
//                       showing what is above)
//   onValueChanged      Event<Vec2> with normalizedPosition after every move
//   normalizedPosition()  0–1 per axis (x: 0 = left edge shown, y: 0 = bottom shown)
#include "Platform/Engine/Object.h"
#include "Platform/UI/Behaviour.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/EventHandlers.h"

namespace Engine::UI {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  bool clamped = true;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 40.0f;  // canvas units per wheel step
  Event<Vec2> onValueChanged;

  Vec2 velocity() const { return velocity_; }
  Vec2 normalizedPosition() const;
  bool dragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  void LateUpdate() override;

 private:
  RectTransform* View() const;
  void MoveTo(Vec2 anchored);
  Vec2 ClampOffset(Vec2 anchored) const;
  Vec2 pointerStart_{0, 0}, contentStart_{0, 0}, velocity_{0, 0}, lastPosition_{0, 0};
  bool dragging_ = false;
};

}  // namespace Engine::UI
