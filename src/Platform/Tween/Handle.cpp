/*
 * Implements the handle's options, controls and queries on the record it refers to. Each call
 * looks the record up again, and a handle that no longer finds one makes options do nothing,
 * controls return false and queries return false or zero. Options return the handle so calls can
 * be chained. Controls on a tween inside a sequence are refused, because the sequence drives it.
 */
#include "Platform/Tween/Handle.h"

#include <algorithm>

#include "Platform/Engine/Log.h"
#include "Platform/Tween/detail/Record.h"
#include "Platform/Tween/detail/Scope.h"

namespace Tween {

using namespace detail;

namespace {

// Options that are read when the tween starts are refused afterwards, with a hint.
bool CanStillSet(const Record& r, const char* option) {
  // The parent test comes first so that a tween in a sequence gets the hint about adding order,
  // whether or not it has started.
  if (r.parent != kNone) {
    Engine::Log::Warning(Engine::Log::Format(
        "Tween: {0} on a tween inside a sequence is ignored; set its options before adding it", option));
    return false;
  }
  if (r.started || r.sequenceStarted) {
    Engine::Log::Warning(Engine::Log::Format(
        "Tween: {0} after the tween started has no effect; set it right after creating the tween", option));
    return false;
  }
  return true;
}

// Specialised for the four value types a tween can animate. Unused channels are zero, and the
// record's width tells how many count.
template <typename T>
Value ToValue(const T& x);
template <>
Value ToValue(const float& x) {
  return Value{{x, 0, 0, 0}};
}
template <>
Value ToValue(const Engine::Vec2& x) {
  return Value{{x.x, x.y, 0, 0}};
}
template <>
Value ToValue(const Engine::Vec3& x) {
  return Value{{x.x, x.y, x.z, 0}};
}
template <>
Value ToValue(const Engine::Color& x) {
  return Value{{x.r, x.g, x.b, x.a}};
}

template <typename T>
Handle SetFrom(const Handle& h, Record* r, const T& value, int width) {
  if (!r || !CanStillSet(*r, "From")) return h;
  // Width is the only type information the record is checked against: a Vec2 passed to a Vec3
  // tween is 2 against 3, so it is refused and the tween keeps its own start.
  if (r->width != width) {
    Engine::Log::Warning("Tween: From with a value of another kind than the tween animates is ignored");
    return h;
  }
  r->from = ToValue(value);
  r->hasFrom = true;
  return h;
}

Handle SetCallback(const Handle& h, std::function<void()> Record::*member, std::function<void()> callback) {
  Record* r = HandleAccess::Get(h);
  if (!r) return h;
  std::function<void()>& slot = r->*member;
  // Compares slot addresses to notice a callback that replaces itself while it is running, and
  // records this before the slot is overwritten.
  if (r->firing == &slot) r->firingReplaced = true;
  slot = std::move(callback);
  // These flags mirror whether the two slots are filled and must be refreshed with each change. An
  // empty callback clears its slot and so its flag.
  r->hasOnUpdate = static_cast<bool>(r->onUpdate);
  r->hasOnStepComplete = static_cast<bool>(r->onStepComplete);
  return h;
}

}  // namespace

Handle Handle::SetEase(Ease ease) const { return SetEase(ease, 0, 0); }

Handle Handle::SetEase(Ease ease, float overshootOrAmplitude, float period) const {
  if (Record* r = HandleAccess::Get(*this)) {
    r->ease = ease;
    r->easeA = overshootOrAmplitude;
    r->easeP = period;
    // Drops an earlier curve, so the most recent SetEase call decides the shape.
    r->curve.reset();
  }
  return *this;
}

Handle Handle::SetEase(Curve curve) const { return SetEase(std::make_shared<const Curve>(std::move(curve))); }

// Leaves the named ease and its parameters in the record. A null pointer just removes the curve.
Handle Handle::SetEase(std::shared_ptr<const Curve> curve) const {
  if (Record* r = HandleAccess::Get(*this)) r->curve = std::move(curve);
  return *this;
}

Handle Handle::SetDelay(float seconds) const {
  Record* r = HandleAccess::Get(*this);
  if (r && CanStillSet(*r, "SetDelay")) r->delay = std::max(0.0f, seconds);
  return *this;
}

// Unlike the delay, loops may be changed after the tween has started; only membership of a
// sequence blocks it. A count of 0 or -5 becomes 1, while -1 stays endless.
Handle Handle::SetLoops(int loops, LoopType type) const {
  Record* r = HandleAccess::Get(*this);
  if (!r) return *this;
  if (r->parent != kNone) {
    CanStillSet(*r, "SetLoops");  // logs why
    return *this;
  }
  if (loops == 0 || loops < -1) {
    Engine::Log::Warning("Tween: SetLoops takes a count of 1 or more, or -1 for endless; using 1");
    loops = 1;
  }
  r->loops = loops;
  r->loopType = type;
  return *this;
}

Handle Handle::SetRelative(bool relative) const {
  Record* r = HandleAccess::Get(*this);
  if (r && CanStillSet(*r, "SetRelative")) r->relative = relative;
  return *this;
}

Handle Handle::SetSpeedBased(bool speedBased) const {
  Record* r = HandleAccess::Get(*this);
  if (r && CanStillSet(*r, "SetSpeedBased")) {
    // These kinds are refused whichever way the flag is being set, leaving lerps, jumps and paths.
    if (r->kind == Kind::Waypoints || r->kind == Kind::Call || r->kind == Kind::Sequence) {
      Engine::Log::Warning("Tween: SetSpeedBased works on moves, jumps and paths only; ignored");
      return *this;
    }
    r->speedBased = speedBased;
  }
  return *this;
}

Handle Handle::SetUnscaledTime(bool unscaled) const {
  if (Record* r = HandleAccess::Get(*this)) r->unscaled = unscaled;
  return *this;
}

Handle Handle::SetSnapping(bool snapping) const {
  if (Record* r = HandleAccess::Get(*this)) r->snapping = snapping;
  return *this;
}

Handle Handle::SetAutoKill(bool autoKill) const {
  if (Record* r = HandleAccess::Get(*this)) r->autoKill = autoKill;
  return *this;
}

Handle Handle::SetTarget(Target target) const {
  if (Record* r = HandleAccess::Get(*this)) r->AssignTarget(std::move(target));
  return *this;
}

Handle Handle::From(float value) const { return SetFrom(*this, HandleAccess::Get(*this), value, 1); }
Handle Handle::From(Engine::Vec2 value) const { return SetFrom(*this, HandleAccess::Get(*this), value, 2); }
Handle Handle::From(Engine::Vec3 value) const { return SetFrom(*this, HandleAccess::Get(*this), value, 3); }
Handle Handle::From(Engine::Color value) const { return SetFrom(*this, HandleAccess::Get(*this), value, 4); }

Handle Handle::OnStart(std::function<void()> cb) const { return SetCallback(*this, &Record::onStart, std::move(cb)); }
Handle Handle::OnUpdate(std::function<void()> cb) const { return SetCallback(*this, &Record::onUpdate, std::move(cb)); }
Handle Handle::OnStepComplete(std::function<void()> cb) const {
  return SetCallback(*this, &Record::onStepComplete, std::move(cb));
}
Handle Handle::OnComplete(std::function<void()> cb) const {
  return SetCallback(*this, &Record::onComplete, std::move(cb));
}
Handle Handle::OnKill(std::function<void()> cb) const { return SetCallback(*this, &Record::onKill, std::move(cb)); }

namespace {
// Returns null both for a handle without a record and, after a warning, for a tween inside a
// sequence, so callers need a single check.
Record* Controllable(const Handle& h, const char* control) {
  Record* r = HandleAccess::Get(h);
  if (r && r->parent != kNone) {
    Engine::Log::Warning(Engine::Log::Format(
        "Tween: {0} on a tween inside a sequence is refused; control the sequence instead", control));
    return nullptr;
  }
  return r;
}
}  // namespace

bool Handle::Pause() const {
  Record* r = Controllable(*this, "Pause");
  // A completed tween can't be paused or resumed; Restart is the control here that clears the
  // complete flag.
  if (!r || r->complete) return false;
  r->playing = false;
  return true;
}

bool Handle::Play() const {
  Record* r = Controllable(*this, "Play");
  if (!r || r->complete) return false;
  r->playing = true;
  return true;
}

bool Handle::TogglePause() const {
  Record* r = Controllable(*this, "TogglePause");
  if (!r || r->complete) return false;
  r->playing = !r->playing;
  return true;
}

bool Handle::Restart(bool includeDelay) const {
  Record* r = Controllable(*this, "Restart");
  if (!r) return false;
  Scope scope;
  r->complete = false;
  r->playing = true;
  r->cyclesDone = 0;
  // The clock, total, includes the delay. With a delay of 2, starting at 0 waits again, while
  // starting at 2 skips the wait and leaves Elapsed at 0.
  double total = includeDelay ? 0.0 : r->delay;
  // A tween that hasn't started has nothing to rewind, so resetting its clock is enough.
  if (!r->started) {
    r->total = total;
    return true;
  }
  if (r->kind == Kind::Sequence) {
    RewindSequence(*r);
    r->total = total;
    return true;
  }
  r->total = total;
  // Puts the value back at the beginning of the first cycle at once, without waiting for the next
  // update.
  ApplyAt(*r, 0, 0);
  return true;
}

bool Handle::Complete() const {
  Record* r = Controllable(*this, "Complete");
  if (!r) return false;
  // With its target gone the tween can't be given an end value, so it is killed and the call
  // reports false.
  if (!r->TargetAlive()) {
    KillRecord(*r, false);
    return false;
  }
  Scope scope;
  CompleteNow(*r);
  return true;
}

bool Handle::Kill(bool complete) const {
  Record* r = Controllable(*this, "Kill");
  if (!r) return false;
  Scope scope;
  if (complete && r->TargetAlive()) CompleteNow(*r);
  // Asks about the target again, since completing the tween may have changed the answer.
  // Completion is skipped for a dead target, but the kill still goes ahead and returns true.
  KillRecord(*r, r->TargetAlive());
  return true;
}

// Paused and completed tweens still count as active for as long as their record exists.
bool Handle::IsActive() const { return HandleAccess::Get(*this) != nullptr; }

bool Handle::IsPlaying() const {
  const Record* r = HandleAccess::Get(*this);
  return r && r->playing && !r->complete;
}

bool Handle::IsComplete() const {
  const Record* r = HandleAccess::Get(*this);
  return r && r->complete;
}

// Leaves the delay out. A 2 second tween with 3 loops gives 2, or 6 with loops included; an
// endless one gives -1 with loops included.
double Handle::Duration(bool includeLoops) const {
  const Record* r = HandleAccess::Get(*this);
  if (!r) return 0;
  if (r->speedBased && !r->started) return 0;  // known once it starts
  if (!includeLoops) return r->duration;
  return r->loops < 0 ? -1.0 : r->duration * r->loops;
}

double Handle::Elapsed() const {
  const Record* r = HandleAccess::Get(*this);
  // Stays at 0 during the delay: with a delay of 2, a clock of 1.5 gives 0 and a clock of 5 gives
  // 3.
  return r ? std::max(0.0, r->total - r->delay) : 0.0;
}

int Handle::CompletedLoops() const {
  const Record* r = HandleAccess::Get(*this);
  return r ? static_cast<int>(r->cyclesDone) : 0;
}

}  // namespace Tween
