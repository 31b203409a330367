#pragma once
// StartupScreens — the start-up services' own screen, built in code.
//
//   BuildInternetServices(root)   under root (the keep-alive root): the InternetChecker and, on an overlay
//                                 canvas above every scene's screens (below the ad panels), its hidden
//                                 no-internet popup with a Retry button
namespace Engine {
class GameObject;
}
class InternetChecker;

namespace Thrumbo::Templates {

inline constexpr int kStartupCanvasSortingOrder = 900;

InternetChecker* BuildInternetServices(Engine::GameObject* root);

}  // namespace Thrumbo::Templates
