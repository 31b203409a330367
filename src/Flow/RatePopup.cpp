/*
 * Runs the rating popup from its opening animation to its removal. Either star button marks the
 * profile as rated and starts closing; the five-star button also opens the store page. The popup
 * leaves the screen stack only in EventEndAnimClosePopup, which the animator calls when its
 * closing animation ends.
 */
#include "Flow/RatePopup.h"

#include "Canvas/PopupAnimatorController.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Flow/FlowTracking.h"
#include "GameData/GameData.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/Button.h"

using Korvel::FirebaseService::FirebaseRemote;

// A controller assigned beforehand is kept; the lookup only fills an empty reference and may still
// find none.
void RatePopup::Awake() {
  if (!popupAnimatorController) popupAnimatorController = GetComponent<Korvel::UIManager::PopupAnimatorController>();
}

void RatePopup::Start() {
  if (popupAnimatorController) popupAnimatorController->SetEventEndAnimClosePopup([this] { EventEndAnimClosePopup(); });
  if (oneToFourStarBtn) oneToFourStarBtn->onClick.AddListener([this] { OneToFourStarBtnClick(); });
  if (fiveStarBtn) fiveStarBtn->onClick.AddListener([this] { FiveStarBtnClick(); });
}

// Runs at each activation, so a popup that is shown again animates and reports again, while its
// listeners are bound once in Start.
void RatePopup::OnEnable() {
  if (popupAnimatorController) popupAnimatorController->OpenAnimator(true);
  FlowTracking::ScreenAutoOpen(FlowTracking::Screen::PopupRate, FlowTracking::Screen::None);
}

// With an animator the pop waits for the callback registered in Start; without one it happens at
// once, so the popup can't get stuck open.
void RatePopup::Close() {
  if (popupAnimatorController) {
    popupAnimatorController->CloseAnimator(true);
  } else {
    EventEndAnimClosePopup();
  }
}

// Counts as rated too, but leads to no store page.
void RatePopup::OneToFourStarBtnClick() {
  if (GameData* profile = GameData::Instance()) profile->SetRated(true);
  Close();
  FlowTracking::ButtonClick(FlowTracking::Button::BtnOneToFourStar, FlowTracking::Screen::None,
                            FlowTracking::Screen::PopupRate);
}

void RatePopup::FiveStarBtnClick() {
  if (GameData* profile = GameData::Instance()) profile->SetRated(true);
  Close();
  // The link is remote input: the engine's opener takes only web and store addresses, never a shell.
  std::string link;
  // The link stays empty when there is no remote instance or when its store entry is blank, and
  // both end in the same warning.
  if (FirebaseRemote* remote = FirebaseRemote::Instance()) link = remote->GetStoreConfig().GooglePlayLinkGame;
  if (link.empty()) {
    Engine::Log::Warning("RatePopup: the remote configuration gives no store link");
  } else if (!Engine::Application::OpenURL(link)) {
    Engine::Log::Warning("RatePopup: the store link could not be opened");
  }
  // Reached on every path, so the click is reported even when no store page opened.
  FlowTracking::ButtonClick(FlowTracking::Button::BtnFiveStar, FlowTracking::Screen::None,
                            FlowTracking::Screen::PopupRate);
}

void RatePopup::EventEndAnimClosePopup() { Pop(); }
