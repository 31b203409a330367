#pragma once
// Registers every scene of the game with the engine (the developer check scenes register apart, in
// DevChecks/CheckScenes.h).

namespace Thrumbo {
void RegisterAllScenes();
}
