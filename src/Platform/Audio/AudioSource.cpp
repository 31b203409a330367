/*
 * Plays clips for a scene object through a mixer voice that Voice() creates on first need.
 * Settings are kept in the component and, if a voice exists, also sent to it, so a source can be
 * configured before it has made a sound and carries its settings to a new voice after the output
 * is reopened. Requests are stamped with ScheduleSample(), and voice_ has a meaning only together
 * with the epoch_ it was made in.
 */
#include "Platform/Audio/AudioSource.h"

#include <algorithm>

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/BarGrid.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"

namespace Engine {

// The voice goes in OnDestroy; a component freed without its destroy step leaves it to the next Open.
AudioSource::~AudioSource() = default;

Audio::Mixer* AudioSource::Voice() {
  Audio::Mixer& mixer = AudioOutput::Mixer();
  // Mixer() above may open the output and raise the epoch, so the comparison comes after it. A new
  // voice starts with the mixer's defaults and is sent the stored settings before it is returned.
  if (voice_ && epoch_ == AudioOutput::Epoch() && mixer.Exists(voice_)) return &mixer;
  voice_ = mixer.CreateVoice();
  epoch_ = AudioOutput::Epoch();
  if (!voice_) return nullptr;
  const int64_t at = AudioOutput::ScheduleSample();
  mixer.SetVolume(voice_, volume_, at);
  mixer.SetMute(voice_, mute_, at);
  mixer.SetPitch(voice_, pitch_, at);
  mixer.SetLoop(voice_, loop_, at);
  mixer.SetGroup(voice_, group_ ? group_->id() : Audio::kMasterGroup, at);
  mixer.SetBoundToGameTime(voice_, bindToGameTime_, at);
  return &mixer;
}

void AudioSource::Release() {
  // An id from an earlier Open could match another source's voice in the new mixer, so it is just
  // forgotten.
  if (voice_ && epoch_ == AudioOutput::Epoch() && AudioOutput::IsOpen())
    AudioOutput::Mixer().DestroyVoice(voice_, AudioOutput::ScheduleSample());
  voice_ = {};
}

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Warning(Log::Format("AudioSource on {0}: {1} needs an active, enabled source", name(), what));
  return false;
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  if (isPlaying() || (voice_ && AudioOutput::IsOpen() && AudioOutput::Mixer().Status(voice_).paused)) Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (!clip_ || !CanPlay("Play")) return;
  if (auto* m = Voice())
    m->Play(voice_, clip_, Audio::SecondsToFrames(startTime_), loop_, AudioOutput::ScheduleSample());
  // A position from SetTime serves one Play; the next begins at 0.
  startTime_ = 0;
}

void AudioSource::PlayOnBar() {
  // While bar lives, ScheduleSample() answers the bar's sample, so the Play inside lands on it.
  BarGrid::OnBar bar;
  Play();
}

void AudioSource::Stop() {
  startTime_ = 0;
  if (voice_ && AudioOutput::IsOpen() && epoch_ == AudioOutput::Epoch())
    AudioOutput::Mixer().Stop(voice_, AudioOutput::ScheduleSample());
}

void AudioSource::Pause() {
  // Without a voice there is nothing to pause, and none is made for it.
  if (auto* m = voice_ ? Voice() : nullptr) m->Pause(voice_, AudioOutput::ScheduleSample());
}

void AudioSource::UnPause() {
  if (auto* m = voice_ ? Voice() : nullptr) m->Resume(voice_, AudioOutput::ScheduleSample());
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip || !CanPlay("PlayOneShot")) return;
  if (auto* m = Voice()) m->PlayOneShot(voice_, clip, volumeScale, AudioOutput::ScheduleSample());
}

bool AudioSource::isPlaying() const {
  if (!voice_ || !AudioOutput::IsOpen() || epoch_ != AudioOutput::Epoch()) return false;
  return AudioOutput::Mixer().Status(voice_).playing;
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (auto* m = voice_ ? Voice() : nullptr) m->SetLoop(voice_, loop, AudioOutput::ScheduleSample());
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (auto* m = voice_ ? Voice() : nullptr) m->SetVolume(voice_, volume_, AudioOutput::ScheduleSample());
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::clamp(pitch, 0.0f, 3.0f);
  if (auto* m = voice_ ? Voice() : nullptr) m->SetPitch(voice_, pitch_, AudioOutput::ScheduleSample());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (auto* m = voice_ ? Voice() : nullptr) m->SetMute(voice_, mute, AudioOutput::ScheduleSample());
}

void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = std::clamp(blend, 0.0f, 1.0f); }

float AudioSource::time() const {
  if (!voice_ || !AudioOutput::IsOpen() || epoch_ != AudioOutput::Epoch()) return startTime_;
  const Audio::VoiceStatus s = AudioOutput::Mixer().Status(voice_);
  // When nothing plays or is paused, the answer is where the next Play will begin.
  if (!s.playing && !s.paused) return startTime_;
  return static_cast<float>(Audio::FramesToSeconds(s.position));
}

void AudioSource::SetTime(float seconds) {
  const float length = clip_ ? static_cast<float>(clip_->length()) : 0.0f;
  // Setting 12 s on a 10 s clip gives 10, and without a clip the result is 0.
  seconds = std::clamp(seconds, 0.0f, length);
  if (isPlaying() || (voice_ && AudioOutput::Mixer().Status(voice_).paused)) {
    AudioOutput::Mixer().Seek(voice_, Audio::SecondsToFrames(seconds), AudioOutput::ScheduleSample());
  } else {
    // There is nothing to seek in, so the position waits for the next Play.
    startTime_ = seconds;
  }
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
  group_ = group;
  if (auto* m = voice_ ? Voice() : nullptr)
    m->SetGroup(voice_, group ? group->id() : Audio::kMasterGroup, AudioOutput::ScheduleSample());
}

void AudioSource::SetBindToGameTime(bool bind) {
  bindToGameTime_ = bind;
  if (auto* m = voice_ ? Voice() : nullptr) m->SetBoundToGameTime(voice_, bind, AudioOutput::ScheduleSample());
}

bool AudioSource::GetSpectrumData(std::span<float> out, int channel) {
  std::fill(out.begin(), out.end(), 0.0f);
  if (channel != 0) {
    Log::Warning("AudioSource: the spectrum is of channel 0 only");
    return false;
  }
  // Voice() is called without looking at voice_ first, so asking for a spectrum can create the
  // voice.
  auto* m = Voice();
  return m && m->VoiceSpectrum(voice_, out.data(), static_cast<int>(out.size()));
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Release(); }

}  // namespace Engine
