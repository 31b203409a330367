#pragma once
// PopupTutorial — a tutorial panel (not a stack screen): its close button hides the panel's own object.
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Engine::UI {
class Button;
}

class PopupTutorial : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Button> btnClose;
  void Start() override;
};
