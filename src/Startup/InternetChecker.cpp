/*
 * Shows a popup when the device is found offline at start or on regained focus, and lets a
 * successful retry close it. Activating and deactivating the popup's object drives the pause:
 * OnEnable takes one GamePause hold and OnDisable gives it back, so Show() and RetryBtnClick() do
 * not touch time themselves.
 */
#include "Startup/InternetChecker.h"

#include "Analytics/TrackingManagerCustom.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Startup/GamePause.h"

namespace {

using Screen = TrackingManagerCustomIds::ScreenName;
using ButtonName = TrackingManagerCustomIds::ButtonName;

}  // namespace

bool InternetChecker::HasTurnOffInternet() {
  return Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable;
}

void InternetChecker::Start() { Check(); }

void InternetChecker::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) Check();
}

void InternetChecker::Check() {
  if (!HasTurnOffInternet() || !noInternetPopup || noInternetPopup->IsShowing()) return;
  noInternetPopup->Show();
}

bool InternetPopUp::IsShowing() const { return gameObject()->activeInHierarchy(); }

void InternetPopUp::Show() { gameObject()->SetActive(true); }

void InternetPopUp::Start() {
  if (retryButton) retryButton->onClick.AddListener([this] { RetryBtnClick(); });
}

void InternetPopUp::OnEnable() {
  // The flag pairs one Hold() with one Release(); a second hold taken here would keep the shared
  // count above 0 and time stopped.
  if (!holdsTime_) {
    currentTimeScale = GamePause::Hold();
    holdsTime_ = true;
  }
  TrackingManagerCustom::TrackingGameScreenAutoOpen(Screen::PopupNoInternet, Screen::None, 0, "None", 0);
}

// Hidden by a retry or taken away with its canvas: time runs again once no other start-up popup holds it.
void InternetPopUp::OnDisable() {
  if (!holdsTime_) return;
  holdsTime_ = false;
  GamePause::Release();
}

void InternetPopUp::RetryBtnClick() {
  if (InternetChecker::HasTurnOffInternet()) {
    TrackingManagerCustom::TrackingGameScreenButtonClick(ButtonName::BtnRetryNoInternet, Screen::None, Screen::None, 0,
                                                         "None", 0);
    return;
  }
  // Deactivation leads to OnDisable, which releases the hold; a retry that is still offline has
  // returned above and keeps it.
  gameObject()->SetActive(false);
  TrackingManagerCustom::TrackingGameScreenButtonClick(ButtonName::BtnRetryNoInternet, Screen::None,
                                                       Screen::PopupNoInternet, 0, "None", 0);
}
