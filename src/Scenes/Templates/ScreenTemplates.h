#pragma once
// ScreenTemplates — the screen and widget templates built in code, by the names the resource store and
// the "CanvasPrefTable" resource know them under.
//
//   RegisterScreenTemplates()   registers every template below with Resources (safe to call again)
//   kDemoMenu, kDemoPopup       the framework's example screens (DemoMenu / DemoPopup)
//   kToastItem                  one toast (ToastDisplayItemController, animation "Toast" ending in Disable)
//   kDialogMessage              the message dialog (DialogMessage), hidden until OpenDialog
//   BuildToastLayer(parent)     a ToastMgr whose items stack down from the top of the parent
//   BuildDialog(parent)         a copy of kDialogMessage under the parent; answers its DialogMessage
namespace Engine {
class GameObject;
}
class DialogMessage;
class ToastMgr;

namespace Thrumbo::Templates {

inline constexpr const char* kDemoMenu = "Screens/DemoMenu";
inline constexpr const char* kDemoPopup = "Screens/DemoPopup";
inline constexpr const char* kToastItem = "Widgets/ToastItem";
inline constexpr const char* kDialogMessage = "Widgets/DialogMessage";

void RegisterScreenTemplates();
ToastMgr* BuildToastLayer(Engine::GameObject* parent);
DialogMessage* BuildDialog(Engine::GameObject* parent);

}  // namespace Thrumbo::Templates
