#pragma once
// StartupScreens — the start-up services and their screens, built in code.
//
//   BuildStartupServices(root)    under root (the keep-alive root), in this order: the InternetChecker, the
//                                 consent step (GDPRPopup), the tracking-permission screen (ATTPopup, never
//                                 shown here) and the NewVersionChecker; their popups hidden on one overlay
//                                 canvas above every scene's screens (below the ad panels)
namespace Engine {
class GameObject;
}

namespace Thrumbo::Templates {

inline constexpr int kStartupCanvasSortingOrder = 900;

void BuildStartupServices(Engine::GameObject* root);

}  // namespace Thrumbo::Templates
