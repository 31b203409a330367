#pragma once
// The splash scene "SPL", the first scene of the game: it holds the service objects under the keep-alive
// root DontDestroy, which outlive every scene change.
//
//   RegisterSplashScene()     registers "SPL" with the scene manager (main calls it once at start)
//   BuildKeepAliveServices()  the service objects alone, under a new keep-alive root (a game scene started
//                             directly brings them up first)
namespace Thrumbo {

void RegisterSplashScene();
void BuildKeepAliveServices();

}  // namespace Thrumbo
