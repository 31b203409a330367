/*
 * Keeps one table from event id to a shared list of callbacks and walks that list in order on each
 * post. An id's entry goes when its last listener does, so a missing entry means nobody listens.
 * No lock guards the table, so calls must stay on one thread. A hook added during static
 * initialisation lets an engine reset empty it.
 */
#include "Foundation/EventDispatcher.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"

namespace Korvel {

std::unordered_map<EventID, std::shared_ptr<EventDispatcher::ListenerList>>& EventDispatcher::Listeners() {
  static std::unordered_map<EventID, std::shared_ptr<ListenerList>> _listenersDict;
  return _listenersDict;
}

void EventDispatcher::RegisterListener(EventID eventID, EventCallback callback) {
  auto& entry = Listeners()[eventID];
  if (!entry) entry = std::make_shared<ListenerList>();
  entry->push_back(std::move(callback));
}

void EventDispatcher::PostEvent(EventID eventID, Engine::Component* sender, const EventParams& param) {
  auto& table = Listeners();
  auto found = table.find(eventID);
  if (found == table.end()) return;
  std::shared_ptr<ListenerList> list = found->second;
  size_t n = list->size();
  // n fixes the listeners present at the start, so additions wait; the second bound ends the loop
  // if the list shrinks meanwhile.
  for (size_t i = 0; i < n && i < list->size(); ++i) {
    // Hold the callback's own state: a nested registration may move the list's storage meanwhile.
    std::shared_ptr<const EventCallback::Core> core = (*list)[i].core_;
    std::string failure;
    bool failed = false;
    try {
      if (core && core->function) core->function(sender, param);
    } catch (const std::exception& e) {
      failed = true;
      failure = e.what();
    } catch (...) {
      failed = true;
      failure = "unknown exception";
    }
    if (!failed) continue;
    Engine::Log::Error(
        Engine::Log::Format("Error when PostEvent : {0}, message : {1}", Engine::EnumName(eventID), failure));
    auto at = list->begin() + static_cast<std::ptrdiff_t>(std::min(i, list->size()));
    // Nested changes may have shifted positions, so a callback no longer at i is searched for by
    // its shared core.
    if (at == list->end() || at->core_ != core) {
      at = std::find_if(list->begin(), list->end(), [&](const EventCallback& c) { return c.core_ == core; });
    }
    if (at == list->end()) continue;
    list->erase(at);
    // The next listener has moved into slot i, so both counters step back. At i = 0 the unsigned
    // value wraps and ++i returns it to 0: with A, B, C and A failing, B runs next at 0 and n is
    // 2.
    --i;
    --n;
    if (list->empty()) {
      auto again = table.find(eventID);
      // A nested call may have put a new list under this id; only the entry still holding this
      // list goes.
      if (again != table.end() && again->second == list) table.erase(again);
    }
  }
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback) {
  auto& table = Listeners();
  auto found = table.find(eventID);
  if (found == table.end()) {
    Engine::Log::Warning(
        Engine::Log::Format("RemoveListener, event : {0}, no listener found", Engine::EnumName(eventID)));
    return;
  }
  ListenerList& list = *found->second;
  auto at = std::find(list.begin(), list.end(), callback);
  if (at == list.end()) return;
  list.erase(at);
  // Must come last: erasing the entry can free the vector that list refers to.
  if (list.empty()) table.erase(found);
}

void EventDispatcher::RemoveListener(EventID eventID) {
  if (Listeners().erase(eventID) == 0) {
    Engine::Log::Warning(
        Engine::Log::Format("RemoveListener, event : {0}, no listener found", Engine::EnumName(eventID)));
  }
}

void EventDispatcher::RemoveRedundancies() {
  auto& table = Listeners();
  for (auto& [id, list] : table) {
    // Goes backwards, so an erase shifts only slots already checked.
    for (size_t i = list->size(); i-- > 0;) {
      const EventCallback& callback = (*list)[i];
      if (callback.IsEmpty() || callback.IsTargetDestroyed())
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Empty entries go after the loop, because erasing one inside it would invalidate the iterator
  // in use.
  std::erase_if(table, [](const auto& entry) { return entry.second->empty(); });
}

void EventDispatcher::ClearAllListener() { Listeners().clear(); }

int EventDispatcher::ListenerCount(EventID eventID) {
  auto& table = Listeners();
  auto found = table.find(eventID);
  return found == table.end() ? 0 : static_cast<int>(found->second->size());
}

}  // namespace Korvel

namespace {
const int kReset = Engine::Runtime::AddResetHook("Event bus", Engine::Runtime::kResetServices,
                                                 [] { Korvel::EventDispatcher::ClearAllListener(); });
}  // namespace
