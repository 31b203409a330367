#pragma once
// EventSystem — turns this frame's pointer input into pointer events on UI objects. One per process; it
// runs as an EarlyUpdate engine system (UI::Install registers it), after Input::BeginFrame.
//
//   EventSystem::current()
//   RaycastAll(position, out)       every UI object under a screen point, front to back: canvases in reverse
//                                   drawing order, within a canvas the last drawn first. Counted: graphics
//                                   with raycastTarget, active and enabled, inside every mask above them, not
//                                   under a canvas group that stops blocking raycasts, on canvases that carry
//                                   a GraphicRaycaster (on themselves or their root canvas)
//   IsPointerOverGameObject(id)     the pointer's last position hits something
//   pixelDragThreshold              screen pixels the pointer must move, pressed, before a drag begins (10)
//   Process()                       the per-frame step
//   Reset()                         forgets every pointer (tests; objects do not get exit events)
//
// Consecutive moves of a pointer within a frame are taken as one move (to the last place, with the whole
// delta). Order of events for one pointer: move → enter/exit; down → enter (touch), down, potential drag; move
// while pressed → begin drag (once past the threshold; a press taken by another object gets its up now)
// then drag; up → up, click (same object, no drag), drop, end drag, then enter/exit for where it is now;
// wheel → scroll to the nearest scroll handler under the pointer.
#include <map>
#include <vector>

#include "Platform/UI/Behaviour.h"
#include "Platform/UI/PointerEventData.h"

namespace Engine::UI {

// Marks a canvas as hit by the pointer.
class GraphicRaycaster : public Behaviour {};

class EventSystem {
 public:
  static EventSystem& current();

  int pixelDragThreshold = 10;

  void RaycastAll(Vec2 screenPosition, std::vector<RaycastResult>& out) const;
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const {
    RaycastAll(data.position, out);
  }
  std::vector<RaycastResult> RaycastAll(Vec2 screenPosition) const;
  bool IsPointerOverGameObject(int pointerId = -1) const;
  const PointerEventData* pointer(int pointerId) const;

  void Process();
  void Reset();

 private:
  void Down(PointerEventData& d);
  void Drag(PointerEventData& d);
  void Up(PointerEventData& d, bool touch);
  void EnterExit(PointerEventData& d, GameObject* target);
  RaycastResult FrontHit(Vec2 position) const;

  std::map<int, PointerEventData> pointers_;
};

}  // namespace Engine::UI
