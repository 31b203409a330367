/*
 * Turns the frame's queued input into handler calls on UI objects. Process finds or creates one
 * record per pointer id, raycasts for the front object, then passes the record to Down, Drag, Up
 * or EnterExit. The record carries the state between events: Down picks the press, click and drag
 * targets, Drag may withdraw the press and the click, and Up uses what is left and clears it.
 * Handlers get the same mutable record, so the order in which fields are set around each call is
 * part of the behaviour they see.
 */
#include "Platform/UI/EventSystem.h"

#include <algorithm>

#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Camera.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventHandlers.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Input.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/detail/CanvasWalk.h"
#include "Platform/UI/detail/Dispatch.h"

namespace Engine::UI {

EventSystem& EventSystem::current() {
  static EventSystem system;
  return system;
}

// The scratch buffers are shared by all calls on a thread, so a Graphic::Raycast override must not
// start another raycast from inside this loop.
void EventSystem::RaycastAll(Vec2 p, std::vector<RaycastResult>& out) const {
  out.clear();
  static thread_local detail::SceneUI scene;
  static thread_local std::vector<detail::GraphicItem> items;
  detail::CollectScene(scene);
  Camera* camera = scene.camera;
  auto hasRaycaster = [](Canvas* c) {
    auto* r = c->GetComponent<GraphicRaycaster>();
    return r && r->enabled();
  };
  for (auto it = scene.canvases.rbegin(); it != scene.canvases.rend(); ++it) {
    Canvas* canvas = it->canvas;
    if (!hasRaycaster(canvas) && !hasRaycaster(it->root)) continue;
    if (it->root->renderMode == RenderMode::WorldSpace && !camera) continue;
    items.clear();
    detail::WalkCanvas(*it, camera, items);
    // Items lie in drawing order, so walking backwards yields the front one first. The index is
    // signed so that an empty list starts at -1 and the loop ends after item 0.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
      const detail::GraphicItem& item = items[i];
      Graphic* g = item.graphic;
      if (!g->raycastTarget || !item.blocksRaycasts || !g->isActiveAndEnabled()) continue;
      // The clip is tested with the screen point itself, before the conversion to the graphic's
      // local space below.
      if (item.hitClip && !item.hitClip->Contains(p)) continue;
      RectTransform* rt = g->rectTransform();
      if (!rt) continue;
      Rect r = rt->cachedRect();
      if (r.width <= 0 || r.height <= 0) continue;
      // Moving the point into local space, rather than the rectangle to the screen, keeps the test
      // exact for rotated or scaled graphics.
      Vec2 local = item.toScreen.Inverse().Apply(p);
      if (!r.Contains(local) || !g->Raycast(local)) continue;
      RaycastResult hit;
      hit.gameObject = g->gameObject();
      hit.graphic = g;
      hit.canvas = canvas;
      // The depth is the index in this canvas's walk: larger is nearer the front, but values from
      // different canvases do not compare.
      hit.depth = i;
      hit.sortingOrder = canvas->sortingOrder;
      hit.screenPosition = p;
      out.push_back(hit);
    }
  }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPosition) const {
  std::vector<RaycastResult> out;
  RaycastAll(screenPosition, out);
  return out;
}

// Returns a copy of the first hit, so a later raycast made by a handler cannot change it. With no
// hit, the result is a default one.
RaycastResult EventSystem::FrontHit(Vec2 position) const {
  static thread_local std::vector<RaycastResult> hits;
  RaycastAll(position, hits);
  return hits.empty() ? RaycastResult{} : hits.front();
}

// Tests the stored position against the scene as it is now. A touch that has been released has no
// record any more and gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return false;
  return FrontHit(it->second.position).isValid();
}

// The pointer leads into the map and stays valid until that record is erased, by the release of a
// touch or by Reset.
const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Reset() { pointers_.clear(); }

namespace {
const int kReset =
    Runtime::AddResetHook("Pointer events", Runtime::kResetEngine, [] { EventSystem::current().Reset(); });
}  // namespace

void EventSystem::Process() {
  const auto& events = Input::pointerEvents();
  for (size_t i = 0; i < events.size(); ++i) {
    const PointerInputEvent& e = events[i];
    // Several moves of one pointer in a frame count as one move to the last place (the delta covers
    // them all), as a frame sees only where the pointer is.
    if (e.action == PointerAction::Move && i + 1 < events.size() && events[i + 1].action == PointerAction::Move &&
        events[i + 1].pointerId == e.pointerId)
      continue;
    bool touch = e.pointerId != Input::kMousePointer;
    auto [it, fresh] = pointers_.try_emplace(e.pointerId);
    PointerEventData& d = it->second;
    // A new record starts at the event's own position, so its first delta is zero instead of a
    // jump from the origin.
    if (fresh) {
      d.pointerId = e.pointerId;
      d.position = e.position;
    }
    // Skipped moves never touched d.position, so the difference spans them all: from x = 5, moves
    // to 10, 14 and 20 give one delta of 15.
    d.delta = e.position - d.position;
    d.position = e.position;
    d.used = false;
    d.pointerCurrentRaycast = FrontHit(e.position);
    GameObject* over = d.pointerCurrentRaycast.gameObject;
    switch (e.action) {
      case PointerAction::Down:
        if (d.pressed) Up(d, false);  // a lost release: finish the old press first
        Down(d);
        break;
      case PointerAction::Move:
        // A touch hovers only while pressed, whereas the mouse hovers all the time.
        if (!touch || d.pressed) EnterExit(d, over);
        if (d.delta != Vec2{0, 0}) Drag(d);
        break;
      case PointerAction::Scroll:
        // The wheel amount is set only while the scroll handlers run, so other events see zero.
        d.scrollDelta = e.scroll;
        EnterExit(d, over);
        detail::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(d); });
        d.scrollDelta = {0, 0};
        break;
      case PointerAction::Up:
        // Dragging comes before Up so that a late jump can still cancel the click: pressed at x =
        // 0 and released at x = 30 with a threshold of 10, it begins a drag first.
        if (d.delta != Vec2{0, 0}) Drag(d);  // the release may come with a last movement
        Up(d, touch);
        // Must follow Up, as d refers into this map entry. The mouse record stays, keeping its
        // position and hover chain.
        if (touch) pointers_.erase(e.pointerId);
        break;
    }
  }
}

