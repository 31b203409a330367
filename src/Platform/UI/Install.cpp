/*
 * Registers the loaders and frame systems once per process, however often it is called. Input sits
 * at -100, ahead of UI events at 0, so event processing sees the pointers just taken into the
 * frame.
 */
#include <mutex>

#include "Platform/Engine/Runtime.h"
#include "Platform/UI/UI.h"

namespace Engine::UI {

void Install() {
  static std::once_flag once;
  std::call_once(once, [] {
    Sprite::RegisterLoader();
    Font::RegisterLoader();
    Runtime::AddSystem(FramePhase::EarlyUpdate, -100, "Input", [] { Input::BeginFrame(); });
    Runtime::AddSystem(FramePhase::EarlyUpdate, 0, "UI events", [] { EventSystem::current().Process(); });
    Runtime::AddSystem(FramePhase::Update, 50, "Animators", [] { Animator::UpdateAll(); });
    Runtime::AddSystem(FramePhase::Render, 0, "UI draw list", [] { BuildDrawList(MutableCurrentDrawList()); });
  });
}

}  // namespace Engine::UI
