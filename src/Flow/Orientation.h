#pragma once
// Orientation — the screens' orientation requests. The phone game turns between portrait (home, quiz)
// and landscape (beat stage); the desktop window never turns: every screen is laid out for the landscape
// window, so a request is only recorded and logged.
//
//   RequestOrientation(o)   records and logs "Orientation <o> requested; the window keeps its shape"
//   LastRequestedOrientation() / RequestCount()   what was asked last and how often (AutoRotation, 0 at start)
//   ResetOrientationRequests()                    tests
#include "Platform/Engine/Screen.h"

namespace Flow {

void RequestOrientation(Engine::ScreenOrientation orientation);
Engine::ScreenOrientation LastRequestedOrientation();
int RequestCount();
void ResetOrientationRequests();

}  // namespace Flow
