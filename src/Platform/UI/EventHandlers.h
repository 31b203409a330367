#pragma once
// Pointer handler interfaces: a component that derives from one receives that event when its object (or,
// for most events, a child without a handler of its own) is under the pointer. Only active and enabled
// components receive events.
//
//   IPointerEnterHandler / IPointerExitHandler    the pointer came over / left the object or a child
//   IPointerDownHandler / IPointerUpHandler       press and release (up goes to the object that took down)
//   IPointerClickHandler                          down and up on the same object, without a drag between
//   IInitializePotentialDragHandler               at the press, on the object that would be dragged
//   IBeginDragHandler / IDragHandler / IEndDragHandler   after the pointer moved past the drag threshold
//   IDropHandler                                  on the object under the pointer when a drag ends
//   IScrollHandler                                the mouse wheel turned over the object
#include <typeinfo>

namespace Engine::UI {

class PointerEventData;

// A component that implements several handler interfaces but takes only some events at a time.
struct IEventFilter {
  virtual ~IEventFilter() = default;
  virtual bool WantsEvent(const std::type_info& handlerInterface) const = 0;
};

struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
// The mouse wheel turned over the object (or a child without a handler of its own): data.scrollDelta.
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};
// Not a pointer event: called by the canvas walk when the object's rectangle changed size since the walk
// before (screen resize, scaler change, layout). Screen fitting re-fits from here.
struct IRectTransformDimensionsChange {
  virtual ~IRectTransformDimensionsChange() = default;
  virtual void OnRectTransformDimensionsChange() = 0;
};
struct IDropHandler {
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& data) = 0;
};

}  // namespace Engine::UI
