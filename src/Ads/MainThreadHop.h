#pragma once
// MainThreadHop — how an ad manager takes a network's answer: on the frame thread it runs at once; from
// the SDK's own thread it goes through the main-thread queue (Dispatcher) and runs in a coming frame. In
// both cases nothing runs once the owner is gone.
//
//   Bind(owner)      on the frame thread, when the owner wakes: remembers that thread and the live
//                    dispatcher (logs an error when there is none: answers from other threads are then lost)
//   Run(fn)          from any thread
//   Wrap(fn)         a function that Runs fn with the arguments it is called with (copied)
#include <functional>
#include <memory>
#include <thread>
#include <tuple>

#include "Foundation/Dispatcher.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Object.h"

namespace Korvel::Ads {

class MainThreadHop {
 public:
  void Bind(const Engine::Object* owner) {
    main_ = std::this_thread::get_id();
    owner_ = owner->life();
    dispatcher_ = Dispatcher::Current();
    dispatcherLife_ = dispatcher_ ? dispatcher_->life() : nullptr;
    if (!dispatcher_) Engine::Log::Error("Ads:: no main-thread queue; network answers from other threads are dropped");
  }

  void Run(std::function<void()> fn) const {
    if (!owner_) return;
    if (std::this_thread::get_id() == main_) {
      if (owner_->alive) fn();
      return;
    }
    if (!dispatcher_ || !dispatcherLife_ || !dispatcherLife_->alive) return;
    dispatcher_->BeginInvoke([owner = owner_, fn = std::move(fn)] {
      if (owner->alive) fn();
    });
  }

  template <class... A>
  std::function<void(A...)> Wrap(std::function<void(A...)> fn) const {
    return [hop = *this, fn](A... args) { hop.Run([fn, tuple = std::make_tuple(args...)] { std::apply(fn, tuple); }); };
  }

 private:
  std::thread::id main_;
  std::shared_ptr<Engine::detail::Life> owner_;
  Dispatcher* dispatcher_ = nullptr;
  std::shared_ptr<Engine::detail::Life> dispatcherLife_;
};

}  // namespace Korvel::Ads
