#pragma once
// Small helpers shared by the audio tests: generated clips and offline renders of a mixer.
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/Mixer.h"
#include "Platform/Engine/Component.h"

namespace AudioTest {

// Runs a callback inside the frame's per-frame step, where game code asks for sounds.
class Hook : public Engine::Component {
 public:
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

// A sine of `frames` frames at `rate`, mono.
inline Engine::AudioClipPtr Sine(double hz, int64_t frames, double amplitude = 1.0, int rate = 48000) {
  std::vector<float> s(static_cast<size_t>(frames));
  for (int64_t i = 0; i < frames; ++i)
    s[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
  return Engine::AudioClip::Create("sine", std::move(s), 1, rate);
}

// A seamless loop: a whole number of sine periods close to `hz` in `frames` frames (48 kHz).
inline double LoopFrequency(double hz, int64_t frames) {
  return std::round(hz * static_cast<double>(frames) / 48000.0) * 48000.0 / static_cast<double>(frames);
}

// Renders `frames` frames (in blocks of `block`) and answers them interleaved.
inline std::vector<float> Render(Engine::Audio::Mixer& mixer, int64_t frames, int block = 480) {
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  for (int64_t done = 0; done < frames;) {
    const int n = static_cast<int>(std::min<int64_t>(block, frames - done));
    mixer.Render(out.data() + done * 2, n);
    done += n;
  }
  return out;
}

inline std::vector<float> Channel(const std::vector<float>& interleaved, int channel) {
  std::vector<float> c(interleaved.size() / 2);
  for (size_t i = 0; i < c.size(); ++i) c[i] = interleaved[i * 2 + channel];
  return c;
}

inline float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  float p = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(s[i]));
  return p;
}

// Largest step between neighbouring samples in [from, to).
inline float MaxStep(const std::vector<float>& s, size_t from = 1, size_t to = SIZE_MAX) {
  float m = 0;
  for (size_t i = std::max<size_t>(from, 1); i < std::min(to, s.size()); ++i)
    m = std::max(m, std::abs(s[i] - s[i - 1]));
  return m;
}

// The largest step a sine of this amplitude and frequency takes between two samples.
inline float SineStep(double hz, double amplitude) {
  return static_cast<float>(2 * std::numbers::pi * hz / 48000.0 * amplitude);
}

// Frequency from upward zero crossings over [from, to).
inline double MeasuredFrequency(const std::vector<float>& s, size_t from, size_t to) {
  double first = -1, last = -1;
  int crossings = 0;
  for (size_t i = from + 1; i < to; ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      const double x = static_cast<double>(i - 1) + s[i - 1] / (s[i - 1] - s[i]);
      if (first < 0) first = x;
      last = x;
      ++crossings;
    }
  }
  return crossings > 1 ? (crossings - 1) * 48000.0 / (last - first) : 0;
}

}  // namespace AudioTest
