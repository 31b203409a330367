#pragma once
// Sequence — tweens and calls laid out on one timeline, played as one tween.
//
//   Sequence s = Tween::NewSequence(target);   target optional: Kill(target) then stops the whole sequence
//   s.Append(t)              t starts when everything before it has ended
//   s.Join(t)                t starts with the item appended (or inserted) last
//   s.Insert(at, t)          t starts at `at` seconds
//   s.AppendInterval(s)      a pause at the end
//   s.AppendCallback(f) / s.InsertCallback(at, f)   f runs when the timeline passes that point
//
// Build it right after creating it, before its first step, with tweens whose options are already set
// (delay, loops; speed-based tweens cannot join: their length is unknown until they start). The sequence
// then owns them: their handles stay valid for queries, but only the sequence is controlled. Everything
// on a Handle applies to the sequence as a whole: SetLoops (Restart or Yoyo), SetEase (reshapes the
// timeline), SetDelay, SetUnscaledTime, callbacks, Pause, Kill...
// Each child reads its start value when the timeline first reaches it, so moves that follow each other
// chain naturally. Callbacks inside run only while the timeline moves forward. Killing the sequence
// kills its tweens with it, without their own OnKill; a child whose target is destroyed stops changing
// while the rest of the sequence plays on.
#include <functional>

#include "Platform/Tween/Handle.h"

namespace Tween {

class Sequence : public Handle {
 public:
  Sequence() = default;

  Sequence Append(Handle tween) const;
  Sequence Join(Handle tween) const;
  Sequence Insert(float atSeconds, Handle tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

 private:
  friend Sequence NewSequence(Target target);
  explicit Sequence(Handle h) : Handle(h) {}
  Sequence Add(double at, Handle tween) const;
  Sequence AddCallback(double at, std::function<void()> callback) const;
};

Sequence NewSequence(Target target = {});

}  // namespace Tween
