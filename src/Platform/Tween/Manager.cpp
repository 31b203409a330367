/*
 * Runs the pool of tween records: Allocate hands out a slot and lists it as active, Step advances
 * the listed records through Goto, and Compact recycles the killed ones after the walk. A slot is
 * named by its index plus a generation, and a list entry whose generation no longer matches is
 * passed over. Walks that can run callbacks open a Scope, which holds back a reset until the
 * outermost one closes. Stepping, counting and target look-ups skip records with a parent, as
 * their sequence drives them.
 */
#include "Platform/Tween/Manager.h"

#include <algorithm>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Tween/detail/Record.h"
#include "Platform/Tween/detail/Scope.h"

namespace Tween {
namespace detail {

// Built on first use, so a call made during another file's static initialisation still finds a
// constructed state.
State& S() {
  static State state;
  return state;
}

namespace {
uint32_t& GenerationFloor() {
  // After a reset the pool starts over; new records begin above every generation handed out before,
  // so handles from before the reset stay refused.
  static uint32_t floor = 1;
  return floor;
}
bool& ResetPending() {
  static bool pending = false;
  return pending;
}

// Records live in separately allocated chunks, so growth moves only the chunk pointers, and a
// Record reference held across a callback that makes tweens stays valid. The caller raises size.
void GrowChunk() {
  State& s = S();
  auto chunk = std::make_unique<Record[]>(State::kChunk);
  for (uint32_t i = 0; i < State::kChunk; ++i) chunk[i].generation = GenerationFloor();
  s.chunks.push_back(std::move(chunk));
}

// Frees every record, so no Record reference may still be in use. With a floor of 1 and a highest
// generation of 7, the next pool starts at 8.
void ResetNow() {
  State& s = S();
  uint32_t highest = GenerationFloor();
  for (uint32_t i = 0; i < s.size; ++i) highest = std::max(highest, s.at(i).generation);
  GenerationFloor() = highest + 1;
  s.chunks.clear();
  s.chunks.shrink_to_fit();
  s.freeList.clear();
  s.freeList.shrink_to_fit();
  s.active.clear();
  s.active.shrink_to_fit();
  s.size = 0;
  s.dirty = false;
}

// Slides the survivors forward in place, which keeps creation order. A tween that joined a
// sequence loses its entry here but keeps its record, which is recycled along with the sequence.
void Compact() {
  State& s = S();
  if (!s.dirty) return;
  s.dirty = false;
  size_t w = 0;
  for (size_t i = 0; i < s.active.size(); ++i) {
    ActiveEntry e = s.active[i];
    Record& r = s.at(e.index);
    if (r.generation != e.generation || !r.inUse) continue;  // already recycled
    if (r.parent != kNone) continue;                         // now driven by its sequence
    if (r.killed) {
      Recycle(e.index);
      continue;
    }
    s.active[w++] = e;
  }
  s.active.resize(w);
}

// Answers for how many records f returned true; a null target matches all. Entries are copied and
// reached by position because a callback may append to the list and reallocate it.
template <typename F>
int ForEachTopLevel(const Target* target, F&& f) {
  State& s = S();
  int n = 0;
  size_t count = s.active.size();  // tweens made by callbacks meanwhile are left alone
  for (size_t i = 0; i < count; ++i) {
    ActiveEntry e = s.active[i];
    Record& r = s.at(e.index);
    if (r.generation != e.generation || r.killed || r.parent != kNone) continue;
    if (target && !(r.target == *target)) continue;
    if (!r.TargetAlive()) {
      KillRecord(r, false);
      continue;
    }
    if (f(r)) ++n;
  }
  return n;
}
}  // namespace

Scope::Scope() { ++S().depth; }
// A Kill called from a callback inside Step takes depth from 2 back to 1 and frees nothing; a
// pending reset runs when Step's own scope closes.
Scope::~Scope() {
  if (--S().depth == 0 && ResetPending()) {
    ResetPending() = false;
    ResetNow();
  }
}

uint32_t Allocate() {
  State& s = S();
  // The first tween hooks the manager into the frame loop, so no start-up code has to remember it.
  if (!s.installed) {
    s.installed = true;
    Manager::Install();
  }
  uint32_t index;
  if (!s.freeList.empty()) {
    index = s.freeList.back();
    s.freeList.pop_back();
  } else {
    if (s.size % State::kChunk == 0) GrowChunk();
    index = s.size++;
  }
  Record& r = s.at(index);
  r.inUse = true;
  s.active.push_back({index, r.generation});
  return index;
}

// The inUse test stops a second call for the same slot, which would otherwise put it on the free
// list twice.
void Recycle(uint32_t index) {
  State& s = S();
  Record& r = s.at(index);
  if (!r.inUse) return;
  for (const SequenceItem& item : r.items)
    if (item.index != kNone) Recycle(item.index);
  // A fresh record, but keeping the old one's buffers so that reuse does not allocate.
  Record fresh;
  // The new generation turns old handles stale. Resolve refuses 0, so 0xffffffff is followed by 1.
  fresh.generation = r.generation + 1 == 0 ? 1 : r.generation + 1;
  fresh.pathPoints.swap(r.pathPoints);
  fresh.pathPoints.clear();
  fresh.waypoints.swap(r.waypoints);
  fresh.waypoints.clear();
  fresh.items.swap(r.items);
  fresh.items.clear();
  fresh.path = std::move(r.path);
  fresh.path.Clear();
  r = std::move(fresh);
  s.freeList.push_back(index);
}

// A killed record is refused at once, although its slot is recycled only later.
Record* Resolve(uint32_t index, uint32_t generation) {
  State& s = S();
  if (generation == 0 || index >= s.size) return nullptr;
  Record& r = s.at(index);
  if (!r.inUse || r.killed || r.generation != generation) return nullptr;
  return &r;
}

}  // namespace detail

using namespace detail;

// An empty target matches nothing here, not everything; KillAll is the way to reach all.
int Kill(const Target& target, bool complete) {
  if (target.IsNone()) return 0;
  Scope scope;
  return ForEachTopLevel(&target, [complete](Record& r) {
    if (complete) CompleteNow(r);
    KillRecord(r, true);
    return true;
  });
}

// Only reads: a record whose target is gone is left out but not killed, unlike in ForEachTopLevel.
int Count(const Target& target, bool playingOnly) {
  if (target.IsNone()) return 0;
  State& s = S();
  int n = 0;
  for (const ActiveEntry& e : s.active) {
    const Record& r = s.at(e.index);
    if (r.generation != e.generation || r.killed || r.parent != kNone || !r.TargetAlive()) continue;
    if (!(r.target == target)) continue;
    if (playingOnly && (!r.playing || r.complete)) continue;
    ++n;
  }
  return n;
}

bool IsTweening(const Target& target) { return Count(target, true) > 0; }

// Counts only the tweens it changed, so those already paused or complete do not add to the answer.
int Pause(const Target& target) {
  if (target.IsNone()) return 0;
  Scope scope;
  return ForEachTopLevel(&target, [](Record& r) {
    if (!r.playing || r.complete) return false;
    r.playing = false;
    return true;
  });
}

int Play(const Target& target) {
  if (target.IsNone()) return 0;
  Scope scope;
  return ForEachTopLevel(&target, [](Record& r) {
    if (r.playing || r.complete) return false;
    r.playing = true;
    return true;
  });
}

int KillAll(bool complete) {
  Scope scope;
  return ForEachTopLevel(nullptr, [complete](Record& r) {
    if (complete) CompleteNow(r);
    KillRecord(r, true);
    return true;
  });
}

void Manager::Step(double deltaTime, double unscaledDeltaTime) {
  State& s = S();
  if (s.stepping) {
    Engine::Log::Warning("Tween: Manager::Step called from inside a tween callback; ignored");
    return;
  }
  Scope scope;
  s.stepping = true;
  // The count is fixed before the walk, so tweens appended by callbacks wait for the next step.
  size_t count = s.active.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + 4 < count) {
      // The hot part of a record spans three cache lines; ask for a later one while this one runs.
      const char* ahead = reinterpret_cast<const char*>(&s.at(s.active[i + 4].index));
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
      __builtin_prefetch(ahead + 128);
    }
    ActiveEntry e = s.active[i];
    Record& r = s.at(e.index);
    if (r.generation != e.generation || r.killed || r.parent != kNone) continue;
    if (!r.TargetAlive()) {
      KillRecord(r, false);  // its object is gone: no callbacks, no log
      continue;
    }
    if (!r.playing) continue;
    double dt = r.unscaled ? unscaledDeltaTime : deltaTime;
    // Written this way round so that NaN is skipped as well as zero and negative times. At time
    // scale 0 only the unscaled tweens move on.
    if (!(dt > 0)) continue;
    // Set before Goto, so a callback in this very step already finds the sequence closed to
    // changes. Plain tweens are marked too, which bars them from joining a sequence later.
    r.sequenceStarted = true;
    Goto(r, r.total + dt);
  }
  s.stepping = false;
  Compact();
}

