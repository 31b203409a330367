/*
 * Keeps one listener list per event type and answers, through WantsEvent, which handler interfaces
 * the object takes at the moment, so adding or removing listeners changes that answer at once.
 */
#include "Platform/UI/EventTrigger.h"

namespace Engine::UI {

// The enum value is the array index, from PointerEnter at 0 to Drop at 8, so a new type needs a
// larger entries_ and its own line in WantsEvent.
int EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn) {
  return entries_[static_cast<size_t>(type)].AddListener(std::move(fn));
}

void EventTrigger::RemoveAllListeners() {
  for (auto& e : entries_) e.RemoveAllListeners();
}

bool EventTrigger::Has(EventTriggerType type) const { return entries_[static_cast<size_t>(type)].listenerCount() > 0; }

bool EventTrigger::WantsEvent(const std::type_info& h) const {
  using T = EventTriggerType;
  if (h == typeid(IPointerEnterHandler)) return Has(T::PointerEnter);
  if (h == typeid(IPointerExitHandler)) return Has(T::PointerExit);
  if (h == typeid(IPointerDownHandler)) return Has(T::PointerDown);
  if (h == typeid(IPointerUpHandler)) return Has(T::PointerUp);
  if (h == typeid(IPointerClickHandler)) return Has(T::PointerClick);
  // A drag needs its whole sequence: any drag entry takes all three.
  if (h == typeid(IBeginDragHandler) || h == typeid(IDragHandler) || h == typeid(IEndDragHandler))
    return Has(T::BeginDrag) || Has(T::Drag) || Has(T::EndDrag);
  if (h == typeid(IDropHandler)) return Has(T::Drop);
  // Interfaces without an entry type, such as scrolling, are refused.
  return false;
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& data) const {
  entries_[static_cast<size_t>(type)].Invoke(data);
}

}  // namespace Engine::UI
