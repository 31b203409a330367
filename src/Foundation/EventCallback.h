#pragma once
// EventCallback — a bus listener with an identity, so that an equal callback can take it off again.
//
//   EventCallback(this, &Slot::OnStartBeatFrame)   a method bound to an object; two callbacks made from
//                                                  the same method and object are equal
//   EventCallback([](Component* s, const EventParams& p) {...})   a function: copies of this callback are
//                                                  equal to each other and to nothing else, so keep the
//                                                  callback to remove it later
//   EventCallback(owner, function)                 the same, tied to an engine object for RemoveRedundancies
//   operator()(sender, params)                     call it
//   IsEmpty() / IsTargetDestroyed()                for RemoveRedundancies
//
// Methods may take (Component* sender, const EventParams& params) or nothing at all.
#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "Platform/Engine/Object.h"

namespace Engine {
class Component;
}

namespace Korvel {

// The payload of one post: shared (read-only) by every listener of that post; empty when none is given.
using EventParams = std::vector<std::any>;

class EventCallback {
 public:
  using Function = std::function<void(Engine::Component* sender, const EventParams& params)>;

  EventCallback() = default;

  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Engine::Component*, const EventParams&>>>
  EventCallback(F function) : core_(MakeCore(Function(std::move(function)), nullptr)) {}

  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Engine::Component*, const EventParams&>>>
  EventCallback(const Engine::Object* owner, F function) : core_(MakeCore(Function(std::move(function)), owner)) {}

  template <class O, class C, class = std::enable_if_t<std::is_base_of_v<C, O>>>
  EventCallback(O* object, void (C::*method)(Engine::Component*, const EventParams&))
      : core_(MakeMethodCore(static_cast<C*>(object), method,
                             [target = static_cast<C*>(object), method](Engine::Component* s, const EventParams& p) {
                               (target->*method)(s, p);
                             })) {}

  template <class O, class C, class = std::enable_if_t<std::is_base_of_v<C, O>>>
  EventCallback(O* object, void (C::*method)())
      : core_(MakeMethodCore(static_cast<C*>(object), method,
                             [target = static_cast<C*>(object), method](Engine::Component*, const EventParams&) {
                               (target->*method)();
                             })) {}

  void operator()(Engine::Component* sender, const EventParams& params) const {
    if (core_ && core_->function) core_->function(sender, params);
  }

  bool IsEmpty() const { return !core_ || !core_->function; }
  // The bound object (or owner) was an engine object and has been destroyed since.
  bool IsTargetDestroyed() const { return core_ && core_->target && !core_->target->alive; }

  friend bool operator==(const EventCallback& a, const EventCallback& b);

 private:
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  struct Core {
    Function function;
    std::shared_ptr<Engine::detail::Life> target;  // set when bound to an engine object
    // Identity of a bound method: the object, the method's type and the method pointer's bytes.
    const void* object = nullptr;
    const std::type_info* methodType = nullptr;
    MethodBytes methodBytes{};
  };

  static std::shared_ptr<const Core> MakeCore(Function function, const Engine::Object* owner) {
    auto core = std::make_shared<Core>();
    core->function = std::move(function);
    if (owner) core->target = owner->life();
    return core;
  }

  template <class C, class M>
  static std::shared_ptr<const Core> MakeMethodCore(C* object, M method, Function function) {
    static_assert(sizeof(M) <= sizeof(MethodBytes), "method pointer larger than expected");
    auto core = std::make_shared<Core>();
    core->function = std::move(function);
    if constexpr (std::is_base_of_v<Engine::Object, C>) {
      if (object) core->target = object->life();
    }
    core->object = object;
    core->methodType = &typeid(M);
    std::memcpy(core->methodBytes.data(), &method, sizeof(M));
    return core;
  }

  friend class EventDispatcher;
  std::shared_ptr<const Core> core_;
};

inline bool operator==(const EventCallback& a, const EventCallback& b) {
  if (a.core_ == b.core_) return true;
  if (!a.core_ || !b.core_ || !a.core_->methodType || !b.core_->methodType) return false;
  return a.core_->object == b.core_->object && *a.core_->methodType == *b.core_->methodType &&
         a.core_->methodBytes == b.core_->methodBytes;
}

}  // namespace Korvel
