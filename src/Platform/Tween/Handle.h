#pragma once
// Handle — the caller's grip on one running tween (or sequence). Cheap to copy; holds no memory.
//
// A handle carries a generation count: once its tween is killed (or finished and gone) the handle is
// stale and refused — controls do nothing, queries answer false or 0 — even if the slot is reused.
//
// Options (set them right after creating the tween, before its first step; each returns the handle):
//   SetEase(Ease [, overshootOrAmplitude, period]) / SetEase(Curve)   default OutQuad; paths, jumps and
//                                    sequences Linear; punches (InOutSine) and shakes (OutQuad)
//                                    ease each stroke between two waypoints
//   SetDelay(s)                      seconds before it starts (before the first loop only)
//   SetLoops(n, LoopType)            n cycles in all, -1 for ever; Restart, Yoyo (there and back) or
//                                    Incremental (each cycle goes on from where the last ended)
//   SetRelative()                    the end is an offset from the start value
//   SetSpeedBased()                  the duration given is a speed, units per second
//   SetUnscaledTime()                real time: runs on while the game's time scale is 0
//   SetSnapping()                    values rounded to whole numbers
//   SetAutoKill(false)               keep it after it completes, to Restart it later
//   SetTarget(target)                the target it is found by (shortcuts set it for you)
//   From(value)                      start from this value instead of the current one
// Callbacks (one of each; a later call replaces the earlier one):
//   OnStart     once, when it first starts (after the delay; start values are read just before)
//   OnUpdate    after every step that changed its value
//   OnStepComplete  at the end of every cycle
//   OnComplete  when the last cycle ends (never for endless loops, except through Complete())
//   OnKill      when it is killed, also after it completed by itself; not when its target was destroyed
// Controls:
//   Pause() / Play() / TogglePause()
//   Restart(includeDelay = true)     back to the start value and playing
//   Complete()                       jump to the end value now and complete
//   Kill(complete = false)           stop it (complete first when asked)
// Queries: IsActive, IsPlaying, IsComplete, Duration, Elapsed, CompletedLoops.
//
// Tweens inside a sequence are driven by the sequence: their controls are refused, control the sequence.
#include <cstdint>
#include <functional>
#include <memory>

#include "Platform/Engine/Math.h"
#include "Platform/Tween/Curve.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Target.h"

namespace Tween {

enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

namespace detail {
struct HandleAccess;
}

class Handle {
 public:
  Handle() = default;

  // Options.
  Handle SetEase(Ease ease) const;
  Handle SetEase(Ease ease, float overshootOrAmplitude, float period = 0) const;
  Handle SetEase(Curve curve) const;
  Handle SetEase(std::shared_ptr<const Curve> curve) const;
  Handle SetDelay(float seconds) const;
  Handle SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Handle SetRelative(bool relative = true) const;
  Handle SetSpeedBased(bool speedBased = true) const;
  Handle SetUnscaledTime(bool unscaled = true) const;
  Handle SetSnapping(bool snapping = true) const;
  Handle SetAutoKill(bool autoKill) const;
  Handle SetTarget(Target target) const;
  Handle From(float value) const;
  Handle From(Engine::Vec2 value) const;
  Handle From(Engine::Vec3 value) const;
  Handle From(Engine::Color value) const;

  // Callbacks.
  Handle OnStart(std::function<void()> callback) const;
  Handle OnUpdate(std::function<void()> callback) const;
  Handle OnStepComplete(std::function<void()> callback) const;
  Handle OnComplete(std::function<void()> callback) const;
  Handle OnKill(std::function<void()> callback) const;

  // Controls; each answers whether the tween took it.
  bool Pause() const;
  bool Play() const;
  bool TogglePause() const;
  bool Restart(bool includeDelay = true) const;
  bool Complete() const;
  bool Kill(bool complete = false) const;

  // Queries.
  bool IsActive() const;                             // alive: not killed, not gone
  bool IsPlaying() const;                            // active, not paused, not complete
  bool IsComplete() const;                           // reached its end (only seen with SetAutoKill(false))
  double Duration(bool includeLoops = false) const;  // seconds, delay excluded; -1 for endless with loops
  double Elapsed() const;                            // seconds played since its start, delay excluded, loops included
  int CompletedLoops() const;

  explicit operator bool() const { return IsActive(); }
  bool operator==(const Handle&) const = default;

 protected:
  Handle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0 never names a live tween

  friend struct detail::HandleAccess;
};

}  // namespace Tween
