#pragma once
// DemoScreens — the builders of the framework's example screens, for the registered templates and for
// scenes that dress them up.
//
//   BuildDemoMenu(root, title)   a full screen (DemoMenu): backdrop, title, and inside a SafeArea panel a
//                                centred column that stacks buttons added to it; answers the column
//   BuildDemoPopup(root)         a popup (DemoPopup) in the shared popup shell: title, a line of text, a
//                                shake button and a close cross that also answers the back key
#include <string>

namespace Engine {
class GameObject;
}

namespace Thrumbo::Templates {

Engine::GameObject* BuildDemoMenu(Engine::GameObject& root, const std::string& title);
void BuildDemoPopup(Engine::GameObject& root);

}  // namespace Thrumbo::Templates
