#pragma once
// Screen — the size and shape of the game's screen, in pixels. Headless default: 1280 x 720 at 96 dpi.
//
//   width(), height(), dpi()
//   safeArea()                 the part clear of notches and rounded corners; the full screen unless set
//   orientation()              the fixed orientation when one is set, else derived from the size:
//                              wider than tall (or square) = LandscapeLeft, else Portrait
//   SetSize(w, h)              the window layer reports a new size
//   SetDpi(dpi)
//   SetSafeArea(rect)          nullopt: follow the full screen again
//   SetOrientation(o)          a fixed orientation turns the screen to it (width and height swap when
//                              their shape disagrees), as a device rotates; AutoRotation follows the size
//   requestedOrientation()     what SetOrientation last asked for (AutoRotation at start)
//   AddChangeListener(fn)      called after any change of size, dpi, safe area or orientation; returns an
//                              id for RemoveChangeListener. Listeners run on the frame thread; one that
//                              throws is logged and the others still run
//   Reset()                    tests: back to the headless defaults (listeners stay, none is called)
#include <functional>
#include <optional>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Math.h"

namespace Engine {

#define THRUMBO_SCREEN_ORIENTATION_VALUES(X) \
  X(Unknown, 0)                              \
  X(Portrait, 1)                             \
  X(PortraitUpsideDown, 2)                   \
  X(LandscapeLeft, 3)                        \
  X(LandscapeRight, 4)                       \
  X(AutoRotation, 5)
THRUMBO_ENUM(ScreenOrientation, int, THRUMBO_SCREEN_ORIENTATION_VALUES)

namespace Screen {

inline constexpr int kDefaultWidth = 1280;
inline constexpr int kDefaultHeight = 720;
inline constexpr float kDefaultDpi = 96.0f;

int width();
int height();
float dpi();
Rect safeArea();
ScreenOrientation orientation();
ScreenOrientation requestedOrientation();

void SetSize(int width, int height);
void SetDpi(float dpi);
void SetSafeArea(std::optional<Rect> area);
void SetOrientation(ScreenOrientation orientation);

int AddChangeListener(std::function<void()> listener);
void RemoveChangeListener(int id);
void Reset();

}  // namespace Screen
}  // namespace Engine