void EventSystem::Down(PointerEventData& d) {
  GameObject* over = d.pointerCurrentRaycast.gameObject;
  d.pressed = true;
  d.eligibleForClick = true;
  d.delta = {0, 0};
  d.dragging = false;
  // Set again at each press and before the handlers run, so a potential-drag handler can turn the
  // threshold off for this press alone.
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  EnterExit(d, over);

  GameObject* pressed =
      detail::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  GameObject* click = detail::GetEventHandler<IPointerClickHandler>(over);
  // Without a down handler the click object counts as pressed, so Up still has an object to send
  // the release to.
  if (!pressed) pressed = click;
  double now = Time::unscaledTime();
  if (pressed && d.pointerPress.get() == pressed && now - d.clickTime < 0.3) {
    ++d.clickCount;
  } else {
    d.clickCount = 1;
  }
  d.clickTime = now;
  d.pointerPress = pressed;
  d.rawPointerPress = over;
  d.pointerClick = click;
  // Only a drag handler makes an object the target; one that has just a begin or end handler is
  // not found here.
  d.pointerDrag = detail::GetEventHandler<IDragHandler>(over);
  if (GameObject* drag = d.pointerDrag.get())
    detail::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Drag(PointerEventData& d) {
  if (!d.pressed || !d.pointerDrag) return;
  if (!d.dragging) {
    float moved = Vec2::Distance(d.pressPosition, d.position);
    // Measured in a straight line from the press, not along the path: (100,100) to (106,108) is 10
    // pixels, which already begins a drag at a threshold of 10.
    if (d.useDragThreshold && moved < float(pixelDragThreshold)) return;
    // Even with the threshold off, a drag needs some movement.
    if (moved <= 0) return;
    detail::Execute<IBeginDragHandler>(d.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    // Set after the call, so OnBeginDrag still sees dragging as false.
    d.dragging = true;
    d.eligibleForClick = false;  // a drag is never also a click
  }
  // The begin handler can change the record, so the target is checked again.
  if (!d.pointerDrag) return;
  // A button inside a scroll area, say, is released as soon as the area starts to drag. Clearing
  // pointerPress keeps Up from sending it a second release.
  if (d.pointerPress.get() != d.pointerDrag.get()) {
    if (GameObject* press = d.pointerPress.get())
      detail::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  detail::Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Up(PointerEventData& d, bool touch) {
  GameObject* over = d.pointerCurrentRaycast.gameObject;
  if (GameObject* press = d.pointerPress.get())
    detail::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  // Looked up afresh at the release: the click needs the same handler object as at the press,
  // though the pointer may have left and come back between.
  GameObject* clickHandler = detail::GetEventHandler<IPointerClickHandler>(over);
  if (d.eligibleForClick && d.pointerClick && d.pointerClick.get() == clickHandler)
    detail::Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  // Drop runs before end drag and while pointerDrag is still set, so the receiver can read what
  // was dropped on it.
  if (d.dragging && d.pointerDrag) detail::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  d.pointerClick = nullptr;
  // OnEndDrag still sees dragging and pointerDrag, but the press and click targets are already
  // cleared.
  if (d.dragging && d.pointerDrag)
    detail::Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
  d.pointerDrag = nullptr;
  d.pressed = false;
  // A lifted touch is over nothing, so its whole hover chain gets exit.
  if (touch) {
    EnterExit(d, nullptr);
  } else {
    // What lies under the pointer may have changed during the handlers.
    GameObject* now = FrontHit(d.position).gameObject;
    EnterExit(d, now);
  }
}

// Hovered = the chain from the object under the pointer up to its root. Objects that leave the chain get
// exit (deepest first), objects that join it get enter (deepest first).
void EventSystem::EnterExit(PointerEventData& d, GameObject* target) {
  // A null target must go on, or objects still in hovered would miss their exit. While the target
  // stays the same, the chain is not rebuilt, even if its parents change.
  if (target && d.pointerEnter.get() == target) return;
  std::vector<GameObject*> chain;
  for (GameObject* o = target; o; o = o->parent()) chain.push_back(o);
  std::vector<Ref<GameObject>> old = d.hovered;
  // Moving from child A to its sibling B sends exit to A and enter to B; their shared parent is in
  // both chains and hears nothing.
  for (auto& ref : old) {
    GameObject* o = ref.get();
    if (!o || std::find(chain.begin(), chain.end(), o) != chain.end()) continue;
    detail::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  }
  // Exit handlers see the old hover state; enter handlers see the new pointerEnter and a hovered
  // list that holds only the objects before them in the chain.
  d.hovered.clear();
  d.pointerEnter = target;
  for (GameObject* o : chain) {
    bool wasHovered = std::any_of(old.begin(), old.end(), [o](const Ref<GameObject>& r) { return r.get() == o; });
    if (!wasHovered) detail::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    d.hovered.emplace_back(o);
  }
}

}  // namespace Engine::UI
