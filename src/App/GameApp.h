#pragma once
// GameApp — one run of the game from parsed flags: services set up, scenes registered, frames driven.
#include "App/CommandLine.h"

namespace Thrumbo {
// Answers the process exit code.
int RunGame(const CommandLine& options);
}  // namespace Thrumbo
