#pragma once
// ModeSelect — the mode the player chose on the home screen, carried into the game scene.
//   SelectMode(mode) / SelectedMode()
#include "Analytics/AnalyticID.h"

namespace Flow {

void SelectMode(AnalyticID::GameModeName mode);
AnalyticID::GameModeName SelectedMode();

}  // namespace Flow
