#pragma once
// The audio-ad components the scenes carry. No audio-ad network serves this build: the AudioMob manager
// answers that nothing plays and shows nothing, and the Odeeo and PlayOn components do nothing.
//
//   AudioMobManager              IsPlayingAudioMobAds, IsShowingAudioMod, IsAudioMobAdAvailable,
//                                CheckShowButtonRewarded answer false; ShowAudioMobSkippable and
//                                ShowAudioMobRewarded do nothing (no callback is called)
//   DelayShowPositionAudioMobAd  activates posAudio timeDelay game seconds after its scene starts
//   SetPositionAudioMob, OdeeoAudioAdAUnit, OdeeoAudioAdManager, PlayOnMgr   placeholders
#include <functional>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"

namespace Korvel::Ads {

class AudioMobManager : public Engine::Component {
 public:
  bool IsPlayingAudioMobAds() const { return false; }
  bool IsShowingAudioMod() const { return false; }
  bool IsAudioMobAdAvailable() const { return false; }
  bool CheckShowButtonRewarded() const { return false; }
  void ShowAudioMobSkippable(const std::string& /*audioAdPlaceID*/) {}
  void ShowAudioMobRewarded(std::function<void(bool)> /*callBackGetReward*/, const std::string& /*audioAdPlaceID*/,
                            std::function<void()> /*callBackStartRequest*/,
                            std::function<void()> /*callBackRefundReward*/) {}
};

class DelayShowPositionAudioMobAd : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> posAudio;
  float timeDelay = 0;  // game seconds

  void Start() override;

 private:
  Engine::Routine ShowLater();
};

class SetPositionAudioMob : public Engine::Component {};
class OdeeoAudioAdAUnit : public Engine::Component {};
class OdeeoAudioAdManager : public Engine::Component {};
class PlayOnMgr : public Engine::Component {};

}  // namespace Korvel::Ads
