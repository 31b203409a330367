// The message dialog: a popup-style panel with a title, a message, OK or no/yes, and a close cross.
#include "Canvas/AndroidBackButton.h"
#include "Canvas/DialogMessage.h"
#include "Platform/Engine/Resources.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Scenes/Templates/PopupAnimation.h"
#include "Scenes/Templates/ScreenTemplates.h"
#include "Scenes/Templates/UIArt.h"

namespace Thrumbo::Templates {

void BuildDialogMessage(Engine::GameObject& root) {
  root.AddComponent<Engine::UI::RectTransform>()->Stretch();
  Engine::GameObject* panelRoot = Engine::GameObject::Create("DialogPanel", &root);
  Engine::GameObject* panel = BuildPopupShell(*panelRoot, "Panels/PopupSmall", {760, 520})->gameObject();

  Engine::UI::Text* title = Label(panel, "Title", "", 50, kInk, {0.5f, 0.5f}, {0, 175}, {620, 80});
  Engine::UI::Text* message = Label(panel, "Message", "", 32, kInk, {0.5f, 0.5f}, {0, 40}, {660, 170});
  Engine::UI::Button* ok =
      MakeButton(panel, "OkButton", "OK", "Buttons/ButtonGreen", kGreen, {0.5f, 0.5f}, {0, -160}, {300, 112});
  Engine::UI::Button* no =
      MakeButton(panel, "NoButton", "No", "Buttons/ButtonRed", kRed, {0.5f, 0.5f}, {-170, -160}, {300, 112});
  Engine::UI::Button* yes =
      MakeButton(panel, "YesButton", "Yes", "Buttons/ButtonGreen", kGreen, {0.5f, 0.5f}, {170, -160}, {300, 112});
  Engine::UI::Button* close =
      MakeButton(panel, "CloseButton", "", "Buttons/RoundRed", kRed, {0.5f, 0.5f}, {340, 220}, {110, 110});
  Picture(close->gameObject(), "Cross", "Icons/Cross", Engine::Color::White(), {0.5f, 0.5f}, {0, 4}, {64, 64})
      ->raycastTarget = false;
  close->gameObject()->AddComponent<Korvel::UIManager::AndroidBackButton>();

  auto* dialog = root.AddComponent<DialogMessage>();
  dialog->tileText = title;
  dialog->messageText = message;
  dialog->noText = no->GetComponentInChildren<Engine::UI::Text>(true);
  dialog->yesText = yes->GetComponentInChildren<Engine::UI::Text>(true);
  dialog->dialogPanel = panelRoot;
  dialog->okObj = ok->gameObject();
  dialog->yesObj = yes->gameObject();
  dialog->noObj = no->gameObject();
  ok->onClick.AddListener([dialog] { dialog->OnPressOkButton(); });
  yes->onClick.AddListener([dialog] { dialog->OnPressOkButton(); });
  no->onClick.AddListener([dialog] { dialog->OnPressCancelButton(); });
  close->onClick.AddListener([dialog] { dialog->OnPressCloseButton(); });
  panelRoot->SetActive(false);
}

DialogMessage* BuildDialog(Engine::GameObject* parent) {
  Engine::GameObject* copy = Engine::Resources::Instantiate(kDialogMessage, parent);
  return copy ? copy->GetComponent<DialogMessage>() : nullptr;
}

}  // namespace Thrumbo::Templates
