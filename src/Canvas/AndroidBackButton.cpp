/*
 * Polls the back key in Update and fires the click event of the button set beforehand or else
 * found in Awake.
 */
#include "Canvas/AndroidBackButton.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Input.h"

namespace Korvel::UIManager {

void AndroidBackButton::Awake() {
  if (!button) button = GetComponent<Engine::UI::Button>();
}

void AndroidBackButton::Update() {
  if (Engine::Input::BackPressed() && button) button->onClick.Invoke();
}

}  // namespace Korvel::UIManager
