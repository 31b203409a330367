/*
 * Waits for the remote configuration, checks the running version against it, and opens an update
 * popup when needed. The popup's buttons lead to UpdateClick() and LaterClick(), which hide it by
 * deactivating its object; OnEnable and OnDisable turn that visibility into one shared GamePause
 * hold.
 */
#include "Startup/NewVersionChecker.h"

#include "FirebaseServices/FirebaseRemote.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Startup/GamePause.h"

using Korvel::FirebaseService::FirebaseRemote;

bool NewVersionChecker::NewVersionAvailable() {
  FirebaseRemote* remote = FirebaseRemote::Instance();
  // No remote instance counts as no new version, so the player is not asked without a
  // configuration to judge by.
  return remote &&
         Korvel::FirebaseService::IsNewerVersionListed(remote->GetStoreConfig(), Engine::Application::version());
}

std::string NewVersionChecker::StoreLinkGame() {
  FirebaseRemote* remote = FirebaseRemote::Instance();
  return remote ? remote->GetStoreConfig().GooglePlayLinkGame : std::string();
}

void NewVersionChecker::Start() { StartCoroutine(CheckWhenConfigured()); }

Engine::Routine NewVersionChecker::CheckWhenConfigured() {
  while (!FirebaseRemote::IsFirebaseGetDataCompleted.load()) co_await Engine::NextFrame{};
  if (!NewVersionAvailable()) co_return;
  Engine::Log::Info("New version: the running version " + Engine::Application::version() +
                    " is not among the listed ones; asking the player to update");
  if (newVersionUpdatePopup) newVersionUpdatePopup->Show();
}

bool NewVersionUpdatePopup::IsShowing() const { return gameObject()->activeInHierarchy(); }

void NewVersionUpdatePopup::Show() { gameObject()->SetActive(true); }

void NewVersionUpdatePopup::Hide() { gameObject()->SetActive(false); }

void NewVersionUpdatePopup::Start() {
  // Without a remote instance forceUpdate keeps the value it had, false unless set elsewhere.
  if (FirebaseRemote* remote = FirebaseRemote::Instance()) forceUpdate = remote->GetStoreConfig().ForceUpdate;
  if (updateBtn) updateBtn->onClick.AddListener([this] { UpdateClick(); });
  if (laterBtn) {
    laterBtn->onClick.AddListener([this] { LaterClick(); });
    laterBtn->gameObject()->SetActive(!forceUpdate);
  }
  // Alone on the card, the update button moves to its middle.
  if (forceUpdate && updateBtn)
    if (auto* rt = updateBtn->gameObject()->GetComponent<Engine::UI::RectTransform>())
      rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
}

void NewVersionUpdatePopup::OnEnable() {
  // Keeps the popup to one hold, since OnDisable gives back only one.
  if (timeStopped_) return;
  currentTimeScale = GamePause::Hold();
  timeStopped_ = true;
}

void NewVersionUpdatePopup::OnDisable() {
  if (!timeStopped_) return;
  timeStopped_ = false;
  GamePause::Release();
}

void NewVersionUpdatePopup::UpdateClick() {
  const std::string link = NewVersionChecker::StoreLinkGame();
  if (link.empty()) {
    Engine::Log::Warning("New version: no store link in the remote StoreConfig; nothing to open");
  } else {
    Engine::Application::OpenURL(link);
  }
  // A forced popup stays up after the click, and its hold on time with it, whether or not there
  // was a link to open.
  if (!forceUpdate) Hide();
}

void NewVersionUpdatePopup::LaterClick() { Hide(); }
