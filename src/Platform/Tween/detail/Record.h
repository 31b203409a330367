#pragma once
// Internal: the pooled record behind every handle, and the state of the tween manager. Not for game code.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Tween/Curve.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Handle.h"
#include "Platform/Tween/PathShape.h"
#include "Platform/Tween/Target.h"
#include "Platform/Tween/detail/Value.h"

namespace Tween::detail {

inline constexpr uint32_t kNone = 0xffffffffu;

// How the value at a given progress is made.
enum class Kind : uint8_t {
  Lerp,       // start to end
  Path,       // along a PathShape from the start value
  Waypoints,  // through offsets from the start (shake, punch); each stroke eased on its own
  Jump,       // start to end with arcs on the second channel
  Call,       // no value: a delayed call
  Sequence,   // drives other records
};

struct SequenceItem {
  uint32_t index = kNone;  // the child record, or kNone for a callback
  double at = 0;           // where it begins on the sequence's timeline, seconds
  double span = 0;         // the child's whole length (delay and loops included)
  std::function<void()> callback;
};

// Laid out by use: the first three cache lines hold what every step reads; the rest is read when
// starting, building sequences and running callbacks.
struct alignas(64) Record {
  // Line 1.
  uint32_t generation = 1;
  uint32_t parent = kNone;  // owning sequence
  bool inUse = false;
  bool killed = false;
  bool playing = true;
  bool started = false;
  bool complete = false;
  bool unscaled = false;
  bool snapping = false;
  bool autoKill = true;
  bool hasOnUpdate = false;
  bool hasOnStepComplete = false;
  Kind kind = Kind::Lerp;
  uint8_t width = 0;  // value channels
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: endless
  float easeA = 0;
  float easeP = 0;
  const bool* alive = nullptr;  // the target's life flag (kept valid by `target`)
  // Timing, seconds. `total` counts from creation (or restart), delay included.
  double delay = 0;
  double duration = 0;
  // Line 2.
  double total = 0;
  int64_t cyclesDone = 0;
  Value start, end;
  std::shared_ptr<const Curve> curve;
  // Line 3.
  std::function<void(const Value&)> set;
  float jumpPower = 0;
  int jumpCount = 1;
  std::vector<Value> waypoints;  // offsets from the start; the last is zero

  PathShape path;
  std::function<void()> onUpdate, onStepComplete;
  Target target;
  bool relative = false;
  bool speedBased = false;
  bool hasFrom = false;
  bool sequenceStarted = false;  // stepped at least once: options and sequence building are closed
  bool firingReplaced = false;   // the callback being run was replaced meanwhile
  PathType pathType = PathType::CatmullRom;
  std::function<void()>* firing = nullptr;  // the callback being run
  Value given, from;
  std::function<Value()> get;
  std::vector<Engine::Vec3> pathPoints;  // as given (offsets when relative)

  // Sequences.
  std::vector<SequenceItem> items;
  double lastAppendAt = 0;
  double seqPosition = -1;  // last position applied to the children; -1: before the start
  int64_t seqCycle = -1;

  std::function<void()> onStart, onComplete, onKill;

  bool TargetAlive() const { return !alive || *alive; }
  void AssignTarget(Target t) {
    target = std::move(t);
    alive = target.aliveFlag();
  }
};

struct ActiveEntry {
  uint32_t index;
  uint32_t generation;
};

struct State {
  static constexpr uint32_t kChunk = 256;
  std::vector<std::unique_ptr<Record[]>> chunks;  // records never move, so callbacks may create tweens
  uint32_t size = 0;
  std::vector<uint32_t> freeList;
  std::vector<ActiveEntry> active;  // top-level tweens in creation order
  int depth = 0;                    // > 0 while stepping or running callbacks
  bool dirty = false;               // something was killed or moved into a sequence since the last compaction
  bool stepping = false;
  bool installed = false;  // the per-frame system is registered (kept across resets, as the engine keeps it)
  uint32_t random = 0x9e3779b9u;

  Record& at(uint32_t index) { return chunks[index / kChunk][index % kChunk]; }
};

State& S();

// Pool.
uint32_t Allocate();  // a fresh record in the active list
void Recycle(uint32_t index);
Record* Resolve(uint32_t index, uint32_t generation);  // live record or null

// Playback.
void Goto(Record& r, double total);
void ApplyAt(Record& r, int64_t cycle, double position);
void Startup(Record& r);
void CompleteNow(Record& r);
void RewindSequence(Record& r);  // children back to their starts, quietly; plays forward again on the next step
void KillRecord(Record& r, bool fireCallbacks);
void Fire(Record& r, std::function<void()>& callback);  // one of r's own callbacks
void Fire(std::function<void()>& callback);             // a callback nothing can replace while it runs
float NextRandom01();
double SpanOf(const Record& r);  // delay plus every loop; endless counts as one loop

struct HandleAccess {
  static Handle Make(uint32_t index) { return Handle(index, S().at(index).generation); }
  static uint32_t Index(const Handle& h) { return h.index_; }
  static uint32_t Generation(const Handle& h) { return h.generation_; }
  static Record* Get(const Handle& h) { return Resolve(h.index_, h.generation_); }
};

}  // namespace Tween::detail
