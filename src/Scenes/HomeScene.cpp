/*
 * Registers a builder that puts together a camera, a canvas that starts on HomeMenu, and the
 * LoadHome object.
 */
#include "Scenes/HomeScene.h"

#include "Flow/LoadHome.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Scenes/Templates/FlowScreens.h"
#include "Scenes/Templates/SceneCanvas.h"
#include "Scenes/Templates/ScreenTemplates.h"

namespace Thrumbo {
namespace {

void BuildHomeScene(Engine::Scene&) {
  // Templates are registered before the canvas is built, because the canvas takes its first
  // screen, HomeMenu, from them.
  Templates::RegisterScreenTemplates();
  Templates::RegisterFlowTemplates();
  Templates::BuildSceneCamera();
  Templates::BuildSceneCanvas({Korvel::UIManager::eUIName::HomeMenu});
  Engine::GameObject::Create("LoadHome")->AddComponent<LoadHome>();
}

}  // namespace

void RegisterHomeScene() { Engine::SceneManager::Register("Home", BuildHomeScene); }

}  // namespace Thrumbo
