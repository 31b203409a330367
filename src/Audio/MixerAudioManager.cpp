/*
 * Converts linear volumes to decibels and writes them to named mixer parameters, at once or
 * through a tween. Each group has its own fade handle, and both a direct change and a new fade
 * kill the running one first, so one writer at a time drives a parameter. Set and Get are the
 * shared path to the mixer and log an error when the mixer or parameter is missing.
 */
#include "Audio/MixerAudioManager.h"

#include <cmath>

#include "Platform/Engine/Log.h"
#include "Platform/Tween/Create.h"
#include "Platform/Tween/Manager.h"

namespace Korvel::Audio {

// For example 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB.
float MixerAudioManager::ToDecibels(float volume) {
  float v = volume;
  if (!(v > 0.0f)) v = 0.0001f;  // also NaN
  if (v >= 1.0f) v = 1.0f;
  return 20.0f * std::log10(v);
}

// Fades are tweens; the step that drives them must be in the frame loop wherever the mixer is used.
void MixerAudioManager::Awake() { Tween::Manager::Install(); }

// The fades' getter and setter hold this component's pointer, so they must not run on after it is
// gone.
void MixerAudioManager::OnDestroy() {
  masterFade_.Kill();
  musicFade_.Kill();
}

void MixerAudioManager::Set(const std::string& parameter, float decibels) {
  if (!masterMixer) {
    Engine::Log::Error("MixerAudioManager: no audio mixer is set");
    return;
  }
  if (!masterMixer->SetFloat(parameter, decibels))
    Engine::Log::Error(Engine::Log::Format("MixerAudioManager: the mixer has no parameter {0}", parameter));
}

float MixerAudioManager::Get(const std::string& parameter) {
  // Without a mixer the answer stays at -80 dB, which Remap turns into 0.
  float decibels = -80.0f;
  if (!masterMixer) {
    Engine::Log::Error("MixerAudioManager: no audio mixer is set");
    return decibels;
  }
  if (!masterMixer->GetFloat(parameter, decibels))
    Engine::Log::Error(Engine::Log::Format("MixerAudioManager: the mixer has no parameter {0}", parameter));
  return decibels;
}

void MixerAudioManager::ChangeMasterVolume(float volume) {
  masterFade_.Kill();
  Set(masterMixerGroupName, ToDecibels(volume));
}

void MixerAudioManager::ChangeMusicVolume(float volume) {
  musicFade_.Kill();
  Set(musicMixerGroupName, ToDecibels(volume));
}

void MixerAudioManager::ChangeSFXVolume(float volume) {
  soundFXFade_.Kill();
  Set(soundFXMixerGroupName, ToDecibels(volume));
}

// The pointer kept below outlives this call, so `parameter` must be one of the name fields, not a
// temporary. The tween interpolates decibels: halfway from volume 1 to 0 it stands at -40 dB, a
// linear volume of 0.01.
void MixerAudioManager::Fade(const std::string& parameter, Tween::Handle& fade, float volume, float duration,
                             std::function<void()> callback) {
  fade.Kill();
  const std::string* name = &parameter;  // a field of this component; the tween dies with the component
  fade = Tween::To(
             Tween::Target(this), [this, name] { return Get(*name); },
             [this, name](float decibels) { Set(*name, decibels); }, ToDecibels(volume), duration)
             .SetEase(Tween::Ease::Linear);
  if (callback) fade.OnComplete(std::move(callback));
}

void MixerAudioManager::FadeMasterVolume(float volume, float duration, std::function<void()> callback) {
  Fade(masterMixerGroupName, masterFade_, volume, duration, std::move(callback));
}

void MixerAudioManager::FadeMusicVolume(float volume, float duration, std::function<void()> callback) {
  Fade(musicMixerGroupName, musicFade_, volume, duration, std::move(callback));
}

float MixerAudioManager::GetMusicVolumn() {
  const float decibels = Get(musicMixerGroupName);
  Engine::Log::Info(Engine::Log::Format("Music volume : {0}", decibels));
  // Remap is linear in decibels, so a volume set as 0.5 reads back as about 0.92.
  return Remap(decibels);
}

float MixerAudioManager::GetSoundFXVolumn() {
  const float decibels = Get(soundFXMixerGroupName);
  Engine::Log::Info(Engine::Log::Format("SoundFX volume : {0}", decibels));
  return Remap(decibels);
}

}  // namespace Korvel::Audio
