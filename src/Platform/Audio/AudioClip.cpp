#include "Platform/Audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>

#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/Resampler.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

namespace Engine {

AudioClip::AudioClip(Token, std::string name, std::vector<float> data, int channels, int sourceRate)
    : name_(std::move(name)), data_(std::move(data)), channels_(channels), sourceRate_(sourceRate) {
  frames_ = channels_ > 0 ? static_cast<int64_t>(data_.size()) / channels_ : 0;
}

int AudioClip::frequency() const { return Audio::kOutputRate; }
double AudioClip::length() const { return static_cast<double>(frames_) / Audio::kOutputRate; }

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                                   int rate) {
  if (channels <= 0 || rate <= 0 || samples.size() < static_cast<size_t>(channels)) {
    Log::Error(Log::Format("AudioClip {0}: no samples to make a clip of", name));
    return nullptr;
  }
  const size_t frames = samples.size() / channels;
  samples.resize(frames * channels);
  if (channels > 2) {
    // Fold: even channels to the left, odd to the right, keeping the level.
    std::vector<float> folded(frames * 2, 0.0f);
    const float gain = 2.0f / static_cast<float>(channels);
    for (size_t f = 0; f < frames; ++f)
      for (int c = 0; c < channels; ++c) folded[f * 2 + (c & 1)] += samples[f * channels + c] * gain;
    samples = std::move(folded);
    channels = 2;
  }
  if (rate != Audio::kOutputRate) samples = Audio::Resample(samples.data(), frames, channels, rate, Audio::kOutputRate);
  return std::make_shared<const AudioClip>(Token{}, std::move(name), std::move(samples), channels, rate);
}

std::shared_ptr<const AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.string().c_str(), SFM_READ, &info);
  if (!sf) {
    Log::Error(Log::Format("AudioClip: cannot read {0}: {1}", file.string(), sf_strerror(nullptr)));
    return nullptr;
  }
  std::vector<float> samples(static_cast<size_t>(info.frames) * std::max(info.channels, 1));
  const sf_count_t got = info.frames > 0 ? sf_readf_float(sf, samples.data(), info.frames) : 0;
  sf_close(sf);
  if (got <= 0) {
    Log::Error(Log::Format("AudioClip: {0} holds no samples", file.string()));
    return nullptr;
  }
  samples.resize(static_cast<size_t>(got) * info.channels);
  return Create(file.stem().string(), std::move(samples), info.channels, info.samplerate);
}

void AudioClip::RegisterLoader() {
  Resources::RegisterLoader<AudioClip>({".wav", ".ogg"}, [](const std::filesystem::path& file) {
    return LoadFile(file);
  });
}

}  // namespace Engine
