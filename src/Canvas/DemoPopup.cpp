/*
 * Ties the popup's hiding to the end of its close animation, or pops it directly when there is no
 * controller.
 */
#include "Canvas/DemoPopup.h"

#include "Canvas/PopupAnimatorController.h"
#include "Platform/Engine/GameObject.h"

namespace Korvel::UIManager {

void DemoPopup::Awake() {
  if (!popupAnimatorController) popupAnimatorController = GetComponent<PopupAnimatorController>();
  if (popupAnimatorController) popupAnimatorController->SetEventEndAnimClosePopup([this] { Close(); });
}

void DemoPopup::OnEnable() {
  if (popupAnimatorController) popupAnimatorController->OpenAnimator(true);
}

void DemoPopup::CloseBtnClick() {
  if (popupAnimatorController) {
    // This only requests the animation; Close comes later, through the callback set in Awake.
    popupAnimatorController->CloseAnimator(true);
  } else {
    Close();
  }
}

}  // namespace Korvel::UIManager
