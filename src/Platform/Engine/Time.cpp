/*
 * One static Clock backs the Time functions: AdvanceClock moves it on by one frame, and the
 * setters change its scale, fixed step and frame rate. While a sequence resumes, time() and
 * unscaledTime() answer from the logical clock instead; the deltas and frame times stay with the
 * frame.
 */
#include "Platform/Engine/Time.h"

#include "Platform/Engine/detail/World.h"

namespace Engine {
namespace {
struct Clock {
  double gameTime = 0;
  double gameDelta = 0;
  double realTime = 0;
  double realDelta = 0;
  double timeScale = 1;
  double fixedDelta = 0.02;
  int targetFrameRate = 60;
  uint64_t frames = 0;
};
Clock& C() {
  static Clock clock;
  return clock;
}
}  // namespace

namespace detail {
void AdvanceClock(double realDelta) {
  Clock& c = C();
  if (realDelta < 0) realDelta = 0;
  c.realDelta = realDelta;
  c.realTime += realDelta;
  // The scale in force now applies to the whole step: 0.02 real seconds at scale 0.5 add 0.01 to
  // game time.
  c.gameDelta = realDelta * c.timeScale;
  c.gameTime += c.gameDelta;
  ++c.frames;
}
void ResetClock() {
  // Frame rate and fixed step are settings and outlive the reset; the time scale goes back to 1,
  // the times and frame count to 0.
  int fps = C().targetFrameRate;
  double fixed = C().fixedDelta;
  C() = Clock{};
  C().targetFrameRate = fps;
  C().fixedDelta = fixed;
}
}  // namespace detail

namespace Time {
double time() { return detail::Logical().active ? detail::Logical().gameTime : C().gameTime; }
double deltaTime() { return C().gameDelta; }
double unscaledTime() { return detail::Logical().active ? detail::Logical().realTime : C().realTime; }
double unscaledDeltaTime() { return C().realDelta; }
double realtimeSinceStartup() { return C().realTime; }
double frameTime() { return C().gameTime; }
double frameUnscaledTime() { return C().realTime; }
double timeScale() { return C().timeScale; }
void SetTimeScale(double scale) { C().timeScale = scale < 0 ? 0 : scale; }
double fixedDeltaTime() { return C().fixedDelta; }
void SetFixedDeltaTime(double seconds) {
  if (seconds > 0) C().fixedDelta = seconds;
}
int targetFrameRate() { return C().targetFrameRate; }
void SetTargetFrameRate(int fps) { C().targetFrameRate = fps; }
uint64_t frameCount() { return C().frames; }
double lateness() {
  const auto& l = detail::Logical();
  if (!l.active) return 0;
  double late = C().realTime - l.realTime;
  return late > 0 ? late : 0;
}
}  // namespace Time

}  // namespace Engine
