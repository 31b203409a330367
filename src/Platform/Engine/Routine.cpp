/*
 * Runs coroutines as sequences that suspend on a wait and are resumed from the frame loop.
 * StartSequence takes over a Routine's handle and runs its first step at once; an awaited wait is
 * recorded in the shared Sequence, and ResumeReadySequences later tests it and resumes the
 * innermost routine. Nested routines share their parent's Sequence, with leaf moving down when one
 * is awaited and back up when it ends. A sequence that is executing cannot be destroyed, so a stop
 * only marks it and Resume destroys it afterwards. The Scheduler has no lock, so calls must not
 * overlap across threads.
 */
#include "Platform/Engine/Routine.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/detail/World.h"

namespace Engine {
namespace detail {

enum class WaitKind { None, GameTime, RealTime, Frame, Until, While };

struct Sequence {
  uint64_t id = 0;
  Component* owner = nullptr;
  // Owned here after Release. Destroying it is enough for nested routines awaited as temporaries,
  // since their Routine objects live in the parent's frame and destroy their own handles.
  Routine::Handle root{};
  Routine::Handle leaf{};
  WaitKind kind = WaitKind::None;
  double target = 0;
  uint64_t frame = 0;
  std::function<bool()> condition;
  bool finished = false;
  bool stopRequested = false;
  bool running = false;
  bool dead = false;  // handles destroyed; entry waits for compaction
};

namespace {
// Floating sums of frame durations and of wait lengths differ in the last bits; a wait is over when the
// frame reaches its target within this margin, so it never slips a whole frame.
constexpr double kTimeEpsilon = 1e-9;

struct Scheduler {
  std::vector<std::unique_ptr<Sequence>> sequences;
  std::unordered_map<uint64_t, Sequence*> byId;
  uint64_t nextId = 1;
  LogicalClock logical;
};
Scheduler& S() {
  static Scheduler scheduler;
  return scheduler;
}

void DestroyHandles(Sequence& seq) {
  if (seq.dead) return;
  // Set first: destroying the frame runs the destructors of its locals, and one that stops this
  // sequence again must find nothing to do.
  seq.dead = true;
  if (seq.root) seq.root.destroy();
  seq.root = {};
  seq.leaf = {};
  seq.condition = nullptr;
  S().byId.erase(seq.id);
  if (seq.owner) {
    auto& ids = seq.owner->sequenceIds();
    std::erase(ids, seq.id);
  }
}

// Resumes the sequence's innermost routine with the logical clock set to the moment its wait ended.
void Resume(Sequence& seq, const LogicalClock& logical) {
  // Resume nests when a routine starts another sequence, so the outer clock has to be put back
  // afterwards.
  LogicalClock saved = S().logical;
  S().logical = logical;
  seq.running = true;
  seq.kind = WaitKind::None;
  seq.leaf.resume();
  seq.running = false;
  S().logical = saved;
  if (seq.finished || seq.stopRequested) DestroyHandles(seq);
}

bool Ready(const Sequence& seq) {
  switch (seq.kind) {
    case WaitKind::GameTime:
      return Time::frameTime() + kTimeEpsilon >= seq.target;
    case WaitKind::RealTime:
      return Time::frameUnscaledTime() + kTimeEpsilon >= seq.target;
    case WaitKind::Frame:
      return Time::frameCount() > seq.frame;
    case WaitKind::Until:
      // An empty condition keeps WaitUntil waiting until the sequence is stopped, while the
      // WaitWhile case ends in the next frame.
      return Time::frameCount() > seq.frame && seq.condition && seq.condition();
    case WaitKind::While:
      return Time::frameCount() > seq.frame && !(seq.condition && seq.condition());
    case WaitKind::None:
      return true;
  }
  return true;
}

LogicalClock LogicalFor(const Sequence& seq) {
  LogicalClock clock;
  double game = Time::frameTime(), real = Time::frameUnscaledTime(), scale = Time::timeScale();
  if (seq.kind == WaitKind::GameTime) {
    clock.active = true;
    clock.gameTime = seq.target;
    // Converts the overshoot between clocks: game 10.5, target 10.4, scale 2 and real 20 give 20 -
    // 0.1 / 2 = 19.95. A zero scale cannot be divided by, so real is used unchanged.
    clock.realTime = scale > 0 ? real - (game - seq.target) / scale : real;
  } else if (seq.kind == WaitKind::RealTime) {
    clock.active = true;
    clock.realTime = seq.target;
    clock.gameTime = game - (real - seq.target) * scale;
  }
  return clock;
}
}  // namespace

LogicalClock& Logical() { return S().logical; }

void ResumeReadySequences() {
  Scheduler& s = S();
  size_t count = s.sequences.size();  // sequences started during this pass wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    // The reference survives growth of the vector, because each Sequence sits behind its own
    // unique_ptr.
    Sequence& seq = *s.sequences[i];
    if (seq.dead || seq.running) continue;
    if (seq.owner && !seq.owner->IsAlive()) {
      DestroyHandles(seq);
      continue;
    }
    bool ready = false;
    Guarded(seq.owner, "coroutine wait condition", [&] { ready = Ready(seq); });
    if (!ready) continue;
    Resume(seq, LogicalFor(seq));
  }
  std::erase_if(s.sequences, [](const std::unique_ptr<Sequence>& q) { return q->dead; });
}

void StopSequencesOf(Component* component) {
  // A copy, because DestroyHandles erases from the component's own list.
  std::vector<uint64_t> ids = component->sequenceIds();
  for (uint64_t id : ids) {
    auto it = S().byId.find(id);
    if (it == S().byId.end()) continue;
    Sequence& seq = *it->second;
    if (seq.running) {
      seq.stopRequested = true;
    } else {
      DestroyHandles(seq);
    }
  }
}

void ResetSequences() {
  for (auto& seq : S().sequences) {
    seq->owner = nullptr;
    if (!seq->running) DestroyHandles(*seq);
  }
  S().sequences.clear();
  S().byId.clear();
  S().logical = {};
}

Coroutine StartSequence(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  Scheduler& s = S();
  auto seq = std::make_unique<Sequence>();
  seq->id = s.nextId++;
  seq->owner = owner;
  seq->root = routine.Release();
  seq->root.promise().sequence = seq.get();
  seq->leaf = seq->root;
  Sequence& ref = *seq;
  s.byId[ref.id] = seq.get();
  s.sequences.push_back(std::move(seq));
  owner->sequenceIds().push_back(ref.id);
  uint64_t id = ref.id;
  // The first step runs inside the starting call, on the caller's logical clock.
  Resume(ref, s.logical);
  // The first step may already have finished or stopped the sequence; its id is then gone and the
  // caller gets an empty Coroutine.
  return s.byId.count(id) ? Coroutine{id} : Coroutine{};
}

void StopSequence(Coroutine c) {
  auto it = S().byId.find(c.id);
  if (it == S().byId.end()) return;
  Sequence& seq = *it->second;
  if (seq.running) {
    seq.stopRequested = true;
  } else {
    DestroyHandles(seq);
  }
}

}  // namespace detail

