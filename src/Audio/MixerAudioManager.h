#pragma once
// MixerAudioManager — the three volume groups of the game's mixer, set from linear volumes (0–1).
//
//   ChangeMasterVolume / ChangeMusicVolume / ChangeSFXVolume(v)   the group's parameter = ToDecibels(v)
//   FadeMasterVolume / FadeMusicVolume(v, duration, callback)     from the current value to ToDecibels(v)
//                                   over `duration` game seconds, linear in decibels, then the callback
//   GetMusicVolumn() / GetSoundFXVolumn()   Remap of the parameter (the raw decibels are logged)
//   ToDecibels(v)   20 × log10(v) with v clamped to 0.0001 … 1: -80 dB (silent) … 0 dB
//   Remap(dB)       (dB + 80) / 80
//
// A direct change stops a fade still running on the same group, so a switch the player turns during a
// fade is not undone by the fade's next step.
#include <functional>
#include <string>

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Engine/Component.h"
#include "Platform/Tween/Handle.h"

namespace Korvel::Audio {

class MixerAudioManager : public Engine::Component {
 public:
  Engine::AudioMixer* masterMixer = &Engine::AudioMixer::Main();
  std::string masterMixerGroupName = "Master";
  std::string musicMixerGroupName = "Music";
  std::string soundFXMixerGroupName = "SoundFX";

  static float ToDecibels(float volume);
  static float Remap(float decibels) { return (decibels + 80.0f) / 80.0f; }

  void ChangeMasterVolume(float volume);
  void ChangeMusicVolume(float volume);
  void ChangeSFXVolume(float volume);
  void FadeMasterVolume(float volume, float duration, std::function<void()> callback = {});
  void FadeMusicVolume(float volume, float duration, std::function<void()> callback = {});
  float GetMusicVolumn();
  float GetSoundFXVolumn();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Set(const std::string& parameter, float decibels);
  float Get(const std::string& parameter);
  void Fade(const std::string& parameter, Tween::Handle& fade, float volume, float duration,
            std::function<void()> callback);

  Tween::Handle masterFade_;
  Tween::Handle musicFade_;
  Tween::Handle soundFXFade_;  // never started; kept so every group stops its fade the same way
};

}  // namespace Korvel::Audio
