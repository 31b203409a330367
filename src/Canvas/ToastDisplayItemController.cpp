/*
 * Fills in whatever references were left unset, writes the label before firing the open trigger,
 * and goes inactive on the animation's closing event, which is the state ToastMgr looks for when
 * it needs an idle item.
 */
#include "Canvas/ToastDisplayItemController.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

void ToastDisplayItemController::Awake() {
  if (!animator) animator = GetComponent<Engine::UI::Animator>();
  if (!rectTransform) rectTransform = GetComponent<Engine::UI::RectTransform>();
  if (!canvasGroup) canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
  if (!toastText) toastText = GetComponentInChildren<Engine::UI::Text>(true);
  RegisterAnimationEvent("Disable", [this] { Disable(); });
}

void ToastDisplayItemController::ShowToast(const std::vector<std::string>& mess) {
  SetToastText(mess);
  if (animator) animator->SetTrigger(kOpenTrigger);
}

void ToastDisplayItemController::SetToastText(const std::vector<std::string>& mess) {
  // An empty list blanks the label, so a reused item does not keep its previous message.
  if (toastText) toastText->text = mess.empty() ? std::string() : mess.front();
}

void ToastDisplayItemController::Disable() { gameObject()->SetActive(false); }
