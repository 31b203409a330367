// The one link between the tween manager and the engine's frame loop, kept apart so that the manager
// itself can be stepped by hand without the engine.
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tween/Manager.h"

namespace Tween {

void Manager::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::Runtime::AddSystem(Engine::FramePhase::Update, 0, "Tween",
                             [] { Step(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime()); });
}

}  // namespace Tween
