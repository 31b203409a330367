#pragma once
// PopupAnimatorController — the open/close animation protocol every popup follows. Sits on the popup's
// root, beside its Animator, whose controller has two booleans ("open", "close") and clips that call the
// four entry points below as animation events.
//
//   OpenAnimator(isRebind = true)    (rebind: default state at time 0, evaluated now) open on, close off
//   CloseAnimator(isRebind = true)   the same with close on, open off
//   StartEventAnimOpenPopup / StartEventAnimClosePopup    callback, then the click blocker on
//   EndEventAnimOpenPopup                                  blocker off, then the callback
//   EndEventAnimClosePopup           blocker off, the callback, then (changeIdleEndClose) both booleans off
//   SetEvent…(callback)              the four callbacks (a popup sets its end-of-close handler to its Pop)
//   SetEnableAnimator(bool), PauseAnim() (speed 0), ResumeAnim() (speed 1)
//   Shake(duration, strength, vibratio, randomness, easeMove)   shakes mainContentRect's anchored position
//                                    from (0, 0), killing its running tweens first
//
// Hidden while open is on and close is off (popped without its close animation), it closes the state
// machine at once, so the next showing starts clean. The blocker shows only between a start and an end event.
#include <functional>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Tween/Ease.h"
#include "Platform/UI/AnimationEventReceiver.h"

namespace Engine::UI {
class Animator;
class RectTransform;
}  // namespace Engine::UI

namespace Korvel::UIManager {

class PopupAnimatorController : public Engine::Component, public Engine::UI::AnimationEventReceiver {
 public:
  using Callback = std::function<void()>;

  Engine::Ref<Engine::UI::Animator> animator;  // the Animator on the same object when not set
  Engine::Ref<Engine::GameObject> blockClickObj;
  Engine::Ref<Engine::UI::RectTransform> mainContentRect;
  Callback eventStartAnimOpenPopup, eventEndAnimOpenPopup, eventStartAnimClosePopup, eventEndAnimClosePopup;
  std::string openBool = "open";
  std::string closeBool = "close";
  bool changeIdleEndClose = true;

  void OpenAnimator(bool isRebind = true);
  void CloseAnimator(bool isRebind = true);

  void StartEventAnimOpenPopup();
  void EndEventAnimOpenPopup();
  void StartEventAnimClosePopup();
  void EndEventAnimClosePopup();

  void SetEventStartAnimOpenPopup(Callback callback = {}) { eventStartAnimOpenPopup = std::move(callback); }
  void SetEventEndAnimOpenPopup(Callback callback = {}) { eventEndAnimOpenPopup = std::move(callback); }
  void SetEventStartAnimClosePopup(Callback callback = {}) { eventStartAnimClosePopup = std::move(callback); }
  void SetEventEndAnimClosePopup(Callback callback = {}) { eventEndAnimClosePopup = std::move(callback); }

  void SetEnableAnimator(bool value);
  void PauseAnim();
  void ResumeAnim();
  void Shake(float duration, Engine::Vec2 strength, int vibratio = 10, float randomness = 90,
             Tween::Ease easeMove = Tween::Ease::InOutQuad);

  void Awake() override;
  void OnDisable() override;

 private:
  void SetBlocker(bool visible);
  void Request(bool open, bool isRebind);
};

}  // namespace Korvel::UIManager
