/*
 * Builds the camera and the two kinds of canvas that scenes use. Both canvases start in
 * ScreenCanvas, which sets the layer, scaling and raycaster, and then gain what sets them apart:
 * the main one a safe area and a CanvasManager with its screen data, the overlay a
 * CanvasFollowDevice that leaves the camera alone. Each function only creates objects and fills in
 * their fields.
 */
#include "Scenes/Templates/SceneCanvas.h"

#include "Canvas/CanvasFollowDevice.h"
#include "Canvas/CanvasManager.h"
#include "Canvas/SafeArea.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Camera.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/RectTransform.h"

namespace Thrumbo::Templates {
namespace {

// The main canvas passes 0 as sortingOrder, so an overlay needs a higher number to be drawn over
// it.
Engine::GameObject* ScreenCanvas(const std::string& name, int sortingOrder) {
  Engine::GameObject* go = Engine::GameObject::Create(name);
  go->layer = 5;  // the UI layer
  auto* canvas = go->AddComponent<Engine::UI::Canvas>();
  canvas->renderMode = Engine::UI::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = sortingOrder;
  auto* scaler = go->AddComponent<Engine::UI::CanvasScaler>();
  scaler->uiScaleMode = Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // Sizes given in the templates are units of a 1920 by 1080 screen, which the scaler maps to the
  // real one.
  scaler->referenceResolution = {1920, 1080};
  go->AddComponent<Engine::UI::GraphicRaycaster>();
  return go;
}

}  // namespace

Engine::UI::Camera* BuildSceneCamera() {
  Engine::GameObject* go = Engine::GameObject::Create("Main Camera");
  go->tag = "MainCamera";
  go->transform().localPosition = {0, 0, -10};
  auto* camera = go->AddComponent<Engine::UI::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;
  camera->backgroundColor = {0.12f, 0.09f, 0.22f, 1};
  return camera;
}

// Both arguments are moved into the manager; a null screens is passed on as it is.
Korvel::UIManager::CanvasManager* BuildSceneCanvas(std::vector<Korvel::UIManager::eUIName> startMenu,
                                                   std::shared_ptr<const Korvel::UIManager::CanvasPrefAssets> screens) {
  Engine::GameObject* go = ScreenCanvas("Canvas", 0);
  Engine::GameObject* safe = Engine::GameObject::Create("SafeArea", go);
  safe->AddComponent<Engine::UI::RectTransform>()->Stretch();
  safe->AddComponent<SafeArea>();
  auto* manager = go->AddComponent<Korvel::UIManager::CanvasManager>();
  manager->startMenu = std::move(startMenu);
  manager->Serializers = std::move(screens);
  go->AddComponent<CanvasFollowDevice>();
  return manager;
}

Engine::GameObject* BuildOverlayCanvas(const std::string& name, int sortingOrder) {
  Engine::GameObject* go = ScreenCanvas(name, sortingOrder);
  go->AddComponent<CanvasFollowDevice>()->changeCamSize = false;
  return go;
}

}  // namespace Thrumbo::Templates
