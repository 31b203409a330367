#pragma once
// ModeSelect — the mode the player chose on the home screen, carried into the game scene. The home screen
// (this folder) writes it and the game-mode base reads it, so it lives here, below both; the game-mode
// base's static `gameModeSelect` is a reference to this one.
//
//   gameModeSelect                   the chosen mode (beat_normal until one is chosen)
//   SelectMode(mode) / SelectedMode()
#include "Analytics/AnalyticID.h"

namespace Flow {

inline AnalyticID::GameModeName gameModeSelect = AnalyticID::GameModeName::beat_normal;

inline void SelectMode(AnalyticID::GameModeName mode) { gameModeSelect = mode; }
inline AnalyticID::GameModeName SelectedMode() { return gameModeSelect; }

}  // namespace Flow
