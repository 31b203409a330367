#pragma once
// SdlAudioDevice — the sound card through SDL: 48 kHz stereo float, a small buffer, the mixer rendering
// straight into SDL's callback.
//
//   AudioOutput::Open(std::make_unique<SdlAudioDevice>())   Start answers false (logged) when no device opens
//
// The callback only calls Mixer::Render and stamps the sample count with the time; it takes no lock and
// allocates nothing. The frame thread maps engine real time to that sample clock with a slowly corrected
// estimate (Audio::DeviceClock); bars are counted on the samples themselves (BarGrid.h).
#include <atomic>
#include <cstdint>

#include "Platform/Audio/AudioDevice.h"
#include "Platform/Audio/DeviceClock.h"

namespace Engine::Desktop {

class SdlAudioDevice : public Audio::AudioDevice {
 public:
  explicit SdlAudioDevice(int bufferFrames = 512) : bufferFrames_(bufferFrames) {}
  ~SdlAudioDevice() override;

  bool Start(Audio::Mixer& mixer, double realTimeNow) override;
  void Stop() override;
  void Advance(double frameRealTime) override;
  int64_t SampleAt(double realTime) const override;
  bool threaded() const override { return true; }
  const char* name() const override { return "sdl"; }

  int64_t callbacks() const { return callbacks_.load(std::memory_order_relaxed); }

 private:
  static void Callback(void* self, unsigned char* stream, int bytes);
  bool ReadStamp(int64_t& rendered, int64_t& nanos) const;

  int bufferFrames_;
  uint32_t device_ = 0;
  Audio::Mixer* mixer_ = nullptr;
  // Written by the callback (a sequence lock: odd while writing), read by the frame thread.
  std::atomic<uint32_t> stampSeq_{0};
  std::atomic<int64_t> stampRendered_{0};
  std::atomic<int64_t> stampNanos_{0};
  std::atomic<int64_t> callbacks_{0};
  Audio::DeviceClock clock_;
};

}  // namespace Engine::Desktop
