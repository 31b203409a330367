/*
 * Fills and shows one shared dialog panel in either of two layouts, then routes button presses to
 * the stored callbacks. Each OpenDialog shows the panel, writes the texts, replaces both callbacks
 * and switches the button objects, so nothing from the previous dialog carries over.
 */
#include "Canvas/DialogMessage.h"

#include "Canvas/PopupAnimatorController.h"
#include "Platform/UI/Text.h"

void DialogMessage::SetText(const Engine::Ref<Engine::UI::Text>& label, const std::string& text) {
  // Unset references are skipped, so a panel may lack some labels or buttons.
  if (label) label->text = text;
}

void DialogMessage::SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void DialogMessage::ShowPanel() {
  SetShown(dialogPanel, true);
  // A panel built as a popup opens with the popup animation.
  if (dialogPanel)
    if (auto* popup = dialogPanel->GetComponent<Korvel::UIManager::PopupAnimatorController>())
      popup->OpenAnimator(true);
}

void DialogMessage::OpenDialog(const std::string& title, const std::string& message, Action ok) {
  ShowPanel();
  SetText(tileText, title);
  SetText(messageText, message);
  okAction = std::move(ok);
  cancelAction = {};  // a close press must not run the previous dialog's cancel
  SetShown(yesObj, false);
  SetShown(noObj, false);
  SetShown(okObj, true);
}

void DialogMessage::OpenDialog(const std::string& title, const std::string& message, const std::string& no,
                               const std::string& yes, Action ok, Action cancel) {
  ShowPanel();
  SetText(tileText, title);
  SetText(messageText, message);
  SetText(noText, no);
  SetText(yesText, yes);
  okAction = std::move(ok);
  // May be empty, as it is by default; a cancel or close press then just hides the panel.
  cancelAction = std::move(cancel);
  SetShown(yesObj, true);
  SetShown(noObj, true);
  SetShown(okObj, false);
}

void DialogMessage::OnPressOkButton() {
  SetShown(dialogPanel, false);
  // Calling an empty std::function throws, hence the test.
  if (okAction) okAction();
}

void DialogMessage::OnPressCancelButton() {
  SetShown(dialogPanel, false);
  if (cancelAction) cancelAction();
}

void DialogMessage::OnPressCloseButton() { OnPressCancelButton(); }
