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
  Lerp,      // start to end
  Path,      // along a PathShape from the start value
  Waypoints, // through offsets from the start (shake, punch); each stroke eased on its own
  Jump,      // start to end with arcs on the second channel
  Call,      // no value: a delayed call
  Sequence,  // drives other records
};

struct SequenceItem {
  uint32_t index = kNone;  // the child record, or kNone for a callback
  double at = 0;           // where it begins on the sequence's timeline, seconds
  double span = 0;         // the child's whole length (delay and loops included)
  std::function<void()> callback;
};

struct Record {
  uint32_t generation = 1;
  bool inUse = false;
  bool killed = false;
  bool playing = true;
  bool started = false;
  bool complete = false;
  bool autoKill = true;
  bool unscaled = false;
  bool relative = false;
  bool speedBased = false;
  bool snapping = false;
  bool hasFrom = false;
  bool sequenceStarted = false;  // a sequence that has been stepped can no longer be built on
  Kind kind = Kind::Lerp;
  uint8_t width = 0;  // value channels
  uint32_t parent = kNone;  // owning sequence

  Target target;

  // Timing, seconds. `total` counts from creation (or restart), delay included.
  double delay = 0;
  double duration = 0;
  double total = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  int64_t cyclesDone = 0;

  Ease ease = Ease::OutQuad;
  float easeA = 0;
  float easeP = 0;
  std::shared_ptr<const Curve> curve;

  Value start, end, given, from;
  std::function<Value()> get;
  std::function<void(const Value&)> set;

  // Kind data. Vectors keep their memory when the record is reused.
  PathShape path;
  PathType pathType = PathType::CatmullRom;
  std::vector<Engine::Vec3> pathPoints;  // as given (offsets when relative)
  std::vector<Value> waypoints;         // offsets from the start; the last is zero
  float jumpPower = 0;
  int jumpCount = 1;

  // Sequences.
  std::vector<SequenceItem> items;
  double lastAppendAt = 0;
  double seqPosition = -1;  // last position applied to the children; -1: before the start
  int64_t seqCycle = -1;

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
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
  bool stepping = false;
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
void Fire(std::function<void()>& callback);
float NextRandom01();
double SpanOf(const Record& r);  // delay plus every loop; endless counts as one loop

struct HandleAccess {
  static Handle Make(uint32_t index) { return Handle(index, S().at(index).generation); }
  static uint32_t Index(const Handle& h) { return h.index_; }
  static uint32_t Generation(const Handle& h) { return h.generation_; }
  static Record* Get(const Handle& h) { return Resolve(h.index_, h.generation_); }
};

}  // namespace Tween::detail
