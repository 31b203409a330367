#include "Canvas/PopupAnimatorController.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Create.h"
#include "Platform/Tween/Manager.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/RectTransform.h"

namespace Korvel::UIManager {

void PopupAnimatorController::Awake() {
  if (!animator) animator = GetComponent<Engine::UI::Animator>();
  RegisterAnimationEvent("StartEventAnimOpenPopup", [this] { StartEventAnimOpenPopup(); });
  RegisterAnimationEvent("EndEventAnimOpenPopup", [this] { EndEventAnimOpenPopup(); });
  RegisterAnimationEvent("StartEventAnimClosePopup", [this] { StartEventAnimClosePopup(); });
  RegisterAnimationEvent("EndEventAnimClosePopup", [this] { EndEventAnimClosePopup(); });
}

void PopupAnimatorController::OnDisable() {
  if (!animator) return;
  if (animator->GetBool(openBool) && !animator->GetBool(closeBool)) CloseAnimator(true);
}

void PopupAnimatorController::Request(bool open, bool isRebind) {
  // A popup may ask before this component woke (its own showing step runs first).
  if (!animator) animator = GetComponent<Engine::UI::Animator>();
  if (!animator) return;
  if (isRebind) {
    // Back to the idle pose; a blocker left on by an animation cut short goes too.
    animator->Rebind();
    SetBlocker(false);
  }
  animator->SetBool(open ? openBool : closeBool, true);
  animator->SetBool(open ? closeBool : openBool, false);
}

void PopupAnimatorController::OpenAnimator(bool isRebind) { Request(true, isRebind); }
void PopupAnimatorController::CloseAnimator(bool isRebind) { Request(false, isRebind); }

void PopupAnimatorController::SetBlocker(bool visible) {
  if (blockClickObj) blockClickObj->SetActive(visible);
}

void PopupAnimatorController::StartEventAnimOpenPopup() {
  if (eventStartAnimOpenPopup) eventStartAnimOpenPopup();
  SetBlocker(true);
}

void PopupAnimatorController::EndEventAnimOpenPopup() {
  SetBlocker(false);
  if (eventEndAnimOpenPopup) eventEndAnimOpenPopup();
}

void PopupAnimatorController::StartEventAnimClosePopup() {
  if (eventStartAnimClosePopup) eventStartAnimClosePopup();
  SetBlocker(true);
}

void PopupAnimatorController::EndEventAnimClosePopup() {
  SetBlocker(false);
  // The callback usually pops the popup; its hiding step then sees close on and leaves the machine be.
  if (eventEndAnimClosePopup) eventEndAnimClosePopup();
  if (changeIdleEndClose && animator) {
    animator->SetBool(openBool, false);
    animator->SetBool(closeBool, false);
  }
}

void PopupAnimatorController::SetEnableAnimator(bool value) {
  if (animator) animator->SetEnabled(value);
}

void PopupAnimatorController::PauseAnim() {
  if (animator) animator->speed = 0;
}

void PopupAnimatorController::ResumeAnim() {
  if (animator) animator->speed = 1;
}

void PopupAnimatorController::Shake(float duration, Engine::Vec2 strength, int vibratio, float randomness,
                                    Tween::Ease easeMove) {
  Engine::UI::RectTransform* rect = mainContentRect.get();
  if (!rect) return;
  // The rectangle's tweens target its object, as every placement tween does.
  Tween::Kill(rect->gameObject());
  rect->SetAnchoredPosition({0, 0});
  Tween::Shake(
      Tween::Target(rect->gameObject()), [rect] { return rect->anchoredPosition(); },
      [rect](Engine::Vec2 v) { rect->SetAnchoredPosition(v); }, duration, strength, vibratio, randomness,
      /*snapping=*/false, /*fadeOut=*/true)
      .SetEase(easeMove);
}

}  // namespace Korvel::UIManager
