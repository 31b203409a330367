#include "Scenes/SceneRegistry.h"

#include "Scenes/GamePlayBeatScene.h"
#include "Scenes/GamePlayQuizScenes.h"
#include "Scenes/HomeScene.h"
#include "Scenes/PlaceholderScenes.h"
#include "Scenes/SplashScene.h"

namespace Thrumbo {

void RegisterAllScenes() {
  RegisterSplashScene();
  RegisterHomeScene();
  RegisterGamePlayBeatScene();
  RegisterQuizScenes();
  // Last: stand-ins only for game scenes no one has registered.
  RegisterPlaceholderScenes();
}

}  // namespace Thrumbo
