#include "Scenes/SceneRegistry.h"

#include "Scenes/AudioCheckScene.h"
#include "Scenes/SplashScene.h"
#include "Scenes/SkeletonGallery.h"
#include "Scenes/UIGallery.h"
#include "Scenes/UIStackDemo.h"

namespace Thrumbo {

void RegisterAllScenes() {
  RegisterSplashScene();
  RegisterUIGallery();
  RegisterSkeletonGallery();
  RegisterAudioCheckScene();
  RegisterUIStackDemo();
}

}  // namespace Thrumbo
