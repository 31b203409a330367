#pragma once
// Tween — animating values over time: the module's public face.
//
//   Engine::GameObject* slot = ...;
//   Tween::Kill(slot);                                         stop whatever runs on it
//   Tween::Scale(slot->transform(), 1.1f, 0.1f)                a tween: it first moves in the next step
//       .SetEase(Tween::Ease::OutBack)
//       .SetLoops(2, Tween::LoopType::Yoyo);                   there and back: a 0.2 s pop
//
//   Ease.h            the eases (Linear, Sine ... Bounce × In/Out/InOut)
//   Curve.h           custom eases through key points
//   Target.h          what a tween animates: an engine object (dies with it), a pointer or an id
//   Handle.h          options, callbacks and controls of one tween; stale handles are refused
//   Sequence.h        tweens on one timeline: Append, Join, Insert, intervals, callbacks
//   Create.h          generic tweens of any getter/setter: To, FromTo, ToField, ToProperty, Punch, Shake,
//                     Jump, FollowPath, DelayedCall — the base of every shortcut
//   TransformTweens.h move, scale, rotate, punch, shake, jump and paths of scene objects
//   PathShape.h       the geometry of linear and Catmull-Rom paths
//   Manager.h         the per-frame step, kill and count by target, reset
//
// The first tween made registers the manager with the engine's frame loop; from then on every frame
// steps every tween (tests may also step by hand with Manager::Step and no frame loop at all).
// Time: game time by default (halts while the time scale is 0); SetUnscaledTime() for real time.
// Start values are read when a tween starts (its first step after the delay), not when it is made.
// Everything runs on the frame thread.
#include "Platform/Tween/Create.h"
#include "Platform/Tween/Curve.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Handle.h"
#include "Platform/Tween/Manager.h"
#include "Platform/Tween/PathShape.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Target.h"
#include "Platform/Tween/TransformTweens.h"
