/*
 * Gives the quizzes a single way to reach ads, remote settings, tracking, sound and vibration.
 * Apart from the static tracking calls, each service is looked up through Quiet, and a missing one
 * turns into a plain default: false for an ad, a default-built record for settings, nothing for
 * sound or vibration.
 */
#include "Quiz/QuizServices.h"

#include "Ads/API.h"
#include "Analytics/TrackingManagerCustom.h"
#include "Audio/AudioManager.h"
#include "Audio/VibrationManager.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Platform/Engine/Find.h"

namespace Quiz::Services {
namespace {

// The singleton when one lives, found without the "is Null" line a missing one would log.
template <class T>
T* Quiet() {
  // The scene is searched only when no instance is known yet.
  if (T::IsInstanceValid() || Engine::FindObjectOfType<T>()) return T::Instance();
  return nullptr;
}

API* Facade() { return Quiet<API>(); }

// A null requester selects the AdCallback form without an owner, so there is no lifetime to tie
// the answer to.
Korvel::Ads::AdCallback Tied(const Engine::Object* requester, std::function<void(bool)> closed) {
  if (requester) return Korvel::Ads::AdCallback(requester, std::move(closed));
  return Korvel::Ads::AdCallback(std::move(closed));
}

Korvel::FirebaseService::FirebaseRemote* Remote() { return Quiet<Korvel::FirebaseService::FirebaseRemote>(); }

}  // namespace

void ShowReward(const Engine::Object* requester, Button button, std::function<void(bool)> closed) {
  API* api = Facade();
  if (!api) {
    // Runs inside the caller's own call: HintBtnClick, for one, then resumes the answer before it
    // reports the tap. The test is needed because calling an empty std::function throws.
    if (closed) closed(false);
    return;
  }
  api->ShowReward(Tied(requester, std::move(closed)), button);
}

void ShowInterstitial(const Engine::Object* requester, AnalyticID::LocationTracking location,
                      std::function<void(bool)> closed) {
  API* api = Facade();
  if (!api) {
    if (closed) closed(false);
    return;
  }
  api->ShowFull(Tied(requester, std::move(closed)), location, {}, true, true);
}

Korvel::FirebaseService::ShowAdConfig ShowAdConfig() {
  auto* remote = Remote();
  // Returned by value, so callers read fields without a null check.
  return remote ? remote->GetShowAdConfig() : Korvel::FirebaseService::ShowAdConfig{};
}

Korvel::FirebaseService::RateConfig RateConfig() {
  auto* remote = Remote();
  return remote ? remote->GetRateConfig() : Korvel::FirebaseService::RateConfig{};
}

void ButtonClick(Button button, Screen opened, Screen closed) {
  TrackingManagerCustom::TrackingGameScreenButtonClick(button, opened, closed, 0, "None", 0);
}

void ScreenAutoOpen(Screen opened, Screen closed) {
  TrackingManagerCustom::TrackingGameScreenAutoOpen(opened, closed, 0, "None", 0);
}

void Shot(Korvel::Audio::eSoundName sound) {
  if (auto* audio = Quiet<Korvel::Audio::AudioManager>()) audio->Shot(sound);
}

void Vibrate(Korvel::HapticType step) {
  if (auto* vibration = Quiet<Korvel::VibrationManager>()) vibration->Vibrate(step);
}

}  // namespace Quiz::Services
