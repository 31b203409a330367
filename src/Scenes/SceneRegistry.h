#pragma once
// Registers every scene of the game (and the developer check scenes) with the engine.

namespace Thrumbo {
void RegisterAllScenes();
}
