#pragma once
// AudioClip — decoded sound data, shared and read-only once made.
//
//   AudioClip::Create(name, samples, channels, rate)   a clip made in code (tests, generated sounds)
//   AudioClip::LoadFile(path)                           WAV / Ogg Vorbis (anything libsndfile reads)
//   AudioClip::RegisterLoader()                         makes Resources::Load<AudioClip>("Sounds/x") work
//                                                       (".wav", ".ogg"); AudioOutput::Open calls it
//   name(), length() (seconds), samples() (frames), channels() (1 or 2), frequency() (always the output rate)
//   sourceFrequency()                                   the rate the data was made at
//   data()                                              interleaved float frames, valid while the clip lives
//
// Every clip is resampled once, when made, to the mixer's 48 kHz, so the mixer never converts rates and a
// clip of any rate plays at its right pitch and length. More than two channels fold down to stereo.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
 public:
  static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples, int channels, int rate);
  // Failure (missing, not a regular file, unreadable, empty, or a header claiming a rate, channel count or
  // length past the limits below): one log line, null. The header's frame count is never trusted for sizing.
  static std::shared_ptr<const AudioClip> LoadFile(const std::filesystem::path& file);
  static constexpr int kMinRate = 8000, kMaxRate = 192000;  // sample rates a sound file may claim
  static constexpr int kMaxChannels = 8;
  static constexpr double kMaxSeconds = 300;  // the longest sound decoded (the home music is about a minute)
  static void RegisterLoader();

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const;
  int sourceFrequency() const { return sourceRate_; }
  int64_t samples() const { return frames_; }
  double length() const;
  const float* data() const { return data_.data(); }

  struct Token {};  // construction goes through Create / LoadFile
  AudioClip(Token, std::string name, std::vector<float> data, int channels, int sourceRate);

 private:
  std::string name_;
  std::vector<float> data_;
  int channels_ = 1;
  int sourceRate_ = 0;
  int64_t frames_ = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
