/*
 * Runs the frame loop in two forms, one with computed durations and one with measured ones. Both
 * ask ShouldStop before each frame, then call beforeFrame, then step the runtime.
 */
#include "Platform/Engine/FrameDriver.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"

namespace Engine {
namespace {
// Also asked before the first frame, so a limit of 0 or a condition that already holds runs none.
bool ShouldStop(const FrameDriverOptions& o, int64_t done) {
  if (Runtime::QuitRequested()) return true;
  if (o.frames >= 0 && done >= o.frames) return true;
  return o.stopWhen && o.stopWhen();
}
}  // namespace

int64_t RunHeadless(const FrameDriverOptions& o) {
  std::mt19937 rng(o.seed);
  // Keeps the shortest frame at a tenth of frameSeconds, never zero or negative.
  double jitter = std::clamp(o.jitter, 0.0, 0.9);
  std::uniform_real_distribution<double> spread(1.0 - jitter, 1.0 + jitter);
  int64_t done = 0;
  while (!ShouldStop(o, done)) {
    if (o.beforeFrame) o.beforeFrame(static_cast<uint64_t>(done));
    double dt = jitter > 0 ? o.frameSeconds * spread(rng) : o.frameSeconds;
    Runtime::Step(dt);
    ++done;
  }
  return done;
}

int64_t RunRealtime(const FrameDriverOptions& o) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  int64_t done = 0;
  while (!ShouldStop(o, done)) {
    if (o.beforeFrame) o.beforeFrame(static_cast<uint64_t>(done));
    auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    // A stall (debugger, suspend) must not turn into one huge step.
    Runtime::Step(std::min(dt, 0.25));
    ++done;
    int fps = Time::targetFrameRate();
    if (fps > 0) {
      // Counted from the frame's start, so the step's own time is part of the interval; a late
      // frame does not sleep.
      auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      std::this_thread::sleep_until(next);
    }
  }
  return done;
}

}  // namespace Engine
