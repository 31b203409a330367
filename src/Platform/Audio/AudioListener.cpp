/*
 * Keeps the listener's volume and pause in globals and forwards each change to the output's mixer.
 * AudioOutput::Open reads them back to set up a new mixer, so they outlast the output being closed
 * and opened again.
 */
#include "Platform/Audio/AudioListener.h"

#include <algorithm>

#include "Platform/Audio/AudioOutput.h"
#include "Platform/Engine/Log.h"

namespace Engine {
namespace {
float gVolume = 1;
bool gPaused = false;
}  // namespace

float AudioListener::volume() { return gVolume; }

void AudioListener::SetVolume(float volume) {
  gVolume = std::clamp(volume, 0.0f, 1.0f);
  AudioOutput::Mixer().SetListenerVolume(gVolume, AudioOutput::ScheduleSample());
}

bool AudioListener::pause() { return gPaused; }

void AudioListener::SetPause(bool paused) {
  gPaused = paused;
  AudioOutput::Mixer().SetListenerPause(paused, AudioOutput::ScheduleSample());
}

bool AudioListener::GetSpectrumData(std::span<float> out, int channel) {
  // Zeros are written first, so a refusal still leaves a defined result.
  std::fill(out.begin(), out.end(), 0.0f);
  if (channel != 0) {
    Log::Warning("AudioListener: the spectrum is of channel 0 only");
    return false;
  }
  return AudioOutput::Mixer().MixSpectrum(out.data(), static_cast<int>(out.size()));
}

}  // namespace Engine