// A postponed reset clears the whole pool when the outermost scope closes, including tweens made
// after this call in the same callback.
void Manager::Reset() {
  State& s = S();
  if (s.depth > 0) {
    // Inside a callback the running record must stay valid: kill everything now, free when it returns.
    for (uint32_t i = 0; i < s.size; ++i) {
      Record& r = s.at(i);
      if (r.inUse) r.killed = true;
    }
    ResetPending() = true;
    return;
  }
  ResetNow();
}

namespace {
const int kReset = Engine::Runtime::AddResetHook("Tweens", Engine::Runtime::kResetEngine, [] { Manager::Reset(); });
}  // namespace

// Reserve(3) on an empty pool pushes 2, 1, 0, and Allocate then pops 0 first. A request no larger
// than the present size adds no records.
void Manager::Reserve(int records) {
  State& s = S();
  if (records <= 0) return;
  uint32_t first = s.size;
  while (s.size < static_cast<uint32_t>(records)) {
    if (s.size % State::kChunk == 0) GrowChunk();
    ++s.size;
  }
  s.freeList.reserve(s.size);
  for (uint32_t i = s.size; i-- > first;) s.freeList.push_back(i);  // lowest index handed out first
  s.active.reserve(s.size);
}

void Manager::SetRandomSeed(uint32_t seed) { S().random = seed == 0 ? 0x9e3779b9u : seed; }

// Paused tweens and completed ones that were kept count as well.
int Manager::ActiveCount() {
  State& s = S();
  int n = 0;
  for (const ActiveEntry& e : s.active) {
    const Record& r = s.at(e.index);
    if (r.generation == e.generation && !r.killed && r.parent == kNone) ++n;
  }
  return n;
}

// Includes free and reserved slots, but not the unused rest of the last chunk.
int Manager::PoolSize() { return static_cast<int>(S().size); }

}  // namespace Tween
