#pragma once
// A sound card on its own crystal, for tests: it plays at (1 + ppm) × 48 kHz of the frame clock's time,
// asks the mixer for blocks of jittered sizes whenever its buffer runs low, and the frame thread maps real
// time to its samples through the same estimate as the desktop device. Everything runs on the test's
// thread (Advance renders what the card asked for since the last frame); the rendered stereo is kept.
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "Platform/Audio/AudioDevice.h"
#include "Platform/Audio/DeviceClock.h"

namespace AudioTest {

class SimulatedCard : public Engine::Audio::AudioDevice {
 public:
  // ppm(t): the card's rate error at frame-clock time t, in parts per million.
  SimulatedCard(std::function<double(double)> ppm, uint32_t seed, int minBlock = 200, int maxBlock = 1100,
                int bufferFrames = 1024)
      : ppm_(std::move(ppm)), rng_(seed), block_(minBlock, maxBlock), bufferFrames_(bufferFrames) {}

  bool Start(Engine::Audio::Mixer& mixer, double realTimeNow) override {
    mixer_ = &mixer;
    time_ = realTimeNow;
    played_ = 0;
    clock_.Start(static_cast<double>(mixer.RenderedFrames()) - realTimeNow * Engine::Audio::kOutputRate);
    return true;
  }
  void Stop() override { mixer_ = nullptr; }
  void Advance(double frameRealTime) override {
    if (!mixer_) return;
    // The card's playback position moves on at its own rate; each time its buffer runs low it calls back.
    const double step = 0.0005;
    double stampTime = time_;
    for (double t = time_; t < frameRealTime;) {
      const double dt = std::min(step, frameRealTime - t);
      played_ += dt * Engine::Audio::kOutputRate * (1 + ppm_(t) * 1e-6);
      t += dt;
      while (static_cast<double>(mixer_->RenderedFrames()) < played_ + bufferFrames_) {
        const int n = block_(rng_);
        buffer_.resize(static_cast<size_t>(n) * 2);
        mixer_->Render(buffer_.data(), n);
        rendered.insert(rendered.end(), buffer_.begin(), buffer_.end());
        stampTime = t;
        ++callbacks;
      }
    }
    time_ = frameRealTime;
    // What the desktop device measures: the last callback's count plus the time since, at the nominal rate.
    const auto last = static_cast<double>(mixer_->RenderedFrames());
    clock_.Measure(last + (frameRealTime - stampTime) * Engine::Audio::kOutputRate -
                   frameRealTime * Engine::Audio::kOutputRate);
  }
  int64_t SampleAt(double realTime) const override { return clock_.SampleAt(realTime); }
  bool threaded() const override { return false; }
  const char* name() const override { return "simulated"; }

  double offset() const { return clock_.offset(); }

  std::vector<float> rendered;  // interleaved stereo from sample 0
  int callbacks = 0;

 private:
  std::function<double(double)> ppm_;
  std::mt19937 rng_;
  std::uniform_int_distribution<int> block_;
  int bufferFrames_;
  Engine::Audio::Mixer* mixer_ = nullptr;
  Engine::Audio::DeviceClock clock_;
  double time_ = 0;
  double played_ = 0;
  std::vector<float> buffer_;
};

}  // namespace AudioTest
