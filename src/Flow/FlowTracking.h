#pragma once
// FlowTracking — the screen and button reports of the splash, home, settings and rating screens, in one
// place: each forwards to the game's analytics facade with the "None" text and zero values these screens
// always send.
//
//   ButtonClick(button, opened, closed)   a button that opened and/or closed a screen
//   ScreenAutoOpen(screen, closed)        a screen that opened by itself (the home scene, the rating popup)
#include "Analytics/TrackingManagerCustomIds.h"

namespace FlowTracking {

using Button = TrackingManagerCustomIds::ButtonName;
using Screen = TrackingManagerCustomIds::ScreenName;

void ButtonClick(Button button, Screen opened, Screen closed);
void ScreenAutoOpen(Screen opened, Screen closed = Screen::None);

}  // namespace FlowTracking
