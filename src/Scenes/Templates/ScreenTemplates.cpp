/*
 * Gives the resource store one builder function per template name, so that a template can be made
 * from its name alone.
 */
#include "Scenes/Templates/ScreenTemplates.h"

#include <mutex>

#include "Platform/Engine/Resources.h"
#include "Scenes/Templates/DemoScreens.h"

namespace Thrumbo::Templates {

// BuildToastItem is defined in ToastTemplate.cpp, and its signature there must stay the same as
// here.
void BuildToastItem(Engine::GameObject& root);
void BuildDialogMessage(Engine::GameObject& root);

void RegisterScreenTemplates() {
  // call_once also makes a concurrent caller wait until the registration is complete.
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Resources::RegisterTemplate(kDemoMenu, [](Engine::GameObject& root) { BuildDemoMenu(root, "Demo menu"); });
    Engine::Resources::RegisterTemplate(kDemoPopup, BuildDemoPopup);
    Engine::Resources::RegisterTemplate(kToastItem, BuildToastItem);
    Engine::Resources::RegisterTemplate(kDialogMessage, BuildDialogMessage);
  });
}

}  // namespace Thrumbo::Templates
