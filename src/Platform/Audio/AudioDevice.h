#pragma once
// AudioDevice — where the mix goes, and the clock that maps the engine's real time to output samples.
//
//   Start(mixer, realTimeNow)    begin rendering; the clock starts with sample 0 at the given engine time
//   Stop()                       end rendering; returns once no Render runs any more
//   Advance(frameRealTime)       frame thread, once a frame after the hand-over: the null device renders
//                                up to that time here, a real device refreshes its clock estimate
//   SampleAt(realTime)           the output sample rendered at that engine real time (seconds)
//   threaded()                   true when Render runs on another thread (the WAV copy then goes through a ring)
//   name()
//
// The null device lives here; the sound-card device is Platform/Desktop/SdlAudioDevice.
#include <cstdint>
#include <functional>

#include "Platform/Audio/Mixer.h"

namespace Engine::Audio {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual bool Start(Mixer& mixer, double realTimeNow) = 0;
  virtual void Stop() = 0;
  virtual void Advance(double frameRealTime) = 0;
  virtual int64_t SampleAt(double realTime) const = 0;
  virtual bool threaded() const = 0;
  virtual const char* name() const = 0;
};

// Headless: the mix advances by exactly each frame's real duration, so a run with the same frame times
// renders the same samples. Rendered frames go to the sink, if any, on the frame thread.
class NullAudioDevice : public AudioDevice {
 public:
  using Sink = std::function<void(const float* interleaved, int frames)>;
  explicit NullAudioDevice(Sink sink = {}) : sink_(std::move(sink)) {}
  void SetSink(Sink sink) { sink_ = std::move(sink); }

  bool Start(Mixer& mixer, double realTimeNow) override;
  void Stop() override { mixer_ = nullptr; }
  void Advance(double frameRealTime) override;
  int64_t SampleAt(double realTime) const override;
  bool threaded() const override { return false; }
  const char* name() const override { return "null"; }

 private:
  Mixer* mixer_ = nullptr;
  Sink sink_;
  double offset_ = 0;  // samples at real time 0
  double lastTime_ = 0;
  float buffer_[4096 * 2];
};

}  // namespace Engine::Audio
