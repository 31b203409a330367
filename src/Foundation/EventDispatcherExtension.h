#pragma once
// EventDispatcherExtension — the bus called from a component; each form only forwards to EventDispatcher.
//
//   RegisterListener(c, id, callback)   RemoveListener(c, id, callback)   RemoveListener(c, id)
//   PostEvent(c, id [, params])         posts with c as the sender
#include "Foundation/EventDispatcher.h"

namespace Korvel {

class EventDispatcherExtension {
 public:
  EventDispatcherExtension() = delete;

  static void RegisterListener(Engine::Component*, EventID eventID, EventCallback callback) {
    EventDispatcher::RegisterListener(eventID, std::move(callback));
  }
  static void RemoveListener(Engine::Component*, EventID eventID, const EventCallback& callback) {
    EventDispatcher::RemoveListener(eventID, callback);
  }
  static void RemoveListener(Engine::Component*, EventID eventID) { EventDispatcher::RemoveListener(eventID); }
  static void PostEvent(Engine::Component* sender, EventID eventID, const EventParams& param = {}) {
    EventDispatcher::PostEvent(eventID, sender, param);
  }
};

}  // namespace Korvel
