#pragma once
// ToastDisplayItemController — one toast on screen: a label in a panel whose animation (trigger "open")
// shows it and, at its end, calls the animation event "Disable" to hide the item for reuse.
//
//   ShowToast(mess)      the first string as the label (empty text when none), then the "open" trigger
//   SetToastText(mess)   the label only
//   Disable()            hides the item
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/UI/AnimationEventReceiver.h"

namespace Engine::UI {
class Animator;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine::UI

class ToastDisplayItemController : public Engine::Component, public Engine::UI::AnimationEventReceiver {
 public:
  static constexpr const char* kOpenTrigger = "open";

  Engine::Ref<Engine::UI::Animator> animator;
  Engine::Ref<Engine::UI::RectTransform> rectTransform;
  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
  Engine::Ref<Engine::UI::Text> toastText;

  void ShowToast(const std::vector<std::string>& mess);
  void SetToastText(const std::vector<std::string>& mess);
  void Disable();

  void Awake() override;
};
