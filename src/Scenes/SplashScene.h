#pragma once
// The splash scene "SPL", the first scene of the game: it holds the service objects under the keep-alive
// root DontDestroy, which outlive every scene change.
//
//   RegisterSplashScene()   registers "SPL" with the scene manager (main calls it once at start)
namespace Thrumbo {

void RegisterSplashScene();

}  // namespace Thrumbo
