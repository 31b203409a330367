#pragma once
// ServiceEvent<Args...> — a process-wide event of the Firebase services: handlers added and removed by id,
// raised in the order they were added. Frame thread only.
//
//   int id = OnSetDefault.Add([](ConfigDefaults& d) { d["moregameInfor"] = "..."; });
//   OnSetDefault.Remove(id);   Invoke(args...)   Count()   Clear()
#include <functional>
#include <utility>
#include <vector>

namespace Korvel::FirebaseService {

template <class... Args>
class ServiceEvent {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  // Handlers added or removed by a handler take effect from the next raise.
  void Invoke(Args... args) const {
    auto handlers = handlers_;
    for (auto& [id, handler] : handlers) handler(args...);
  }
  int Count() const { return static_cast<int>(handlers_.size()); }
  void Clear() { handlers_.clear(); }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};

}  // namespace Korvel::FirebaseService
