#pragma once
// Manager — runs every tween once per frame and finds tweens by target.
//
//   Tween::Kill(target, complete = false)   kills every tween of the target; answers how many
//   Tween::Count(target, playingOnly)       running tweens of the target
//   Tween::IsTweening(target)               Count(target, true) > 0
//   Tween::Pause(target) / Play(target)     pauses or resumes every tween of the target
//   Tween::KillAll(complete = false)        every tween there is
//
//   Manager::Install()           registers the per-frame step with the engine (Update phase, after the
//                                timed sequences); the first tween made calls it, calling it again does
//                                nothing
//   Manager::Step(dt, unscaledDt)  one frame by hand: game-time tweens advance by dt, unscaled ones by
//                                  unscaledDt (tests; the installed system passes the engine's clocks)
//   Manager::Reset()             drops every tween without callbacks and frees the pool (scene changes, tests)
//   Manager::Reserve(n)          grows the pool to n records up front
//   Manager::SetRandomSeed(s)    shakes draw from one generator; seed it for repeatable tests
//   Manager::ActiveCount() / PoolSize()
//
// Order inside a step: tweens advance in creation order, so of two tweens on one value the newer wins.
// A tween first advances in the next step after it was made: made in a component's Update, that is the
// same frame's step (tweens step after Update); made in a tween callback, the next frame's.
// Killed tweens are recycled at the end of the step; killing from a callback, also the running tween or
// its target, is safe.
// Steady state allocates nothing: records are pooled and keep their memory.
#include <cstdint>

#include "Platform/Tween/Target.h"

namespace Tween {

int Kill(const Target& target, bool complete = false);
int Count(const Target& target, bool playingOnly = false);
bool IsTweening(const Target& target);
int Pause(const Target& target);
int Play(const Target& target);
int KillAll(bool complete = false);

class Manager {
 public:
  static void Install();
  static void Step(double deltaTime, double unscaledDeltaTime);
  static void Reset();
  static void Reserve(int records);
  static void SetRandomSeed(uint32_t seed);
  static int ActiveCount();  // top-level tweens and sequences alive
  static int PoolSize();     // records made so far
};

}  // namespace Tween
