#pragma once
// AnimationEventReceiver — lets a component answer animation events by name. Derive a component from it
// (beside Component) and register handlers, usually in Awake:
//
//   class Popup : public Engine::Component, public Engine::UI::AnimationEventReceiver {
//     void Awake() override { RegisterAnimationEvent("EndEventAnimOpenPopup", [this] { ... }); }
//   };
//
// An animator calls the handler of that name on every enabled component of its own object.
#include <functional>
#include <map>
#include <string>

#include "Platform/UI/AnimationClip.h"

namespace Engine::UI {

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  void RegisterAnimationEvent(std::string name, std::function<void()> handler) {
    handlers_[std::move(name)] = [h = std::move(handler)](const AnimationEvent&) { h(); };
  }
  void RegisterAnimationEvent(std::string name, std::function<void(const AnimationEvent&)> handler) {
    handlers_[std::move(name)] = std::move(handler);
  }
  void UnregisterAnimationEvent(const std::string& name) { handlers_.erase(name); }
  // Answers whether a handler of that name ran.
  bool ReceiveAnimationEvent(const AnimationEvent& e) {
    auto it = handlers_.find(e.functionName);
    if (it == handlers_.end()) return false;
    auto handler = it->second;  // the handler may re-register itself
    handler(e);
    return true;
  }

 private:
  std::map<std::string, std::function<void(const AnimationEvent&)>> handlers_;
};

}  // namespace Engine::UI
