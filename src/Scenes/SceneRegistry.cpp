#include "Scenes/SceneRegistry.h"

#include "Scenes/SplashScene.h"
#include "Scenes/UIGallery.h"

namespace Thrumbo {

void RegisterAllScenes() {
  RegisterSplashScene();
  RegisterUIGallery();
}

}  // namespace Thrumbo
