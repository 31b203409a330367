#pragma once
// The UI stack's check scene: `thrumbo --scene UIStackDemo`.
//
//   a menu (the framework's DemoMenu, under the lent name HomeMenu) with buttons that push the demo popup
//   (lent the name SettingPopup), post a toast over the event bus, post two toasts at once, and open the
//   two-button and the one-button dialog; the dialog's answer comes back as a toast. Escape closes the
//   popup or the dialog. A line at the bottom tells how the canvas is fitted to the window's shape.
//
//   RegisterUIStackDemo()   registers the scene and its menu template
//   UIStackDemoLayout       where the buttons are, in canvas units of the 1920 × 1080 reference, for scripts
#include "Platform/Engine/Math.h"

namespace Thrumbo {

struct UIStackDemoLayout {
  static constexpr Engine::Vec2 kButtonSize{420, 96};
  static constexpr float kButtonSpacing = 24;
  static constexpr int kButtonCount = 5;  // popup, toast, two toasts, yes/no dialog, OK dialog
};

void RegisterUIStackDemo();

}  // namespace Thrumbo
