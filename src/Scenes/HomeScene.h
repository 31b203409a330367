#pragma once
// The home scene "Home": the home screen (HomeMenu) on the scene's canvas, and LoadHome.
//
//   RegisterHomeScene()   registers "Home" with the scene manager
namespace Thrumbo {

void RegisterHomeScene();

}  // namespace Thrumbo
