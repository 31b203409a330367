#pragma once
// TypeBackGround — marks a stage background with the theme it belongs to; the stage menu shows the one of
// the current theme.
#include "GameData/StateGame.h"
#include "Platform/Engine/Component.h"

namespace Thrumbo {

class TypeBackGround : public Engine::Component {
 public:
  StateGame state = StateGame::Nomal;
};

}  // namespace Thrumbo
