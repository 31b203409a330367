#include "Scenes/SplashScene.h"

#include "Platform/Engine/Scene.h"

namespace Thrumbo {

void RegisterSplashScene() {
  Engine::SceneManager::Register("SPL", [](Engine::Scene&) {});
}

}  // namespace Thrumbo
