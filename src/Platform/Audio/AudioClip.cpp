/*
 * Turns sound files or raw samples into immutable clips at the mixer's rate. LoadFile checks the
 * file, decodes it in bounded blocks and hands the floats to Create, which folds and resamples
 * them before building the shared clip. Failures are logged and give null.
 */
#include "Platform/Audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>

#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/Resampler.h"
#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

namespace Engine {

AudioClip::AudioClip(Token, std::string name, std::vector<float> data, int channels, int sourceRate)
    : name_(std::move(name)), data_(std::move(data)), channels_(channels), sourceRate_(sourceRate) {
  // Counts from data_, since the parameter has been moved from. 96000 stereo floats are 48000
  // frames, which length() reports as one second.
  frames_ = channels_ > 0 ? static_cast<int64_t>(data_.size()) / channels_ : 0;
}

int AudioClip::frequency() const { return Audio::kOutputRate; }
double AudioClip::length() const { return static_cast<double>(frames_) / Audio::kOutputRate; }

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                                   int rate) {
  // At least one whole frame is required.
  if (channels <= 0 || rate <= 0 || samples.size() < static_cast<size_t>(channels)) {
    Log::Error(Log::Format("AudioClip {0}: no samples to make a clip of", name));
    return nullptr;
  }
  const size_t frames = samples.size() / channels;
  // Drops a trailing partial frame: 7 stereo floats become 3 frames, 6 floats.
  samples.resize(frames * channels);
  if (channels > 2) {
    // Fold: even channels to the left, odd to the right, keeping the level.
    std::vector<float> folded(frames * 2, 0.0f);
    // With six channels the gain is 1/3 and three channels feed each side, so full scale on all of
    // them still sums to 1.
    const float gain = 2.0f / static_cast<float>(channels);
    for (size_t f = 0; f < frames; ++f)
      for (int c = 0; c < channels; ++c) folded[f * 2 + (c & 1)] += samples[f * channels + c] * gain;
    samples = std::move(folded);
    channels = 2;
  }
  // Folding comes first, so at most two channels are resampled. The original rate still goes to
  // the clip for sourceFrequency().
  if (rate != Audio::kOutputRate) samples = Audio::Resample(samples.data(), frames, channels, rate, Audio::kOutputRate);
  return std::make_shared<const AudioClip>(Token{}, std::move(name), std::move(samples), channels, rate);
}

std::shared_ptr<const AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
  std::string why;
  if (!Files::CheckRegular(file, Files::kSoundCap, &why)) {
    Log::Error(Log::Format("AudioClip: cannot read {0}: {1}", file.string(), why));
    return nullptr;
  }
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.string().c_str(), SFM_READ, &info);
  if (!sf) {
    Log::Error(Log::Format("AudioClip: cannot read {0}: {1}", file.string(), sf_strerror(nullptr)));
    return nullptr;
  }
  // These limits must hold before the sizes below are computed; a channel count of 0 would divide
  // by zero.
  if (info.channels < 1 || info.channels > kMaxChannels || info.samplerate < kMinRate || info.samplerate > kMaxRate) {
    sf_close(sf);
    Log::Error(Log::Format("AudioClip: {0} claims {1} channels at {2} Hz, which no sound of the game has",
                           file.string(), info.channels, info.samplerate));
    return nullptr;
  }
  // A damaged header may claim any length: read in blocks up to the longest sound, whatever it says, and
  // never more samples than that sound holds at the output rate in stereo.
  const auto budget = static_cast<sf_count_t>(kMaxSeconds * Audio::kOutputRate * 2);
  // The budget is 28,800,000 floats. Stereo at 44100 Hz is bound by time, at 13,230,000 frames;
  // eight channels at 48000 Hz by the budget, at 3,600,000.
  const auto maxFrames = std::min(static_cast<sf_count_t>(kMaxSeconds * info.samplerate), budget / info.channels);
  constexpr sf_count_t kBlock = 65536;
  std::vector<float> samples;
  sf_count_t got = 0;
  bool tooLong = false;
  while (true) {
    if (got >= maxFrames) {
      // Reading one extra frame tells a sound that ends exactly at the limit from one that goes
      // on.
      tooLong = sf_readf_float(sf, std::vector<float>(info.channels).data(), 1) > 0;
      break;
    }
    const sf_count_t want = std::min(kBlock, maxFrames - got);
    // Growing may move the buffer, so the write position is taken from data() again after each
    // resize.
    samples.resize(static_cast<size_t>(got + want) * info.channels);
    const sf_count_t n = sf_readf_float(sf, samples.data() + got * info.channels, want);
    if (n <= 0) break;
    got += n;
  }
  sf_close(sf);
  if (tooLong) {
    Log::Error(Log::Format("AudioClip: {0} is longer than {1} s", file.string(), kMaxSeconds));
    return nullptr;
  }
  if (got <= 0) {
    Log::Error(Log::Format("AudioClip: {0} holds no samples", file.string()));
    return nullptr;
  }
  // Cuts the unfilled tail. A 100000-frame file reads 65536, 34464, then 0 frames, leaving room
  // for 165536.
  samples.resize(static_cast<size_t>(got) * info.channels);
  return Create(file.stem().string(), std::move(samples), info.channels, info.samplerate);
}

void AudioClip::RegisterLoader() {
  // Once registered, a resource with either extension is decoded through LoadFile and named after
  // the file's stem.
  Resources::RegisterLoader<AudioClip>({".wav", ".ogg"},
                                       [](const std::filesystem::path& file) { return LoadFile(file); });
}

}  // namespace Engine
