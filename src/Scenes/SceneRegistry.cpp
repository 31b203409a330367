#include "Scenes/SceneRegistry.h"

#include "Scenes/SplashScene.h"

namespace Thrumbo {

void RegisterAllScenes() { RegisterSplashScene(); }

}  // namespace Thrumbo
