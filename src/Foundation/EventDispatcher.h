#pragma once
// EventDispatcher — the process-wide event bus: EventID → listeners, called in the order they registered.
//
//   RegisterListener(id, callback)   appends; no duplicate check (twice registered = called twice a post)
//   RemoveListener(id, callback)     removes the first equal callback; the id's entry goes with its last
//                                    listener. No entry: warning "RemoveListener, event : <Id>, no listener found"
//   RemoveListener(id)               removes the id's whole entry (same warning when it has none)
//   PostEvent(id, sender, params)    calls every listener with the same sender and payload; no listener
//                                    is not an error. A listener that throws is logged
//                                    ("Error when PostEvent : <Id>, message : <what>") and dropped for good;
//                                    the others still run
//   RemoveRedundancies()             drops empty callbacks and those whose object was destroyed
//   ClearAllListener()               empties the table
//   ListenerCount(id)                how many listeners the id has (0 when no entry)
//
// Frame thread only. Listeners registered during a post wait for the next post; posting from inside a
// listener is fine. A listener must not unsubscribe itself or a sibling of the id being posted.
#include <memory>
#include <unordered_map>
#include <vector>

#include "Foundation/EventCallback.h"
#include "Foundation/EventID.h"

namespace Korvel {

class EventDispatcher {
 public:
  EventDispatcher() = delete;

  static void RegisterListener(EventID eventID, EventCallback callback);
  static void PostEvent(EventID eventID, Engine::Component* sender = nullptr, const EventParams& param = {});
  static void RemoveListener(EventID eventID, const EventCallback& callback);
  static void RemoveListener(EventID eventID);
  static void RemoveRedundancies();
  static void ClearAllListener();
  static int ListenerCount(EventID eventID);

 private:
  // Lists are shared so a post in progress keeps its list alive even when a nested post drops the entry.
  using ListenerList = std::vector<EventCallback>;
  static std::unordered_map<EventID, std::shared_ptr<ListenerList>>& Listeners();
};

}  // namespace Korvel
