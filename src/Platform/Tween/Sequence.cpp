/*
 * Builds a sequence by turning tweens and callbacks into items on a timeline sorted by start time.
 * Append, Join and Insert differ only in the time they hand to Add, which checks the tween, makes
 * the sequence its parent and stretches the duration. Building must be finished before the manager
 * first advances the sequence.
 */
#include "Platform/Tween/Sequence.h"

#include <algorithm>

#include "Platform/Engine/Log.h"
#include "Platform/Tween/detail/Record.h"

namespace Tween {

using namespace detail;

namespace {
// A dead handle or one that is not a sequence gives null silently; only a late change is logged.
Record* Buildable(const Handle& h) {
  Record* r = HandleAccess::Get(h);
  if (!r) return nullptr;
  if (r->kind != Kind::Sequence) return nullptr;
  if (r->sequenceStarted) {
    Engine::Log::Warning("Tween: a sequence cannot change once it has started; build it right after NewSequence");
    return nullptr;
  }
  return r;
}

// With items at 0, 1, 1 and 2, a new one at 1 lands just before the 2.
void Place(Record& seq, SequenceItem item) {
  // Kept in timeline order; items at the same time keep the order they were added in.
  auto at = std::upper_bound(seq.items.begin(), seq.items.end(), item.at,
                             [](double t, const SequenceItem& i) { return t < i.at; });
  seq.items.insert(at, std::move(item));
}
}  // namespace

Sequence NewSequence(Target target) {
  uint32_t index = Allocate();
  Record& r = S().at(index);
  r.kind = Kind::Sequence;
  r.ease = Ease::Linear;
  r.AssignTarget(std::move(target));
  return Sequence(HandleAccess::Make(index));
}

// All refusals come before the first change, so a rejected tween goes on running by itself, and
// the returned handle keeps the call chain going.
Sequence Sequence::Add(double at, Handle tween) const {
  Record* seq = Buildable(*this);
  if (!seq) return *this;
  Record* child = HandleAccess::Get(tween);
  if (!child) {
    Engine::Log::Warning("Tween: a sequence was given a tween that is no longer alive; ignored");
    return *this;
  }
  uint32_t childIndex = HandleAccess::Index(tween);
  if (child == seq || child->parent != kNone || child->started || child->sequenceStarted || child->total > 0) {
    Engine::Log::Warning("Tween: a sequence takes only fresh tweens that are in no other sequence; ignored");
    return *this;
  }
  if (child->speedBased) {
    Engine::Log::Warning("Tween: a speed-based tween has no length until it starts and cannot join a sequence");
    return *this;
  }
  // Must come before SpanOf, since the sequence needs a finite length from each child.
  if (child->loops < 0) {
    Engine::Log::Warning("Tween: endless loops inside a sequence play once");
    child->loops = 1;
  }
  // From here the manager's walks pass the child over, even before its entry is dropped.
  child->parent = HandleAccess::Index(*this);
  S().dirty = true;  // its entry leaves the active list at the next compaction
  // A tween paused earlier is resumed, as its own controls are refused once it has a parent.
  child->playing = true;
  SequenceItem item;
  item.index = childIndex;
  item.at = std::max(0.0, at);
  item.span = SpanOf(*child);
  // With a duration of 2, a span of 1.5 placed at 1 extends it to 2.5; placed at 0 it leaves it at
  // 2.
  seq->duration = std::max(seq->duration, item.at + item.span);
  seq->lastAppendAt = item.at;
  Place(*seq, std::move(item));
  return *this;
}

// Leaves lastAppendAt alone, so a Join after a callback still lines up with the last tween.
Sequence Sequence::AddCallback(double at, std::function<void()> callback) const {
  Record* seq = Buildable(*this);
  if (!seq) return *this;
  SequenceItem item;
  item.at = std::max(0.0, at);
  item.callback = std::move(callback);
  seq->duration = std::max(seq->duration, item.at);
  Place(*seq, std::move(item));
  return *this;
}

// Tweens of 1 and 2 seconds appended in turn start at 0 and 1; a Join after them starts at 1.
Sequence Sequence::Append(Handle tween) const {
  Record* seq = HandleAccess::Get(*this);
  return seq ? Add(seq->duration, tween) : *this;
}

Sequence Sequence::Join(Handle tween) const {
  Record* seq = HandleAccess::Get(*this);
  return seq ? Add(seq->lastAppendAt, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, Handle tween) const { return Add(atSeconds, tween); }

// Adds no item: the gap is just a longer duration, which the next Append starts from. Negative
// seconds count as 0.
Sequence Sequence::AppendInterval(float seconds) const {
  if (Record* seq = Buildable(*this)) seq->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  Record* seq = HandleAccess::Get(*this);
  return seq ? AddCallback(seq->duration, std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
  return AddCallback(atSeconds, std::move(callback));
}

}  // namespace Tween
