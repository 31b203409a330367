#pragma once
// What the native-ad clients hand their listeners, and the ad request they send.
//
//   AdValue                  a paid impression: Value (micros of the currency), Precision, CurrencyCode
//   AdRequest                keywords, extras, mediation extras (a builder class and its key/value pairs)
//   AdErrorClientEventArgs   a failed load or show: carries no error object
//   SharedUnitId             a unit id the frame sets and the plugin's callbacks read
//   ClientEvent<Args...>     an event of a client: Add(handler) → id, Remove(id), Invoke(args) from any
//                            thread (a handler added or removed during a raise counts from the next one)
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace KorvelSDK::Runtime::Ad::NativeAndroid {

struct AdValue {
  int64_t Value = 0;  // micros
  int Precision = 0;
  std::string CurrencyCode;
};

struct MediationExtra {
  std::string AndroidMediationExtraBuilderClassName;  // the Java class that builds its bundle
  std::map<std::string, std::string> Extras;
};

struct AdRequest {
  std::vector<std::string> Keywords;
  std::map<std::string, std::string> Extras;
  std::vector<MediationExtra> MediationExtras;
};

struct AdErrorClientEventArgs {};

// A unit id set on the frame thread and read by callbacks on the plugin's thread.
class SharedUnitId {
 public:
  std::string Get() const {
    std::lock_guard lock(mutex_);
    return id_;
  }
  void Set(std::string id) {
    std::lock_guard lock(mutex_);
    id_ = std::move(id);
  }

 private:
  mutable std::mutex mutex_;
  std::string id_;
};

template <class... Args>
class ClientEvent {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.emplace_back(next_, std::move(handler));
    return next_++;
  }
  void Remove(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  void Invoke(Args... args) const {
    std::vector<std::pair<int, Handler>> handlers;
    {
      std::lock_guard lock(mutex_);
      handlers = handlers_;
    }
    for (auto& [id, handler] : handlers) handler(args...);
  }
  int Count() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(handlers_.size());
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<int, Handler>> handlers_;
  int next_ = 1;
};

}  // namespace KorvelSDK::Runtime::Ad::NativeAndroid
