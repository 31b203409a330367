#pragma once
// DeviceClock — a threaded device's mapping of engine real time to its output samples, from one
// measurement a frame (the samples rendered by the last callback plus the time since it ran).
//
//   Start(offset)          samples at engine real time 0, as first guessed
//   Measure(offset)        the frame's measured offset; moves the clock only when the smoothed measurement
//                          has drifted past kDeadbandSeconds (a jump past kSnapSeconds, a stall, is taken as is)
//   SampleAt(realTime)     the output sample rendered at that engine real time
//
// The estimate moves in steps so that sounds asked for a few frames apart keep their spacing; bars do not
// rely on it (BarGrid.h counts them in samples).
#include <cmath>
#include <cstdint>

#include "Platform/Audio/AudioFormat.h"

namespace Engine::Audio {

class DeviceClock {
 public:
  static constexpr double kSmoothing = 0.02;  // per measurement
  static constexpr double kDeadbandSeconds = 0.0005;
  static constexpr double kSnapSeconds = 0.1;

  void Start(double offset) {
    offset_ = estimate_ = offset;
    measured_ = false;
  }
  void Measure(double measured) {
    if (!measured_ || std::abs(measured - offset_) > kSnapSeconds * kOutputRate) {
      offset_ = estimate_ = measured;
      measured_ = true;
      return;
    }
    estimate_ += (measured - estimate_) * kSmoothing;
    if (std::abs(estimate_ - offset_) > kDeadbandSeconds * kOutputRate) offset_ = estimate_;
  }
  int64_t SampleAt(double realTime) const {
    return static_cast<int64_t>(std::llround(realTime * kOutputRate + offset_));
  }
  double offset() const { return offset_; }

 private:
  double offset_ = 0;    // samples at engine real time 0, as used
  double estimate_ = 0;  // its smoothed measurement
  bool measured_ = false;
};

}  // namespace Engine::Audio
