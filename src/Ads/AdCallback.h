#pragma once
// AdCallback — the one-shot answer of an ad request: true = shown (or rewarded), false = no ad.
//
//   AdCallback([](bool ok) {...})             always delivered
//   AdCallback(this, [this](bool ok) {...})   tied to its requester: once the requester is destroyed (its
//                                             scene was unloaded while the ad was up) the call does nothing
//   operator()(ok)                            delivers once; a later call on the same callback or any copy
//                                             of it is dropped with a warning, so no requester hears twice
//   IsEmpty(), IsRequesterGone(), WasCalled()
//
// An ad can close long after it was asked for, on a canvas that outlives every scene: whoever asks from a
// scene object passes itself, so the answer never reaches a freed object.
#include <functional>
#include <memory>
#include <type_traits>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Object.h"

namespace Korvel::Ads {

class AdCallback {
 public:
  using Function = std::function<void(bool)>;

  AdCallback() = default;
  AdCallback(std::nullptr_t) {}

  template <class F,
            class = std::enable_if_t<std::is_invocable_v<F&, bool> && !std::is_same_v<std::decay_t<F>, AdCallback>>>
  AdCallback(F function) : state_(Make(Function(std::move(function)), nullptr)) {}

  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, bool>>>
  AdCallback(const Engine::Object* requester, F function) : state_(Make(Function(std::move(function)), requester)) {}

  void operator()(bool ok) const {
    if (!state_) return;
    if (state_->called) {
      Engine::Log::Warning("Ads:: an ad answer arrived twice for one request; the second is dropped");
      return;
    }
    if (!state_->function) return;
    state_->called = true;
    if (state_->requester && !state_->requester->alive) return;
    Function f = std::move(state_->function);  // one shot: the captures go with the call
    state_->function = nullptr;
    f(ok);
  }

  bool IsEmpty() const { return !state_ || (!state_->function && !state_->called); }
  explicit operator bool() const { return !IsEmpty(); }
  bool IsRequesterGone() const { return state_ && state_->requester && !state_->requester->alive; }
  bool WasCalled() const { return state_ && state_->called; }

 private:
  struct State {
    Function function;
    std::shared_ptr<Engine::detail::Life> requester;  // set when tied to an engine object
    bool called = false;
  };
  static std::shared_ptr<State> Make(Function function, const Engine::Object* requester) {
    auto state = std::make_shared<State>();
    state->function = std::move(function);
    if (requester) state->requester = requester->life();
    return state;
  }
  std::shared_ptr<State> state_;
};

}  // namespace Korvel::Ads
