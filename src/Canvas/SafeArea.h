#pragma once
// SafeArea — keeps the panel on its own object inside the screen's safe area (away from notches and
// rounded corners), by setting the panel's anchors to the safe rectangle as fractions of the screen.
//
//   Refresh()            re-applies when the safe area, the screen size or the orientation changed
//   GetSafeArea()        the platform's safe rectangle, screen pixels (origin bottom-left)
//   ApplySafeArea(r)     anchors from r (full width / height on an axis that does not conform); with Logging,
//                        logs "New safe area applied to <object>: x=…, y=…, w=…, h=… on full extents
//                        w=…, h=…" (one line)
//
// Created without a RectTransform it logs "Cannot apply safe area - no RectTransform found on <object>" and
// destroys its object. Checks every frame. The device simulations (Sim) only apply inside a design tool;
// here the platform's reported area is always used.
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Screen.h"

namespace Engine::UI {
class RectTransform;
}

class SafeArea : public Engine::Component {
 public:
  enum class SimDevice { None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

  Engine::Ref<Engine::UI::RectTransform> Panel;
  Engine::Rect LastSafeArea{0, 0, 0, 0};
  int LastScreenWidth = 0, LastScreenHeight = 0;
  Engine::ScreenOrientation LastOrientation = Engine::ScreenOrientation::AutoRotation;
  bool ConformX = true;
  bool ConformY = true;
  bool Logging = false;

  // Design-tool device simulation: the simulated device and its safe rectangles (fractions of the screen,
  // portrait then landscape). There is no design tool here, so they stay at the full screen and unread.
  SimDevice Sim = SimDevice::None;
  Engine::Rect NSA_iPhoneX[2] = {{0, 0, 1, 1}, {0, 0, 1, 1}};
  Engine::Rect NSA_iPhoneXsMax[2] = {{0, 0, 1, 1}, {0, 0, 1, 1}};
  Engine::Rect NSA_Pixel3XL_LSL[2] = {{0, 0, 1, 1}, {0, 0, 1, 1}};
  Engine::Rect NSA_Pixel3XL_LSR[2] = {{0, 0, 1, 1}, {0, 0, 1, 1}};

  void Refresh();
  Engine::Rect GetSafeArea() const;
  void ApplySafeArea(Engine::Rect r);

  void Awake() override;
  void Update() override;
};
