#pragma once
// AudioObjectController — one object's own audio source, for sounds that are controlled one by one
// (a beat slot's loop, the quiz clock).
//
//   audioSource                 the source; when not set, the AudioSource on the same object
//   ShotAudioClip(name, index, volume)   the clip (index -1: a random one) becomes the source's clip and
//                               starts from its beginning at `volume`; it follows the source's Loop
//   ShotAudioClip(clip, volume) the same with a given clip
//   ShotAudioClipNoAdd(name, index) / ShotAudioClipNoAdd(clip)   once over whatever plays; clip unchanged
//   ClearAudioClip()            removes the clip (what played stops)
//   StopAudioClip() / Play() / Pause() / UnPause()
//   Mute, Loop, Volume, SpatialBlend (clamped 0–1) — get / Set…; IsPlaying()
//   FadeVolume(volume, seconds, callback)   stops running volume fades, then a linear fade to volume (0–1)
//   LengthOfClip(name, index)   seconds, 0 without a clip
//
// Playing needs the source set (else the error "AudioSource is Null") and active and enabled (else
// "AudioSource is Disable"); every other call needs it set and logs the first text without one.
// From Start to OnDestroy it listens on the bus: PauseGame → Pause, ContinueGame → UnPause, Mute / Unmute.
//
// Bars: a restart asked for inside an Engine::BarGrid::OnBar scope (the beat manager posts each bar inside
// one) takes effect on the bar's sample, the clear and the shot alike, so a bar-long loop restarted at its
// bar runs on untouched. Bind a bar loop's source to game time so a pause holds it with the grid.
#include <functional>

#include "Audio/AudioNames.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Korvel::Audio {

class AudioObjectController : public Engine::Component {
 public:
  Engine::Ref<Engine::AudioSource> audioSource;

  void Start() override;
  void OnDestroy() override;

  void ShotAudioClip(eSoundName name, int index, float volume);
  void ShotAudioClip(eMusicName name, int index, float volume);
  void ShotAudioClip(const Engine::AudioClipPtr& clip, float volume);
  void ShotAudioClipNoAdd(eSoundName name, int index);
  void ShotAudioClipNoAdd(eMusicName name, int index);
  void ShotAudioClipNoAdd(const Engine::AudioClipPtr& clip);
  void ClearAudioClip();
  void StopAudioClip();
  void Play();
  void Pause();
  void UnPause();

  Engine::AudioSource* AudioSource();
  bool Mute();
  void SetMute(bool mute);
  bool IsPlaying();
  bool Loop();
  void SetLoop(bool loop);
  float Volume();
  void SetVolume(float volume);
  float SpatialBlend();
  void SetSpatialBlend(float blend);

  void FadeVolume(float volume, float fadeSpeed, std::function<void()> callback = {});
  float LengthOfClip(eSoundName name, int index);
  float LengthOfClip(eMusicName name, int index);

 private:
  Engine::AudioSource* Source();    // the source or null with "AudioSource is Null"
  Engine::AudioSource* Playable();  // … and active and enabled, else "AudioSource is Disable"
  void MuteOn() { SetMute(true); }
  void MuteOff() { SetMute(false); }

  bool listening_ = false;
};

}  // namespace Korvel::Audio
