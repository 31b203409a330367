#pragma once
// EventTrigger — pointer events as listener lists, for objects that want a callback rather than a
// component of their own (a slot's tap area binds its pointer-down entry).
//
//   AddListener(type, fn)      fn(PointerEventData&) runs when that event reaches this object
//   RemoveAllListeners()
// Only the types with listeners make the object a handler of that event (so a trigger with just a down
// entry does not swallow drags meant for a parent).
#include <array>
#include <functional>

#include "Platform/UI/Behaviour.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/EventHandlers.h"

namespace Engine::UI {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag,
  Drop
};

class EventTrigger : public Behaviour,
                     public IEventFilter,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
 public:
  int AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn);
  void RemoveAllListeners();
  bool Has(EventTriggerType type) const;

  bool WantsEvent(const std::type_info& handlerInterface) const override;
  void OnPointerEnter(PointerEventData& d) override { Fire(EventTriggerType::PointerEnter, d); }
  void OnPointerExit(PointerEventData& d) override { Fire(EventTriggerType::PointerExit, d); }
  void OnPointerDown(PointerEventData& d) override { Fire(EventTriggerType::PointerDown, d); }
  void OnPointerUp(PointerEventData& d) override { Fire(EventTriggerType::PointerUp, d); }
  void OnPointerClick(PointerEventData& d) override { Fire(EventTriggerType::PointerClick, d); }
  void OnBeginDrag(PointerEventData& d) override { Fire(EventTriggerType::BeginDrag, d); }
  void OnDrag(PointerEventData& d) override { Fire(EventTriggerType::Drag, d); }
  void OnEndDrag(PointerEventData& d) override { Fire(EventTriggerType::EndDrag, d); }
  void OnDrop(PointerEventData& d) override { Fire(EventTriggerType::Drop, d); }

 private:
  void Fire(EventTriggerType type, PointerEventData& data) const;
  std::array<Event<PointerEventData&>, 9> entries_;
};

}  // namespace Engine::UI
