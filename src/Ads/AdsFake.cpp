/*
 * Simulates an ad on a panel. Init opens the panel and stores the callback, CountDown holds the
 * close button back for the waiting time, and Close or Hide ends the ad and answers the stored
 * callback with true. A panel that pauses the game runs with sound and time scale at 0, and Close
 * puts back the values Init saved.
 */
#include "Ads/AdsFake.h"

#include <string>

#include "Ads/API.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"

namespace Korvel::Ads {

void AdsFake::Awake() {
  if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
}

// "BannerAdsFake" contains the word, so it gives false; "FullScreenAdsFake" does not, so it gives
// true. Renaming the object changes the behaviour.
bool AdsFake::PausesGame() const { return gameObject()->name().find("Banner") == std::string::npos; }

bool AdsFake::IsOpen() const { return open_ && gameObject()->activeInHierarchy(); }

void AdsFake::Init(const std::string& title, AdCallback onClosed, int waitingTime) {
  gameObject()->SetActive(true);
  gameObject()->SetAsLastSibling();
  open_ = true;
  // A banner shown again while up: the earlier request was served.
  if (closeAction) {
    AdCallback earlier = std::move(closeAction);
    closeAction = nullptr;
    earlier(true);
  }
  closeAction = std::move(onClosed);
  if (titleAds) titleAds->text = title;
  // Both values are read before the pause below zeroes them; otherwise Close would restore 0.
  timeScale = static_cast<float>(Engine::Time::timeScale());
  volume = Engine::AudioListener::volume();
  if (PausesGame()) {
    Engine::AudioListener::SetVolume(0);
    Engine::Time::SetTimeScale(0);
  }
  // A countdown left from an earlier Init would also decrement timeToClose, so the seconds would
  // run too fast.
  StopAllCoroutines();
  timeToClose = waitingTime > 0 ? waitingTime : 0;
  if (timeToClose > 0) {
    if (closeButton) closeButton->gameObject()->SetActive(false);
    if (timeText) {
      timeText->fontSize = kCountdownTextSize;
      timeText->text = std::to_string(timeToClose);
    }
    StartCoroutine(CountDown());
  } else {
    ShowCloseButton();
  }
}

Engine::Routine AdsFake::CountDown() {
  while (timeToClose > 0) {
    // With waitingTime 3 the text shows 3, 2, 1, and the button appears after the third wait.
    co_await Engine::WaitForSecondsRealtime{1};
    --timeToClose;
    if (timeToClose > 0 && timeText) timeText->text = std::to_string(timeToClose);
  }
  ShowCloseButton();
}

void AdsFake::ShowCloseButton() {
  if (closeButton) closeButton->gameObject()->SetActive(true);
  if (timeText) {
    timeText->fontSize = kDoneTextSize;
    timeText->text = "SUCCESSFULLY";
  }
}

void AdsFake::Close() {
  // A second click finds the panel closed and cannot answer twice.
  if (!open_) return;
  open_ = false;
  if (API::IsInstanceValid()) API::Instance()->ActiveLoading(false, API::kLoadingText);
  if (PausesGame()) Engine::AudioListener::SetVolume(volume);
  gameObject()->SetActive(false);
  if (PausesGame()) {
    Engine::Time::SetTimeScale(timeScale);
    Engine::Log::Info(Engine::Log::Format("Timescale : {0}", timeScale));
  }
  AdCallback answer = std::move(closeAction);
  closeAction = nullptr;
  answer(true);
}

void AdsFake::Hide() {
  open_ = false;
  StopAllCoroutines();
  gameObject()->SetActive(false);
  // The banner was on screen: its request was served.
  AdCallback answer = std::move(closeAction);
  closeAction = nullptr;
  answer(true);
}

}  // namespace Korvel::Ads
