#pragma once
// SceneCanvas — the objects every scene's UI stands on, built the same way in each scene.
//
//   BuildSceneCamera()          "Main Camera" (tag MainCamera), orthographic, the stage's background colour
//   BuildSceneCanvas(start, screens)   "Canvas": screen-space canvas, scaler, pointer hits, CanvasManager
//                               (start screens, the scene's own screen list), CanvasFollowDevice, and a
//                               full-screen "SafeArea" panel for the scene's fixed content beneath the screens
//   BuildOverlayCanvas(name, order)    a second screen-space canvas drawn over the stack (toasts, dialog);
//                               it follows the device's match factor but leaves the camera to the main canvas
// Call inside the scene's build, so every field is set before the components wake.
#include <memory>
#include <string>
#include <vector>

#include "Canvas/CanvasPrefAssets.h"
#include "Canvas/eUIName.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Camera;
}
namespace Korvel::UIManager {
class CanvasManager;
}

namespace Thrumbo::Templates {

Engine::UI::Camera* BuildSceneCamera();
Korvel::UIManager::CanvasManager* BuildSceneCanvas(
    std::vector<Korvel::UIManager::eUIName> startMenu,
    std::shared_ptr<const Korvel::UIManager::CanvasPrefAssets> screens = nullptr);
Engine::GameObject* BuildOverlayCanvas(const std::string& name, int sortingOrder);

}  // namespace Thrumbo::Templates
