#pragma once
// InternetChecker, InternetPopUp — the game stops while the device has no network.
//
//   InternetChecker (scene singleton, kept with the services)
//     HasTurnOffInternet()   the engine reports the network as not reachable (--network offline forces it)
//     Start, and every time the window regains focus: shows noInternetPopup when offline and it is not up
//   InternetPopUp (the popup, on an overlay canvas above every scene)
//     shown                  stops game time (GamePause: the scale it comes back to is never a 0 a pause
//                            set) and reports PopupNoInternet opening; hidden: it lets go of time
//     RetryBtnClick()        online now: the time scale comes back, the popup hides, BtnRetryNoInternet
//                            reported with PopupNoInternet closed; still offline: it stays, the click reported
//                            with nothing closed
#include "Foundation/SingletonBehaviour.h"
#include "Platform/Engine/Object.h"

namespace Engine::UI {
class Button;
}

class InternetPopUp : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Button> retryButton;
  float currentTimeScale = 1;

  bool IsShowing() const;
  void Show();
  void RetryBtnClick();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool holdsTime_ = false;
};

class InternetChecker : public SingletonBehaviour<InternetChecker> {
 public:
  Engine::Ref<InternetPopUp> noInternetPopup;

  static bool HasTurnOffInternet();
  void Check();

  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
};
