#pragma once
// Draggable — an item the pointer picks up, carries above everything and drops on something.
//
//   auto* drag = tile->AddComponent<Engine::UI::Draggable>();
//   drag->onDrop = [](Engine::UI::Draggable& d, Engine::GameObject* target) {
//     if (auto* slot = d.DropTargetOf<Slot>()) slot->Take(d.gameObject());   // else: it flies home
//   };
//
//   On the drag's start the item leaves its parent for the top of its root canvas (drawn over every other
//   object there, and over masks: its graphics stop being maskable while it is carried), keeping its place
//   on screen; it then follows the pointer. At the drop it asks the event system what lies under the
//   pointer, front to back, leaving out itself and its children:
//     dropHits()        that hit list (valid in the drop handler's frame)
//     dropTarget()      the front one, or null
//     DropTargetOf<T>() the first hit that carries a T, on itself or an object above it, or null
//   and calls onDrop(item, dropTarget()). Then, with snapBackOnDrop (the default), it goes back to where it
//   was picked up: the same parent, sibling place, anchors and position. With snapBackOnDrop off it stays
//   where it was dropped, on the canvas, until SnapBack() is called.
//
//   onBeginDrag(item)  called when the item is lifted
//   dragging()         between lift and drop
//   SnapBack()         return home now (no-op when home; when the home parent is gone the item stays put)
//   canvas             the canvas it is carried on; default the root canvas above it at the lift
#include <functional>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/UI/EventHandlers.h"
#include "Platform/UI/PointerEventData.h"

namespace Engine::UI {

class Canvas;
class Graphic;

class Draggable : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  bool snapBackOnDrop = true;
  Ref<Canvas> canvas;
  std::function<void(Draggable&)> onBeginDrag;
  std::function<void(Draggable&, GameObject* target)> onDrop;

  bool dragging() const { return dragging_; }
  bool isHome() const { return !lifted_; }
  const std::vector<RaycastResult>& dropHits() const { return hits_; }
  GameObject* dropTarget() const { return hits_.empty() ? nullptr : hits_.front().gameObject; }
  template <typename T>
  T* DropTargetOf() const;
  void SnapBack();

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 private:
  bool Owns(GameObject* o) const;
  void SetMaskable(bool on);

  bool dragging_ = false;
  bool lifted_ = false;
  Ref<GameObject> homeParent_;
  int homeSibling_ = 0;
  Vec2 homeAnchorMin_{0.5f, 0.5f}, homeAnchorMax_{0.5f, 0.5f}, homePosition_{0, 0}, homeSize_{0, 0};
  std::vector<std::pair<Ref<Graphic>, bool>> maskable_;
  std::vector<RaycastResult> hits_;
};

template <typename T>
T* Draggable::DropTargetOf() const {
  for (const RaycastResult& hit : hits_)
    for (GameObject* o = hit.gameObject; o; o = o->parent())
      if (T* found = o->GetComponent<T>()) return found;
  return nullptr;
}

}  // namespace Engine::UI
