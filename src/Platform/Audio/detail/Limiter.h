#pragma once
// Limiter — the master bus's look-ahead peak limiter, stereo-linked. Audio side only: fixed storage, no
// allocation, no lock.
//
//   Process(in, out, frames)   interleaved stereo; out is in delayed by kLookAhead frames, scaled so that no
//                              sample exceeds kCeiling. in and out may not overlap.
//   gain()                     the gain on the last frame out (1: untouched)
//
// While no sample within the look-ahead exceeds the ceiling and the last reduction has fully released, the
// gain is exactly 1 and the output is the input, bit for bit. A peak is met by a gain that falls linearly
// over the look-ahead (a minimum held over the window, then averaged over it: at the peak every value in the
// average is at most the peak's gain), and recovers with a slow release (about a second), so the gain under a loud
// stage drifts instead of pumping with the beat.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "Platform/Audio/AudioFormat.h"

namespace Engine::Audio::detail {

class Limiter {
 public:
  static constexpr int kLookAhead = 64;           // frames (1.3 ms): the delay and the attack
  static constexpr float kCeiling = 0.98855309f;  // -0.1 dBFS
  static constexpr double kReleaseSeconds = 1.0;  // time constant: slow enough not to pump with the beat

  Limiter() { Reset(); }

  void Reset() {
    delay_.fill(0.0f);
    held_.fill(1.0f);
    head_ = 0;
    index_ = 0;
    front_ = back_ = 0;
    sum_ = kWindow;
    reduced_ = 0;
    gain_ = 1.0f;
  }

  float gain() const { return gain_; }

  void Process(const float* in, float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
      const float l = in[2 * i], r = in[2 * i + 1];
      const float peak = std::max(std::abs(l), std::abs(r));
      // Sliding minimum of the gains the frames need, over the window; frames that need none stay out.
      if (front_ != back_ && min_[front_ % kWindow].index + kWindow <= index_) ++front_;
      if (peak > kCeiling) {
        const float need = kCeiling / peak;
        while (back_ != front_ && min_[(back_ - 1) % kWindow].gain >= need) --back_;
        min_[back_ % kWindow] = {index_, need};
        ++back_;
      }
      const float hold = front_ == back_ ? 1.0f : min_[front_ % kWindow].gain;
      // Average of the held minimum over the window.
      const int slot = static_cast<int>(index_ % kWindow);
      const float old = held_[slot];
      held_[slot] = hold;
      reduced_ += (hold < 1.0f) - (old < 1.0f);
      sum_ += static_cast<double>(hold) - old;
      if (reduced_ == 0) sum_ = kWindow;  // exact again once the window is clear
      const auto attack = static_cast<float>(sum_ / kWindow);
      // The release aims a little past 1 so that it arrives, and the output is untouched again, in a
      // bounded time (two seconds from a 6 dB reduction).
      float g = gain_ + (kReleaseTarget - gain_) * kRelease;
      if (g >= 1.0f) g = 1.0f;
      gain_ = std::min(g, attack);
      ++index_;

      // The frame kLookAhead frames old leaves the delay line with this gain.
      float* d = &delay_[2 * head_];
      const float dl = d[0], dr = d[1];
      d[0] = l;
      d[1] = r;
      head_ = head_ + 1 == kLookAhead ? 0 : head_ + 1;
      if (gain_ == 1.0f) {
        out[2 * i] = dl;
        out[2 * i + 1] = dr;
      } else {  // the clamp only catches the last bit of rounding
        out[2 * i] = std::clamp(dl * gain_, -kCeiling, kCeiling);
        out[2 * i + 1] = std::clamp(dr * gain_, -kCeiling, kCeiling);
      }
    }
  }

 private:
  static constexpr int kWindow = kLookAhead + 1;
  static constexpr float kReleaseTarget = 1.1f;
  static inline const float kRelease = static_cast<float>(1.0 - std::exp(-1.0 / (kReleaseSeconds * kOutputRate)));
  struct Need {
    int64_t index;
    float gain;
  };

  std::array<float, 2 * kLookAhead> delay_{};
  std::array<float, kWindow> held_{};
  std::array<Need, kWindow> min_{};
  int head_ = 0;
  int64_t index_ = 0;
  int64_t front_ = 0, back_ = 0;  // the minimum's queue, as counts into min_
  double sum_ = kWindow;
  int reduced_ = 0;
  float gain_ = 1.0f;
};

}  // namespace Engine::Audio::detail
