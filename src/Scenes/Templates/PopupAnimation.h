#pragma once
// PopupAnimation — the open and close animation every popup shares, and the shell a popup is built in.
//
//   PopupController()     the shared state machine: booleans "open" and "close"; states Idle (default, no
//                         clip), Open and Close. Open: the content scales 0.6 → 1 while the popup fades in
//                         (kOpenSeconds), events StartEventAnimOpenPopup at 0 and EndEventAnimOpenPopup at the
//                         end; Close: the reverse (kCloseSeconds) with the close events. Both booleans off
//                         from Open or Close return to Idle
//   BuildPopupShell(root, art, size)   on the popup's root: a CanvasGroup (the fade), a dim backdrop that
//                         takes clicks, the content panel "Content" (the scaled part), the full-screen click
//                         blocker "BlockClick" (hidden), the Animator and a PopupAnimatorController wired to
//                         them. Answers the content panel; the caller adds the popup's own parts to it
//                         (add the screen component after this, so the animator is ready when it shows)
#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"

namespace Engine::UI {
class AnimatorController;
class RectTransform;
}  // namespace Engine::UI

namespace Thrumbo::Templates {

inline constexpr float kOpenSeconds = 0.25f;
inline constexpr float kCloseSeconds = 0.2f;
inline constexpr float kPopupStartScale = 0.6f;

std::shared_ptr<const Engine::UI::AnimatorController> PopupController();
Engine::UI::RectTransform* BuildPopupShell(Engine::GameObject& root, const std::string& art, Engine::Vec2 size);

}  // namespace Thrumbo::Templates
