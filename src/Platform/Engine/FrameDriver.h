#pragma once
// Frame drivers — who calls Runtime::Step and with what duration.
//
//   RunHeadless(options)   steps frames of a given duration (optionally jittered by a seeded generator)
//                          for a count of frames, until a condition holds, or until Quit is asked for
//   RunRealtime(options)   steps frames paced to Time::targetFrameRate() with the real elapsed time,
//                          until Quit is asked for or the condition holds
// Both call `beforeFrame(frameIndex)` first in every frame (scripted input hooks in there).
#include <cstdint>
#include <functional>

namespace Engine {

struct FrameDriverOptions {
  int64_t frames = -1;               // -1: no frame limit
  double frameSeconds = 1.0 / 60.0;  // headless frame duration
  double jitter = 0.0;               // 0–0.9: each headless frame lasts frameSeconds × (1 ± jitter)
  uint32_t seed = 1;
  std::function<bool()> stopWhen;  // checked after every frame
  std::function<void(uint64_t)> beforeFrame;
};

// Answers the number of frames run.
int64_t RunHeadless(const FrameDriverOptions& options);
int64_t RunRealtime(const FrameDriverOptions& options);

}  // namespace Engine