// ---- Routine promise and awaiters ----

using detail::Sequence;
using detail::WaitKind;

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& p = finished.promise();
  Sequence* seq = p.sequence;
  // A stop request, which a thrown exception also sets, keeps the parent from resuming, so a
  // failure in a nested routine ends the whole sequence.
  if (p.parent && seq && !seq->stopRequested) {
    seq->leaf = p.parent;
    return p.parent;
  }
  if (seq) seq->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {}
  const Object* owner = sequence ? sequence->owner : nullptr;
  detail::LogStepFailure(owner, "coroutine", what.c_str());
  if (sequence) sequence->stopRequested = true;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
  sequence->kind = WaitKind::GameTime;
  // Inside a step resumed from a timed wait, time() is the previous target, so 0.5 s waits begun
  // at 0 fall due at 0.5, 1.0 and 1.5 even if a frame arrives at 0.516.
  sequence->target = Time::time() + wait.seconds;
  return {sequence};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
  sequence->kind = WaitKind::RealTime;
  sequence->target = Time::unscaledTime() + wait.seconds;
  return {sequence};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  sequence->kind = WaitKind::Frame;
  // A wait begun in frame 7 fails the test 7 > 7 in that frame's pass and ends in frame 8.
  sequence->frame = Time::frameCount();
  return {sequence};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
  sequence->kind = WaitKind::Until;
  sequence->frame = Time::frameCount();
  sequence->condition = std::move(wait.condition);
  return {sequence};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
  sequence->kind = WaitKind::While;
  sequence->frame = Time::frameCount();
  sequence->condition = std::move(wait.condition);
  return {sequence};
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  Sequence* seq = parent.promise().sequence;
  handle_.promise().sequence = seq;
  handle_.promise().parent = parent;
  // Later resumes must enter the child; returning its handle starts it within the current Resume,
  // as it was created suspended.
  if (seq) seq->leaf = handle_;
  return handle_;
}

}  // namespace Engine
