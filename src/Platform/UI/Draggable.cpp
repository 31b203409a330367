/*
 * Carries an item on a canvas between lift and drop, then reports what lies beneath it. lifted_
 * means away from home and dragging_ means following the pointer; they differ when an item stays
 * where it was dropped. The home placement saved at the lift is what SnapBack restores.
 */
#include "Platform/UI/Draggable.h"

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"

namespace Engine::UI {

void Draggable::OnBeginDrag(PointerEventData&) {
  RectTransform* rt = GetComponent<RectTransform>();
  if (!canvas) {
    Canvas* near = gameObject()->GetComponentInParent<Canvas>();
    canvas = near ? near->rootCanvas() : nullptr;
  }
  if (!rt || !canvas) return;
  // An item picked up again while still away keeps its first home rather than recording the canvas
  // as one.
  if (!lifted_) {
    homeParent_ = gameObject()->parent();
    homeSibling_ = gameObject()->GetSiblingIndex();
    homeAnchorMin_ = rt->anchorMin();
    homeAnchorMax_ = rt->anchorMax();
    homePosition_ = rt->anchoredPosition();
    homeSize_ = rt->sizeDelta();
  }
  // Where the item's pivot is on screen, and how big it looks there (a scaled parent shrinks it), before it
  // changes parent: lifted, it keeps the size it was seen at.
  Vec2 corners[4];
  rt->GetWorldCorners(corners);
  RectTransform* top = canvas->rectTransform();
  const Vec2 seen = top->WorldToLocal(corners[2]) - top->WorldToLocal(corners[0]);
  const Vec2 world = rt->WorldMatrix().Apply({0, 0});
  gameObject()->SetParent(canvas->gameObject());
  gameObject()->SetAsLastSibling();
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetSizeDelta({std::abs(seen.x), std::abs(seen.y)});
  rt->SetAnchoredPosition(canvas->rectTransform()->WorldToLocal(world));
  // Only on the first lift: a second pass would record the already cleared flags as the settings
  // to restore.
  if (!lifted_) SetMaskable(false);
  lifted_ = true;
  dragging_ = true;
  hits_.clear();
  if (onBeginDrag) onBeginDrag(*this);
}

void Draggable::OnDrag(PointerEventData& data) {
  RectTransform* rt = GetComponent<RectTransform>();
  if (!dragging_ || !rt || !canvas) return;
  // Pointer movement is in pixels, the position in canvas units: 30 pixels at scale 2 move the
  // item 15 units.
  const float scale = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
  rt->SetAnchoredPosition(rt->anchoredPosition() + data.delta / scale);
}

void Draggable::OnEndDrag(PointerEventData& data) {
  if (!dragging_) return;
  dragging_ = false;
  hits_.clear();
  // Gathered before onDrop, while the item is still where it was released, so the handler can
  // query the hits.
  for (const RaycastResult& hit : EventSystem::current().RaycastAll(data.position))
    if (!Owns(hit.gameObject)) hits_.push_back(hit);
  // The handler may destroy this item; the reference then tests false and no member is touched
  // afterwards.
  Ref<Draggable> self(this);
  if (onDrop) onDrop(*this, dropTarget());
  if (self && snapBackOnDrop) SnapBack();
}

void Draggable::SnapBack() {
  if (!lifted_ || !homeParent_) return;
  RectTransform* rt = GetComponent<RectTransform>();
  // The parent comes first, since sibling index, anchors and position are all relative to it.
  gameObject()->SetParent(homeParent_.get());
  gameObject()->SetSiblingIndex(homeSibling_);
  if (rt) {
    rt->SetAnchors(homeAnchorMin_, homeAnchorMax_);
    rt->SetSizeDelta(homeSize_);
    rt->SetAnchoredPosition(homePosition_);
  }
  SetMaskable(true);
  lifted_ = false;
  dragging_ = false;
}

bool Draggable::Owns(GameObject* o) const {
  for (GameObject* p = o; p; p = p->parent())
    if (p == gameObject()) return true;
  return false;
}

// Carried items draw over masks; each graphic gets back the setting it had.
void Draggable::SetMaskable(bool restore) {
  if (restore) {
    // Graphics destroyed while carried are skipped.
    for (auto& [graphic, was] : maskable_)
      if (graphic) graphic->maskable = was;
    maskable_.clear();
    return;
  }
  maskable_.clear();
  for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>(true)) {
    maskable_.emplace_back(Ref<Graphic>(g), g->maskable);
    g->maskable = false;
  }
}

}  // namespace Engine::UI
