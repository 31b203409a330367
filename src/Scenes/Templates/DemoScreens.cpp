/*
 * Builds a demo menu and a demo popup in code on a root object supplied by the caller. The menu
 * hands back an empty button column for the caller to fill, while the popup is complete, with its
 * buttons wired to the components on its root.
 */
#include "Scenes/Templates/DemoScreens.h"

#include "Canvas/AndroidBackButton.h"
#include "Canvas/DemoMenu.h"
#include "Canvas/DemoPopup.h"
#include "Canvas/PopupAnimatorController.h"
#include "Canvas/SafeArea.h"
#include "Canvas/ScreenKit.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Scenes/Templates/PopupAnimation.h"

namespace Thrumbo::Templates {

using namespace Thrumbo::Kit;

Engine::GameObject* BuildDemoMenu(Engine::GameObject& root, const std::string& title) {
  root.AddComponent<Engine::UI::RectTransform>()->Stretch();
  Panel(&root, {.name = "Backdrop", .color = {0.23f, 0.16f, 0.47f, 1}, .stretch = true});

  // The backdrop hangs on the root and fills the whole screen; the title and buttons go under this
  // inner box, which SafeArea fits to the usable part of the display.
  Engine::GameObject* safe = Box(&root, {.name = "SafeArea", .stretch = true})->gameObject();
  safe->AddComponent<SafeArea>();
  Label(safe, {.name = "Title", .text = title, .size = 64, .anchor = {0.5f, 1}, .at = {0, -90}, .box = {1400, 110}});

  Engine::UI::RectTransform* column = Box(safe, {.name = "Buttons", .at = {0, -60}, .box = {420, 640}});
  auto* layout = column->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
  // With forced expansion off, spare height is not shared out among the buttons: three buttons 120
  // high would take 3 * 120 + 2 * 24 = 408 of the 640, stacked from the top.
  layout->spacing = 24;
  layout->childAlignment = Engine::UI::TextAnchor::UpperCenter;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;

  root.AddComponent<Korvel::UIManager::DemoMenu>();
  return column->gameObject();
}

void BuildDemoPopup(Engine::GameObject& root) {
  // The shell comes first because its content object is the parent of everything below.
  Engine::UI::RectTransform* content = BuildPopupShell(root, "Panels/PopupSmall", {760, 520});
  Engine::GameObject* panel = content->gameObject();
  Label(panel, {.name = "Title", .text = "Demo popup", .size = 54, .color = kInk, .at = {0, 170}, .box = {640, 90}});
  Label(panel, {.name = "Message",
                .text = "Escape or the cross closes me",
                .size = 34,
                .color = kInk,
                .at = {0, 40},
                .box = {660, 120}});

  Engine::UI::Button* shake = Button(panel, {.name = "ShakeButton",
                                             .text = "Shake",
                                             .art = "Buttons/ButtonBlue",
                                             .fallback = kBlue,
                                             .at = {0, -150},
                                             .box = {320, 120}});
  Engine::UI::Button* close = Button(
      panel, {.name = "CloseButton", .art = "Buttons/RoundRed", .fallback = kRed, .at = {340, 220}, .box = {110, 110}});
  Icon(close->gameObject(), {.name = "Cross", .art = "Icons/Cross", .preserveAspect = false, .at = {0, 4}});
  // Sits on the close button so that the back key, Escape on a desktop, takes the same path as a
  // click on the cross.
  close->gameObject()->AddComponent<Korvel::UIManager::AndroidBackButton>();

  auto* popup = root.AddComponent<Korvel::UIManager::DemoPopup>();
  // The controller is not added here and the result is not checked, so it must already be on the
  // root at this point.
  auto* animation = root.GetComponent<Korvel::UIManager::PopupAnimatorController>();
  // Both listeners hold plain pointers to components on the root, so the buttons must not outlive
  // it.
  close->onClick.AddListener([popup] { popup->CloseBtnClick(); });
  shake->onClick.AddListener([animation] { animation->Shake(0.4f, {24, 24}); });
}

}  // namespace Thrumbo::Templates
