#pragma once
// DemoPopup — the framework's smallest popup, following the open/close protocol:
//
//   shown                 OpenAnimator(true) on its PopupAnimatorController (when it has one)
//   CloseBtnClick()       CloseAnimator(true); without a controller it closes at once
//   Close()               Pop(); the end-of-close callback, so the popup hides when its close clip ends
//
// Init does nothing beyond the base. No eUIName names it; a scene lends it one in its own screen list.
#include "Canvas/BaseUI.h"
#include "Platform/Engine/Object.h"

namespace Korvel::UIManager {

class PopupAnimatorController;

class DemoPopup : public BaseUI {
 public:
  Engine::Ref<PopupAnimatorController> popupAnimatorController;  // the one on the same object when not set

  void Init(const UIArgs& args) override { BaseUI::Init(args); }
  void Close() { Pop(); }
  void CloseBtnClick();

  void Awake() override;
  void OnEnable() override;
};

}  // namespace Korvel::UIManager
