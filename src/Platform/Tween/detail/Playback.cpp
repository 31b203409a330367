// How a record moves along its timeline: start-up, loops, eases, value making and the callbacks on the way.
#include <algorithm>
#include <cmath>
#include <exception>

#include "Platform/Engine/Log.h"
#include "Platform/Tween/detail/Record.h"

namespace Tween::detail {
namespace {

float EaseOf(const Record& r, float t) {
  return r.curve ? r.curve->Evaluate(t) : EaseValue(r.ease, t, r.easeA, r.easeP);
}

Engine::Vec3 ToVec3(const Value& v) { return {v.v[0], v.v[1], v.v[2]}; }

float Distance(const Value& a, const Value& b, int width) {
  float sum = 0;
  for (int i = 0; i < width; ++i) sum += (b.v[i] - a.v[i]) * (b.v[i] - a.v[i]);
  return std::sqrt(sum);
}

void Snap(Value& v, int width) {
  for (int i = 0; i < width; ++i) v.v[i] = std::round(v.v[i]);
}

// Moves a sequence's children to `position` on its timeline. Forward moves run children's callbacks and the
// sequence's own; backward moves (yoyo, rewinds) only set values. Children are visited so that the one that
// should show last is applied last: in timeline order going forward, in reverse going back.
void MoveChildren(Record& seq, double position) {
  State& s = S();
  double old = seq.seqPosition;
  seq.seqPosition = position;
  if (position >= old) {
    for (size_t i = 0; i < seq.items.size(); ++i) {
      SequenceItem& item = seq.items[i];
      if (item.index == kNone) {
        if (old < item.at && item.at <= position && item.callback) Fire(item.callback);
      } else {
        if (position < item.at) continue;
        Record& child = s.at(item.index);
        double local = std::min(position - item.at, item.span);
        if (!child.started || local != child.total) Goto(child, local);
      }
      if (seq.killed) return;
    }
  } else {
    for (size_t i = seq.items.size(); i-- > 0;) {
      SequenceItem& item = seq.items[i];
      if (item.index == kNone) continue;
      Record& child = s.at(item.index);
      if (!child.started && child.total == 0) continue;  // never reached
      double local = std::clamp(position - item.at, 0.0, item.span);
      if (local != child.total) Goto(child, local);
    }
  }
}

void ApplySequence(Record& r, int64_t cycle, float t) {
  bool forwardCycle = !(r.loopType == LoopType::Yoyo && cycle % 2 == 1);
  if (cycle != r.seqCycle) {
    // A new forward cycle replays from the start: rewind the children quietly, then play forward so that
    // their callbacks and the sequence's own run again.
    if (forwardCycle && r.seqCycle >= 0) {
      MoveChildren(r, 0);
      r.seqPosition = -1;
    }
    r.seqCycle = cycle;
  }
  double position = std::clamp(static_cast<double>(EaseOf(r, t)) * r.duration, 0.0, r.duration);
  MoveChildren(r, position);
}

}  // namespace

float NextRandom01() {
  // xorshift32: tiny, allocation-free and repeatable once seeded.
  uint32_t& x = S().random;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

double SpanOf(const Record& r) { return r.delay + (r.loops < 0 ? 1 : r.loops) * r.duration; }

namespace {
void Run(std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Engine::Log::Error(Engine::Log::Format("Tween: a callback threw: {0}", e.what()));
  } catch (...) {
    Engine::Log::Error("Tween: a callback threw an unknown exception");
  }
}
}  // namespace

void Fire(std::function<void()>& callback) {
  if (callback) Run(callback);
}

void Fire(Record& r, std::function<void()>& callback) {
  if (!callback) return;
  // The callback may replace itself through its handle: run a moved-out copy and put it back afterwards
  // unless it was replaced (or cleared) meanwhile. Records never move, so the member stays put.
  std::function<void()> local = std::move(callback);
  callback = nullptr;
  std::function<void()>* outerFiring = r.firing;
  bool outerReplaced = r.firingReplaced;
  r.firing = &callback;
  r.firingReplaced = false;
  Run(local);
  if (!r.firingReplaced) callback = std::move(local);
  r.firing = outerFiring;
  r.firingReplaced = outerReplaced;
}

void Startup(Record& r) {
  r.started = true;
  switch (r.kind) {
    case Kind::Lerp:
      r.start = r.hasFrom ? r.from : (r.get ? r.get() : Value{});
      r.end = r.given;
      if (r.relative)
        for (int i = 0; i < r.width; ++i) r.end.v[i] = r.start.v[i] + r.given.v[i];
      break;
    case Kind::Jump:
      r.start = r.hasFrom ? r.from : (r.get ? r.get() : Value{});
      r.end = r.given;
      if (r.relative)
        for (int i = 0; i < r.width; ++i) r.end.v[i] = r.start.v[i] + r.given.v[i];
      break;
    case Kind::Path: {
      r.start = r.hasFrom ? r.from : (r.get ? r.get() : Value{});
      Engine::Vec3 origin = ToVec3(r.start);
      // The path starts where the value is; the given points follow (offsets from there when relative).
      r.pathPoints.insert(r.pathPoints.begin(), Engine::Vec3{});
      for (size_t i = 1; i < r.pathPoints.size(); ++i)
        if (r.relative) r.pathPoints[i] += origin;
      r.pathPoints[0] = origin;
      r.path.Build(r.pathPoints, r.pathType);
      break;
    }
    case Kind::Waypoints:
      r.start = r.get ? r.get() : Value{};
      break;
    case Kind::Call:
    case Kind::Sequence:
      break;
  }
  if (r.speedBased) {
    float speed = static_cast<float>(r.duration);
    float distance = 0;
    if (r.kind == Kind::Lerp || r.kind == Kind::Jump) distance = Distance(r.start, r.end, r.width);
    if (r.kind == Kind::Path) distance = r.path.Length();
    r.duration = speed > 0 ? distance / speed : 0.0;
  }
  Fire(r, r.onStart);
}

void ApplyAt(Record& r, int64_t cycle, double position) {
  if (!r.TargetAlive()) return;  // a child whose target went away: the sequence goes on without it
  double dur = r.duration;
  double t = dur > 0 ? std::clamp(position / dur, 0.0, 1.0) : 1.0;
  if (r.loopType == LoopType::Yoyo && cycle % 2 == 1) t = 1 - t;
  float lt = static_cast<float>(t);
  float offset = r.loopType == LoopType::Incremental ? static_cast<float>(cycle) : 0.0f;
  Value v;
  switch (r.kind) {
    case Kind::Lerp: {
      float e = EaseOf(r, lt);
      for (int i = 0; i < r.width; ++i) {
        float change = r.end.v[i] - r.start.v[i];
        float a = r.start.v[i] + change * offset;
        float b = r.end.v[i] + change * offset;
        // This form lands exactly on a at e = 0 and on b at e = 1.
        v.v[i] = (1 - e) * a + e * b;
      }
      break;
    }
    case Kind::Path: {
      float e = EaseOf(r, lt);
      Engine::Vec3 p = r.path.PointAtDistance(e * r.path.Length());
      if (offset != 0 && r.path.PointCount() > 1) p += (r.path.points().back() - r.path.points().front()) * offset;
      v.v[0] = p.x;
      v.v[1] = p.y;
      v.v[2] = p.z;
      v.v[3] = r.start.v[3];
      break;
    }
    case Kind::Waypoints: {
      int n = static_cast<int>(r.waypoints.size());
      if (n == 0) {
        v = r.start;
        break;
      }
      float s = lt * n;
      int k = std::min(static_cast<int>(s), n - 1);
      float e = EaseOf(r, s - k);
      const Value* a = k > 0 ? &r.waypoints[k - 1] : nullptr;
      const Value& b = r.waypoints[k];
      for (int i = 0; i < r.width; ++i) v.v[i] = r.start.v[i] + ((1 - e) * (a ? a->v[i] : 0.0f) + e * b.v[i]);
      break;
    }
    case Kind::Jump: {
      float e = EaseOf(r, lt);
      for (int i = 0; i < r.width; ++i) {
        float change = r.end.v[i] - r.start.v[i];
        v.v[i] = (1 - e) * (r.start.v[i] + change * offset) + e * (r.end.v[i] + change * offset);
      }
      // The arcs follow the eased progress: count hops of height jumpPower, each a parabola.
      float p = std::clamp(e, 0.0f, 1.0f) * r.jumpCount;
      float f = p >= r.jumpCount ? 0.0f : p - std::floor(p);
      if (r.width > 1) v.v[1] += r.jumpPower * 4 * f * (1 - f);
      break;
    }
    case Kind::Call:
      return;
    case Kind::Sequence:
      ApplySequence(r, cycle, lt);
      return;
  }
  if (r.snapping) Snap(v, r.width);
  if (r.set) r.set(v);
}

void Goto(Record& r, double total) {
  double old = r.total;
  r.total = total;
  bool forward = total >= old;
  if (total < r.delay) {
    if (r.started && old >= r.delay) {  // moved back into the delay: show the start
      r.cyclesDone = 0;
      r.complete = false;
      ApplyAt(r, 0, 0);
    }
    return;
  }
  if (!r.started) {
    Startup(r);
    if (r.killed) return;
  }
  double local = total - r.delay;
  double dur = r.duration;
  bool endless = r.loops < 0;
  bool finished;
  int64_t cycle;
  double position;
  if (dur <= 0) {
    finished = true;  // nothing to play: straight to the end
    cycle = endless ? 0 : r.loops - 1;
    position = 0;
  } else if (!endless && local >= dur * r.loops) {
    finished = true;
    cycle = r.loops - 1;
    position = dur;
  } else {
    finished = false;
    cycle = static_cast<int64_t>(std::floor(local / dur));
    position = std::min(local - static_cast<double>(cycle) * dur, dur);
  }
  int64_t done = finished ? (endless ? 1 : r.loops) : cycle;
  if (forward) {
    if (r.hasOnStepComplete || r.kind == Kind::Sequence) {
      // Each crossed cycle end is shown and told, so sequences run their children's callbacks once a cycle.
      while (r.cyclesDone < done) {
        int64_t c = r.cyclesDone;
        ApplyAt(r, c, dur);
        if (r.killed) return;
        r.cyclesDone = c + 1;
        if (r.hasOnStepComplete) {
          Fire(r, r.onStepComplete);
          if (r.killed) return;
        }
      }
    }
  }
  r.cyclesDone = done;
  ApplyAt(r, cycle, position);
  if (r.killed) return;
  if (r.hasOnUpdate) {
    Fire(r, r.onUpdate);
    if (r.killed) return;
  }
  if (!finished) {
    r.complete = false;
    return;
  }
  if (r.complete || !forward) return;
  r.complete = true;
  if (r.parent == kNone) r.playing = false;
  Fire(r, r.onComplete);
  if (r.killed) return;
  if (r.autoKill && r.parent == kNone) KillRecord(r, true);
}

void CompleteNow(Record& r) {
  if (r.killed || r.complete) return;
  if (r.loops >= 0) {
    Goto(r, std::max(r.total, r.delay + SpanOf(r)));
    // Zero-length finite tweens finish inside Goto as well; nothing else to do.
    return;
  }
  // Endless: finish the cycle it is in.
  if (!r.started) {
    r.total = std::max(r.total, r.delay);
    Startup(r);
    if (r.killed) return;
  }
  int64_t cycle = r.cyclesDone;
  r.total = r.delay + static_cast<double>(cycle + 1) * r.duration;
  ApplyAt(r, cycle, r.duration);
  if (r.killed) return;
  r.cyclesDone = cycle + 1;
  r.complete = true;
  if (r.parent == kNone) r.playing = false;
  Fire(r, r.onComplete);
  if (r.killed) return;
  if (r.autoKill && r.parent == kNone) KillRecord(r, true);
}

void RewindSequence(Record& r) {
  if (r.seqPosition > 0) MoveChildren(r, 0);
  r.seqPosition = -1;
  r.seqCycle = -1;
}

void KillRecord(Record& r, bool fireCallbacks) {
  if (r.killed) return;
  r.killed = true;
  r.playing = false;
  S().dirty = true;
  if (r.kind == Kind::Sequence)
    for (const SequenceItem& item : r.items)
      if (item.index != kNone) KillRecord(S().at(item.index), false);
  if (fireCallbacks) Fire(r, r.onKill);
}

}  // namespace Tween::detail
