// The message dialog: a popup-style panel with a title, a message, OK or no/yes, and a close cross.
#include "Canvas/AndroidBackButton.h"
#include "Canvas/DialogMessage.h"
#include "Canvas/ScreenKit.h"
#include "Platform/Engine/Resources.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Scenes/Templates/PopupAnimation.h"
#include "Scenes/Templates/ScreenTemplates.h"

namespace Thrumbo::Templates {

using namespace Thrumbo::Kit;

// DialogMessage sits on the root while only the child DialogPanel is switched off at the end, so
// the component stays on an active object with the dialog hidden. The popup shell goes on that
// child because BuildPopupShell adds a RectTransform of its own.
void BuildDialogMessage(Engine::GameObject& root) {
  root.AddComponent<Engine::UI::RectTransform>()->Stretch();
  Engine::GameObject* panelRoot = Engine::GameObject::Create("DialogPanel", &root);
  Engine::GameObject* panel = BuildPopupShell(*panelRoot, "Panels/PopupSmall", {760, 520})->gameObject();

  Engine::UI::Text* title =
      Label(panel, {.name = "Title", .size = 50, .color = kInk, .at = {0, 175}, .box = {620, 80}});
  Engine::UI::Text* message =
      Label(panel, {.name = "Message", .size = 32, .color = kInk, .at = {0, 40}, .box = {660, 170}});
  auto button = [panel](const char* name, const char* text, const char* art, Engine::Color fallback, Engine::Vec2 at) {
    return Button(panel, {.name = name, .text = text, .art = art, .fallback = fallback, .at = at, .box = {300, 112}});
  };
  // The three buttons share one row: OK spans -150 to 150, No -320 to -20 and Yes 20 to 320. OK
  // overlaps both others, so the layout works for OK alone or for the No and Yes pair.
  Engine::UI::Button* ok = button("OkButton", "OK", "Buttons/ButtonGreen", kGreen, {0, -160});
  Engine::UI::Button* no = button("NoButton", "No", "Buttons/ButtonRed", kRed, {-170, -160});
  Engine::UI::Button* yes = button("YesButton", "Yes", "Buttons/ButtonGreen", kGreen, {170, -160});
  Engine::UI::Button* close = Button(
      panel, {.name = "CloseButton", .art = "Buttons/RoundRed", .fallback = kRed, .at = {340, 220}, .box = {110, 110}});
  Icon(close->gameObject(), {.name = "Cross", .art = "Icons/Cross", .preserveAspect = false, .at = {0, 4}});
  close->gameObject()->AddComponent<Korvel::UIManager::AndroidBackButton>();

  auto* dialog = root.AddComponent<DialogMessage>();
  dialog->tileText = title;
  dialog->messageText = message;
  // Only the No and Yes captions are handed over; the OK caption stays as built here.
  dialog->noText = no->GetComponentInChildren<Engine::UI::Text>(true);
  dialog->yesText = yes->GetComponentInChildren<Engine::UI::Text>(true);
  dialog->dialogPanel = panelRoot;
  dialog->okObj = ok->gameObject();
  dialog->yesObj = yes->gameObject();
  dialog->noObj = no->gameObject();
  ok->onClick.AddListener([dialog] { dialog->OnPressOkButton(); });
  // Yes runs the same handler as OK, so DialogMessage sees one confirming press whichever layout
  // is up.
  yes->onClick.AddListener([dialog] { dialog->OnPressOkButton(); });
  no->onClick.AddListener([dialog] { dialog->OnPressCancelButton(); });
  close->onClick.AddListener([dialog] { dialog->OnPressCloseButton(); });
  panelRoot->SetActive(false);
}

// Answers null when no copy is made or the copy has no DialogMessage, so the caller checks before
// use. The panel of a fresh copy is still hidden.
DialogMessage* BuildDialog(Engine::GameObject* parent) {
  Engine::GameObject* copy = Engine::Resources::Instantiate(kDialogMessage, parent);
  return copy ? copy->GetComponent<DialogMessage>() : nullptr;
}

}  // namespace Thrumbo::Templates
