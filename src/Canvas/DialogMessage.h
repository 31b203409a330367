#pragma once
// DialogMessage — a one- or two-button message dialog; a scene singleton.
//
//   OpenDialog(title, message, okAction)                               OK only
//   OpenDialog(title, message, no, yes, okAction, cancelAction = {})   no and yes, with their labels
//   OnPressOkButton()       hides the panel, then okAction (the yes button calls it too)
//   OnPressCancelButton()   hides the panel, then cancelAction (the no button)
//   OnPressCloseButton()    the same as cancel
// The callbacks stay until the next OpenDialog. A panel carrying a PopupAnimatorController opens with its
// animation; hiding is immediate, so the callback runs in the same frame as the press.
#include <functional>
#include <string>

#include "Foundation/SingletonBehaviour.h"
#include "Platform/Engine/GameObject.h"

namespace Engine::UI {
class Text;
}

class DialogMessage : public SingletonBehaviour<DialogMessage> {
 public:
  using Action = std::function<void()>;

  Engine::Ref<Engine::UI::Text> tileText;
  Engine::Ref<Engine::UI::Text> messageText;
  Engine::Ref<Engine::UI::Text> noText;
  Engine::Ref<Engine::UI::Text> yesText;
  Engine::Ref<Engine::GameObject> dialogPanel;
  Engine::Ref<Engine::GameObject> okObj;
  Engine::Ref<Engine::GameObject> yesObj;
  Engine::Ref<Engine::GameObject> noObj;
  Action okAction;
  Action cancelAction;

  void OpenDialog(const std::string& title, const std::string& message, Action okAction);
  void OpenDialog(const std::string& title, const std::string& message, const std::string& no, const std::string& yes,
                  Action okAction, Action cancelAction = {});
  void OnPressOkButton();
  void OnPressCancelButton();
  void OnPressCloseButton();

 private:
  void ShowPanel();
  static void SetText(const Engine::Ref<Engine::UI::Text>& label, const std::string& text);
  static void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown);
};
