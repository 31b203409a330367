#pragma once
// StateGame — the visual theme of the current screen (GameData::stateSelect); not stored.
#include "Platform/Engine/Json.h"

#define STATE_GAME_VALUES(X) \
  X(Nomal, 0)                \
  X(Christmas, 1)            \
  X(ChristmasHorror, 2)      \
  X(Horror, 3)               \
  X(Home, 4)
THRUMBO_ENUM(StateGame, int, STATE_GAME_VALUES)
