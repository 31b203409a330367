#pragma once
// LoadHome — on the home scene: asks for portrait when the scene starts (recorded only; see Orientation.h).
#include "Platform/Engine/Component.h"

class LoadHome : public Engine::Component {
 public:
  void Start() override;
};
