#pragma once
// AudioSource — a component that plays clips on its scene object.
//
//   SetClip(clip) / clip()             the main clip (a different clip stops what plays)
//   Play() / Stop() / Pause() / UnPause()
//                                      Play restarts from the beginning (or from SetTime's position) and
//                                      ends a pause; a restart that lands where the loop already is is not heard
//   PlayOnBar()                        Play on the bar grid's nearest bar sample (BarGrid.h); Play without a grid
//   PlayOneShot(clip, volumeScale)     over whatever plays, without touching clip(); Stop ends it too
//   isPlaying()                        true from Play until the clip ends or Stop; false while paused
//   loop, volume (0–1), pitch (1 = as recorded), mute, spatialBlend (0–1, kept and reported; the mix is 2D)
//   time() / SetTime(seconds)          position in the clip; seeking while playing crossfades
//   outputAudioMixerGroup              null plays through "Master"
//   playOnAwake                        plays each time the source becomes enabled (default true)
//   bindToGameTime                     while the time scale is 0 the source holds where it is, so loops on
//                                      the bar clock (game time) are still on their grid after a pause
//   GetSpectrumData(out, 0)            spectrum of this source's own output, channel 0 (see Spectrum.h)
//
// Timing: every call takes effect on the output sample that AudioOutput::ScheduleSample() answers, so
// everything asked for at one moment of the game starts together, to the sample. The time scale never
// changes the pitch. A source stops when its component or object is disabled, and goes when destroyed.
// Playing needs the component active and enabled (else a warning and nothing).
#include <span>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/Mixer.h"
#include "Platform/Engine/Component.h"

namespace Engine {

class AudioMixerGroup;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const AudioClipPtr& clip() const { return clip_; }
  void SetClip(AudioClipPtr clip);

  void Play();
  void PlayOnBar();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
  bool isPlaying() const;

  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  float time() const;
  void SetTime(float seconds);
  AudioMixerGroup* outputAudioMixerGroup() const { return group_; }
  void SetOutputAudioMixerGroup(AudioMixerGroup* group);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  bool bindToGameTime() const { return bindToGameTime_; }
  void SetBindToGameTime(bool bind);

  // out.size() bins, a power of two 64 … 8192; false (zeros) otherwise or for a channel other than 0.
  bool GetSpectrumData(std::span<float> out, int channel = 0);

  Audio::VoiceId voice() const { return voice_; }  // the mixer's voice, for tests and tools

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Audio::Mixer* Voice();  // makes the voice (with this source's settings) on first need
  bool CanPlay(const char* what) const;
  void Release();

  AudioClipPtr clip_;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool mute_ = false;
  float spatialBlend_ = 0;
  float startTime_ = 0;
  AudioMixerGroup* group_ = nullptr;
  bool playOnAwake_ = true;
  bool bindToGameTime_ = false;
  Audio::VoiceId voice_;
  uint64_t epoch_ = 0;
};

}  // namespace Engine
