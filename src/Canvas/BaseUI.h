#pragma once
// BaseUI — the base of every screen the UI stack shows.
//
//   uiType, uiName     set by the stack when it makes the screen: its layer and the name it was pushed under
//   Init(args)         called on every push, after the screen became visible; args are what the pusher
//                      passed (empty when nothing). The base does nothing
//   Pop()              closes this screen: the current CanvasManager hides this instance and keeps it
//   UIArgs             the pushed arguments: any values, read back with std::any_cast
//
// Screens live as long as their scene's canvas; the stack never destroys one.
#include <any>
#include <vector>

#include "Canvas/eUIName.h"
#include "Platform/Engine/Component.h"

namespace Korvel::UIManager {

using UIArgs = std::vector<std::any>;

class BaseUI : public Engine::Component {
 public:
  eUIType uiType = eUIType::Menu;
  eUIName uiName = eUIName::None;

  virtual void Init(const UIArgs& args);
  virtual void Pop();
};

}  // namespace Korvel::UIManager
