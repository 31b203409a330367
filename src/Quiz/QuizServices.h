#pragma once
// QuizServices — what the quizzes ask of the services, each safe without them (a scene opened in a test):
// ads through the facade, always answering; the remote records (a fresh record without the store); the
// report of a button or screen with the "None" text and zero values the quizzes always send; sounds and
// vibrations.
//
//   ShowReward(requester, button, closed)     rewarded ad; answers false at once without a facade
//   ShowInterstitial(requester, location, closed)   ShowFull with the interval and level checks, no extra
//                                             tracking; false at once without a facade
//   A callback tied to a requester that is gone is dropped (the ad closed after the scene changed).
//   ShowAdConfig() / RateConfig()
//   ButtonClick(button, opened, closed) / ScreenAutoOpen(opened, closed)
//   Shot(sound) / Vibrate(step)
#include <functional>

#include "Analytics/AnalyticID.h"
#include "Analytics/TrackingManagerCustomIds.h"
#include "Audio/AudioNames.h"
#include "Audio/HapticType.h"
#include "FirebaseServices/RemoteRecords.h"

namespace Engine {
class Object;
}

namespace Quiz::Services {

using Button = TrackingManagerCustomIds::ButtonName;
using Screen = TrackingManagerCustomIds::ScreenName;

void ShowReward(const Engine::Object* requester, Button button, std::function<void(bool)> closed);
void ShowInterstitial(const Engine::Object* requester, AnalyticID::LocationTracking location,
                      std::function<void(bool)> closed);
Korvel::FirebaseService::ShowAdConfig ShowAdConfig();
Korvel::FirebaseService::RateConfig RateConfig();
void ButtonClick(Button button, Screen opened, Screen closed);
void ScreenAutoOpen(Screen opened, Screen closed);
void Shot(Korvel::Audio::eSoundName sound);
void Vibrate(Korvel::HapticType step);

}  // namespace Quiz::Services
