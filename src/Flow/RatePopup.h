#pragma once
// RatePopup — asks for a rating; shared by every scene (pushed as RatePopup by the modes' triggers).
//
//   each showing           the open animation; the automatic opening of PopupRate reported
//   OneToFourStarBtnClick  Rated set, the close animation, reported
//   FiveStarBtnClick       Rated set first (a failing store link still ends the prompts), the close
//                          animation, the remote store page opened through the engine's safe opener, reported
//   end of the close animation   Pop()
#include "Canvas/BaseUI.h"
#include "Platform/Engine/Object.h"

namespace Engine::UI {
class Button;
}
namespace Korvel::UIManager {
class PopupAnimatorController;
}

class RatePopup : public Korvel::UIManager::BaseUI {
 public:
  Engine::Ref<Korvel::UIManager::PopupAnimatorController> popupAnimatorController;
  Engine::Ref<Engine::UI::Button> oneToFourStarBtn, fiveStarBtn;

  void Init(const Korvel::UIManager::UIArgs& args) override { BaseUI::Init(args); }
  void OneToFourStarBtnClick();
  void FiveStarBtnClick();
  void EventEndAnimClosePopup();

  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void Close();
};
