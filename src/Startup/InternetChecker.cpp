#include "Startup/InternetChecker.h"

#include "Analytics/TrackingManagerCustomIds.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"

namespace {

using Screen = TrackingManagerCustomIds::ScreenName;
using ButtonName = TrackingManagerCustomIds::ButtonName;

void Report(const std::string& what) { Engine::Log::Info("Tracking: " + what); }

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
  // A scale of 0 is this popup's own (or an ad's): keep the last real one to come back to.
  const float scale = static_cast<float>(Engine::Time::timeScale());
  if (scale > 0) currentTimeScale = scale;
  Engine::Time::SetTimeScale(0);
  Report(Engine::Log::Format("screen {0} opened, closed None", Engine::EnumName(Screen::PopupNoInternet)));
}

void InternetPopUp::RetryBtnClick() {
  if (InternetChecker::HasTurnOffInternet()) {
    Report(Engine::Log::Format("button {0}, opened None, closed None", Engine::EnumName(ButtonName::BtnRetryNoInternet)));
    return;
  }
  Engine::Time::SetTimeScale(currentTimeScale);
  gameObject()->SetActive(false);
  Report(Engine::Log::Format("button {0}, opened None, closed {1}", Engine::EnumName(ButtonName::BtnRetryNoInternet),
                             Engine::EnumName(Screen::PopupNoInternet)));
}
