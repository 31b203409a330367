/*
 * Deactivates the panel's GameObject without destroying it, so it can be shown again.
 */
#include "Flow/PopupTutorial.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"

void PopupTutorial::Start() {
  if (btnClose) btnClose->onClick.AddListener([this] { gameObject()->SetActive(false); });
}
