#pragma once
// DemoMenu — the framework's smallest full screen: Init does nothing beyond the base, Close() pops it.
// No eUIName names it; a scene that shows it lends it a name in its own screen list.
#include "Canvas/BaseUI.h"

namespace Korvel::UIManager {

class DemoMenu : public BaseUI {
 public:
  void Init(const UIArgs& args) override { BaseUI::Init(args); }
  void Close() { Pop(); }
};

}  // namespace Korvel::UIManager
