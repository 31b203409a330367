#pragma once
// Time — the frame clock. All values in seconds.
//
//   time()                game time since start (× time scale); during a resumed sequence: its logical time
//   deltaTime()           game time of this frame
//   unscaledTime(), unscaledDeltaTime(), realtimeSinceStartup()   real time, ignoring the scale
//   timeScale() / SetTimeScale(s)   0 halts game time (and everything waiting on it)
//   fixedDeltaTime, targetFrameRate, frameCount()
//   lateness()            real seconds the current frame is past the logical time of the sequence that is
//                         resuming (0 outside a resumed sequence); audio uses it to place sounds exactly
//   frameTime()           game time of the frame itself, never the logical one
#include <cstdint>

namespace Engine {

namespace Time {
double time();
double deltaTime();
double unscaledTime();
double unscaledDeltaTime();
double realtimeSinceStartup();
double frameTime();
double frameUnscaledTime();
double timeScale();
void SetTimeScale(double scale);
double fixedDeltaTime();
void SetFixedDeltaTime(double seconds);
int targetFrameRate();
void SetTargetFrameRate(int fps);  // -1: unpaced; the desktop driver paces to it
uint64_t frameCount();
double lateness();
}  // namespace Time

}  // namespace Engine
