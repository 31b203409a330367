/*
 * Pairs a getter and a setter for one transform property and hands them, with the GameObject as
 * target, to To, Punch, Shake, Jump or FollowPath. The record behind the returned handle calls the
 * getter when it starts and the setter as it steps. The closures hold a bare Transform pointer,
 * and ApplyAt checks the object's life flag before it calls the setter. Tweens writing the same
 * channel don't blend: the later write wins.
 */
#include "Platform/Tween/TransformTweens.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Create.h"

namespace Tween {

using Engine::Transform;
using Engine::Vec3;

// Targets compare by address, so a tween keyed to the transform itself would be missed by a Kill
// on the object.
Target TargetOf(const Transform& t) { return Target(&t.gameObject()); }

namespace {
Target Of(Transform& t) { return TargetOf(t); }

// The getters and setters capture only the transform's address, so they fit in std::function's own storage.
auto WorldGet(Transform* p) {
  return [p] { return p->position(); };
}
auto WorldSet(Transform* p) {
  return [p](Vec3 v) { p->SetPosition(v); };
}
auto LocalGet(Transform* p) {
  return [p] { return p->localPosition; };
}
auto LocalSet(Transform* p) {
  return [p](Vec3 v) { p->localPosition = v; };
}
auto ScaleGet(Transform* p) {
  return [p] { return p->localScale; };
}
auto ScaleSet(Transform* p) {
  return [p](Vec3 v) { p->localScale = v; };
}
auto EulerGet(Transform* p) {
  return [p] { return p->localEulerAngles; };
}
auto EulerSet(Transform* p) {
  return [p](Vec3 v) { p->localEulerAngles = v; };
}
}  // namespace

Handle Move(Transform& t, Vec3 end, float duration) { return To(Of(t), WorldGet(&t), WorldSet(&t), end, duration); }

Handle MoveX(Transform& t, float end, float duration) {
  Transform* p = &t;
  return To(
      Of(t), [p] { return p->position().x; },
      [p](float x) {
        // Reads the position afresh on each write and replaces only x, so a MoveY running at the
        // same time keeps its y.
        Vec3 v = p->position();
        v.x = x;
        p->SetPosition(v);
      },
      end, duration);
}

Handle MoveY(Transform& t, float end, float duration) {
  Transform* p = &t;
  return To(
      Of(t), [p] { return p->position().y; },
      [p](float y) {
        Vec3 v = p->position();
        v.y = y;
        p->SetPosition(v);
      },
      end, duration);
}

Handle LocalMove(Transform& t, Vec3 end, float duration) {
  return To(Of(t), LocalGet(&t), LocalSet(&t), end, duration);
}
Handle LocalMoveX(Transform& t, float end, float duration) {
  Transform* p = &t;
  return To(
      Of(t), [p] { return p->localPosition.x; }, [p](float x) { p->localPosition.x = x; }, end, duration);
}
Handle LocalMoveY(Transform& t, float end, float duration) {
  Transform* p = &t;
  return To(
      Of(t), [p] { return p->localPosition.y; }, [p](float y) { p->localPosition.y = y; }, end, duration);
}

Handle Scale(Transform& t, Vec3 end, float duration) { return To(Of(t), ScaleGet(&t), ScaleSet(&t), end, duration); }
// Each axis runs from its own start: (1, 2, 1) to 3 with a linear ease is (2, 2.5, 2) halfway.
Handle Scale(Transform& t, float end, float duration) { return Scale(t, Vec3{end, end, end}, duration); }
Handle ScaleX(Transform& t, float end, float duration) {
  Transform* p = &t;
  return To(
      Of(t), [p] { return p->localScale.x; }, [p](float x) { p->localScale.x = x; }, end, duration);
}
Handle ScaleY(Transform& t, float end, float duration) {
  Transform* p = &t;
  return To(
      Of(t), [p] { return p->localScale.y; }, [p](float y) { p->localScale.y = y; }, end, duration);
}

Handle Rotate(Transform& t, float zDegrees, float duration) {
  Transform* p = &t;
  return To(
      Of(t), [p] { return p->rotationZ(); },
      [p](float z) {
        // World rotation is the parent chain's plus our own; only our own can change.
        float parentZ = p->rotationZ() - p->localEulerAngles.z;
        // With a world angle of 45 and a local one of 15 the parents give 30, so z = 90 writes 60.
        // Doing this on each write corrects for a parent that turns meanwhile.
        p->localEulerAngles.z = z - parentZ;
      },
      zDegrees, duration);
}

// There is no shortest way round: 350 to 10 turns back through 180, not forward by 20.
Handle LocalRotate(Transform& t, Vec3 eulerDegrees, float duration) {
  return To(Of(t), EulerGet(&t), EulerSet(&t), eulerDegrees, duration);
}

Handle PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity, bool snapping) {
  return Punch(Of(t), LocalGet(&t), LocalSet(&t), punch, duration, vibrato, elasticity, snapping);
}
Handle PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(Of(t), ScaleGet(&t), ScaleSet(&t), punch, duration, vibrato, elasticity);
}
Handle PunchRotation(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(Of(t), EulerGet(&t), EulerSet(&t), punch, duration, vibrato, elasticity);
}

Handle ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool snapping,
                     bool fadeOut) {
  return Shake(Of(t), LocalGet(&t), LocalSet(&t), duration, strength, vibrato, randomness, snapping, fadeOut);
}
Handle ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  // The literal false fills the snapping slot; fadeOut is also a bool, so swapping the two would
  // still compile.
  return Shake(Of(t), ScaleGet(&t), ScaleSet(&t), duration, strength, vibrato, randomness, false, fadeOut);
}
Handle ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(Of(t), EulerGet(&t), EulerSet(&t), duration, strength, vibrato, randomness, false, fadeOut);
}

Handle Jump(Transform& t, Vec3 end, float jumpPower, int jumpCount, float duration) {
  // The Target argument selects the generic Jump. A hop adds jumpPower * 4 * f * (1 - f) to y:
  // with two hops, eased progress 0.25 gives f = 0.5, the full height.
  return Jump(Of(t), WorldGet(&t), WorldSet(&t), end, jumpPower, jumpCount, duration);
}
Handle LocalJump(Transform& t, Vec3 end, float jumpPower, int jumpCount, float duration) {
  return Jump(Of(t), LocalGet(&t), LocalSet(&t), end, jumpPower, jumpCount, duration);
}

Handle Path(Transform& t, const std::vector<Vec3>& points, float duration, PathType type) {
  return FollowPath(Of(t), WorldGet(&t), WorldSet(&t), points, duration, type);
}
Handle LocalPath(Transform& t, const std::vector<Vec3>& points, float duration, PathType type) {
  // The local position at the start becomes the first point, so three given points make a path of
  // four.
  return FollowPath(Of(t), LocalGet(&t), LocalSet(&t), points, duration, type);
}

}  // namespace Tween
