#pragma once
// AndroidBackButton — makes the button on the same object answer the platform's back key (escape on the
// desktop): in a frame where the key went down it invokes the button's click event, as a tap would.
// One invocation per press; every active back button sees the press.
#include "Platform/Engine/Component.h"

namespace Engine::UI {
class Button;
}

namespace Korvel::UIManager {

class AndroidBackButton : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Button> button;  // the Button on the same object when not set

  void Awake() override;
  void Update() override;
};

}  // namespace Korvel::UIManager
