#pragma once
// Event<Args...> — a list of listeners invoked in the order added (a button's onClick, trigger entries).
//
//   AddListener(fn) → id      RemoveListener(id)      RemoveAllListeners()
//   Invoke(args...)           calls every listener present when the call began; a listener that throws is
//                             logged and the others still run; listeners may add or remove listeners
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "Platform/Engine/Log.h"

namespace Engine::UI {

template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    int id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (const auto& e : copy) {
      try {
        if (e.fn) e.fn(args...);
      } catch (const std::exception& ex) {
        Log::Error(Log::Format("Exception in an event listener: {0}", ex.what()));
      }
    }
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace Engine::UI
