/*
 * Plays clips on one audio source and lets the game's pause and mute events steer it. Calls by
 * name fetch the clip from AudioManager and go on to the overload that takes a clip. The
 * ShotAudioClip family needs a source that is active and enabled, while the other methods need
 * only that it exists. Start puts four listeners on the event bus and OnDestroy takes the same
 * four off.
 */
#include "Audio/AudioObjectController.h"

#include <algorithm>

#include "Audio/AudioManager.h"
#include "Foundation/EventDispatcher.h"
#include "Platform/Engine/Log.h"
#include "Platform/Tween/Create.h"
#include "Platform/Tween/Manager.h"

namespace Korvel::Audio {

// Sources made in code are usually on the same object; looking there before Start lets a source be
// played from an OnEnable that runs first (SetAudioEnable does).
Engine::AudioSource* AudioObjectController::Source() {
  // The result is kept once found. While it is missing, each call searches again and logs again.
  if (!audioSource) audioSource = GetComponent<Engine::AudioSource>();
  if (!audioSource) Engine::Log::Error("AudioSource is Null");
  return audioSource.get();
}

// The stricter form of Source(): a source that exists but is inactive or disabled also gives null,
// with its own message.
Engine::AudioSource* AudioObjectController::Playable() {
  Engine::AudioSource* source = Source();
  if (!source) return nullptr;
  if (!source->isActiveAndEnabled()) {
    Engine::Log::Error("AudioSource is Disable");
    return nullptr;
  }
  return source;
}

void AudioObjectController::Start() {
  EventDispatcher::RegisterListener(EventID::PauseGame, EventCallback(this, &AudioObjectController::Pause));
  EventDispatcher::RegisterListener(EventID::ContinueGame, EventCallback(this, &AudioObjectController::UnPause));
  EventDispatcher::RegisterListener(EventID::Mute, EventCallback(this, &AudioObjectController::MuteOn));
  EventDispatcher::RegisterListener(EventID::Unmute, EventCallback(this, &AudioObjectController::MuteOff));
  // Tells OnDestroy that there are listeners to remove.
  listening_ = true;
  // Called for its effect: it finds the source now, or logs at start that there is none.
  Source();
}

void AudioObjectController::OnDestroy() {
  if (!listening_) return;  // never started: nothing of ours is on the bus
  listening_ = false;
  // The callbacks are built anew from the same object and method as in Start, so the two lists
  // must stay in step. A listener left behind would still refer to this object after its end.
  EventDispatcher::RemoveListener(EventID::PauseGame, EventCallback(this, &AudioObjectController::Pause));
  EventDispatcher::RemoveListener(EventID::ContinueGame, EventCallback(this, &AudioObjectController::UnPause));
  EventDispatcher::RemoveListener(EventID::Mute, EventCallback(this, &AudioObjectController::MuteOn));
  EventDispatcher::RemoveListener(EventID::Unmute, EventCallback(this, &AudioObjectController::MuteOff));
}

// ---- playing ----

void AudioObjectController::ShotAudioClip(eSoundName name, int index, float volume) {
  // Tested before the manager is asked, so an unusable source does not cause clips to be loaded.
  // The clip overload tests again because it is also called directly.
  if (!Playable()) return;
  AudioManager* manager = AudioManager::Instance();
  if (manager) ShotAudioClip(manager->GetAudioClip(name, index), volume);
}

void AudioObjectController::ShotAudioClip(eMusicName name, int index, float volume) {
  if (!Playable()) return;
  AudioManager* manager = AudioManager::Instance();
  if (manager) ShotAudioClip(manager->GetAudioClip(name, index), volume);
}

// From the beginning even when the clip is already the source's: the engine places the start on the
// sample the game meant, so a bar-long loop restarted on its bar goes on seamlessly.
void AudioObjectController::ShotAudioClip(const Engine::AudioClipPtr& clip, float volume) {
  Engine::AudioSource* source = Playable();
  // A null clip changes nothing: the source keeps its volume, its clip and whatever it is playing.
  if (!source || !clip) return;
  // The volume stays on the source after this clip, until something sets it again.
  source->SetVolume(volume);
  source->SetClip(clip);
  source->Play();
}

// Unlike ShotAudioClip, this leaves the source's own clip and volume as they are, so a loop set
// there is not replaced.
void AudioObjectController::ShotAudioClipNoAdd(eSoundName name, int index) {
  if (!Playable()) return;
  AudioManager* manager = AudioManager::Instance();
  if (manager) ShotAudioClipNoAdd(manager->GetAudioClip(name, index));
}

void AudioObjectController::ShotAudioClipNoAdd(eMusicName name, int index) {
  if (!Playable()) return;
  AudioManager* manager = AudioManager::Instance();
  if (manager) ShotAudioClipNoAdd(manager->GetAudioClip(name, index));
}

void AudioObjectController::ShotAudioClipNoAdd(const Engine::AudioClipPtr& clip) {
  Engine::AudioSource* source = Playable();
  if (source && clip) source->PlayOneShot(clip);
}

void AudioObjectController::ClearAudioClip() {
  if (auto* source = Source()) source->SetClip(nullptr);
}

void AudioObjectController::StopAudioClip() {
  if (auto* source = Source()) source->Stop();
}

// Plays the clip already on the source, and goes through Source(), so a disabled source is not
// reported here.
void AudioObjectController::Play() {
  if (auto* source = Source()) source->Play();
}

void AudioObjectController::Pause() {
  if (auto* source = Source()) source->Pause();
}

void AudioObjectController::UnPause() {
  if (auto* source = Source()) source->UnPause();
}

// ---- properties ----

Engine::AudioSource* AudioObjectController::AudioSource() { return Source(); }

// Without a source the getters answer false or 0, so such an answer does not prove that a source
// exists.
bool AudioObjectController::Mute() {
  auto* source = Source();
  return source && source->mute();
}

void AudioObjectController::SetMute(bool mute) {
  if (auto* source = Source()) source->SetMute(mute);
}

bool AudioObjectController::IsPlaying() {
  auto* source = Source();
  return source && source->isPlaying();
}

bool AudioObjectController::Loop() {
  auto* source = Source();
  return source && source->loop();
}

void AudioObjectController::SetLoop(bool loop) {
  if (auto* source = Source()) source->SetLoop(loop);
}

float AudioObjectController::Volume() {
  auto* source = Source();
  return source ? source->volume() : 0.0f;
}

// The value is passed on unclamped, unlike in FadeVolume, and a fade still under way is not ended
// here.
void AudioObjectController::SetVolume(float volume) {
  if (auto* source = Source()) source->SetVolume(volume);
}

float AudioObjectController::SpatialBlend() {
  auto* source = Source();
  return source ? source->spatialBlend() : 0.0f;
}

void AudioObjectController::SetSpatialBlend(float blend) {
  // Held to 0–1: 1.7 becomes 1 and -0.2 becomes 0.
  if (auto* source = Source()) source->SetSpatialBlend(std::clamp(blend, 0.0f, 1.0f));
}

void AudioObjectController::FadeVolume(float volume, float fadeSpeed, std::function<void()> callback) {
  Engine::AudioSource* source = Source();
  // Without a source there is no fade, and the callback is not called either.
  if (!source) return;
  Tween::Manager::Install();
  // Ends earlier tweens on this source, so two fades do not write its volume in turn. It must come
  // before the new fade is made, or it would end that one as well.
  Tween::Kill(Tween::Target(source));
  auto fade = Tween::ToProperty(*source, &Engine::AudioSource::volume, &Engine::AudioSource::SetVolume,
                                std::clamp(volume, 0.0f, 1.0f), fadeSpeed)
                  .SetEase(Tween::Ease::Linear);
  // An empty std::function throws when called, so it is attached only when set.
  if (callback) fade.OnComplete(std::move(callback));
}

// Measures the named clip, not the one now on the source; the source only has to exist. A negative
// index measures a random clip of the name.
float AudioObjectController::LengthOfClip(eSoundName name, int index) {
  if (!Source()) return 0.0f;
  AudioManager* manager = AudioManager::Instance();
  return manager ? manager->LengthOfAudioClip(name, index) : 0.0f;
}

float AudioObjectController::LengthOfClip(eMusicName name, int index) {
  if (!Source()) return 0.0f;
  AudioManager* manager = AudioManager::Instance();
  return manager ? manager->LengthOfAudioClip(name, index) : 0.0f;
}

}  // namespace Korvel::Audio
