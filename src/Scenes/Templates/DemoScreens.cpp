#include "Scenes/Templates/DemoScreens.h"

#include "Canvas/AndroidBackButton.h"
#include "Canvas/DemoMenu.h"
#include "Canvas/DemoPopup.h"
#include "Canvas/PopupAnimatorController.h"
#include "Canvas/SafeArea.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Scenes/Templates/PopupAnimation.h"
#include "Scenes/Templates/UIArt.h"

namespace Thrumbo::Templates {

Engine::GameObject* BuildDemoMenu(Engine::GameObject& root, const std::string& title) {
  root.AddComponent<Engine::UI::RectTransform>()->Stretch();
  auto* backdrop = Stretch(&root, "Backdrop")->gameObject()->AddComponent<Engine::UI::Image>();
  backdrop->color = {0.23f, 0.16f, 0.47f, 1};

  Engine::GameObject* safe = Stretch(&root, "SafeArea")->gameObject();
  safe->AddComponent<SafeArea>();
  Label(safe, "Title", title, 64, Engine::Color::White(), {0.5f, 1}, {0, -90}, {1400, 110});

  Engine::UI::RectTransform* column = Rect(safe, "Buttons", {0.5f, 0.5f}, {0, -60}, {420, 640});
  auto* layout = column->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
  layout->spacing = 24;
  layout->childAlignment = Engine::UI::TextAnchor::UpperCenter;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;

  root.AddComponent<Korvel::UIManager::DemoMenu>();
  return column->gameObject();
}

void BuildDemoPopup(Engine::GameObject& root) {
  Engine::UI::RectTransform* content = BuildPopupShell(root, "Panels/PopupSmall", {760, 520});
  Engine::GameObject* panel = content->gameObject();
  Label(panel, "Title", "Demo popup", 54, kInk, {0.5f, 0.5f}, {0, 170}, {640, 90});
  Label(panel, "Message", "Escape or the cross closes me", 34, kInk, {0.5f, 0.5f}, {0, 40}, {660, 120});

  Engine::UI::Button* shake =
      MakeButton(panel, "ShakeButton", "Shake", "Buttons/ButtonBlue", kBlue, {0.5f, 0.5f}, {0, -150}, {320, 120});
  Engine::UI::Button* close =
      MakeButton(panel, "CloseButton", "", "Buttons/RoundRed", kRed, {0.5f, 0.5f}, {340, 220}, {110, 110});
  Picture(close->gameObject(), "Cross", "Icons/Cross", Engine::Color::White(), {0.5f, 0.5f}, {0, 4}, {64, 64})
      ->raycastTarget = false;
  close->gameObject()->AddComponent<Korvel::UIManager::AndroidBackButton>();

  auto* popup = root.AddComponent<Korvel::UIManager::DemoPopup>();
  auto* animation = root.GetComponent<Korvel::UIManager::PopupAnimatorController>();
  close->onClick.AddListener([popup] { popup->CloseBtnClick(); });
  shake->onClick.AddListener([animation] { animation->Shake(0.4f, {24, 24}); });
}

}  // namespace Thrumbo::Templates
