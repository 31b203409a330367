#pragma once
// TransformTweens — shortcuts on a scene object's transform. Each targets the transform's GameObject,
// so Tween::Kill(gameObject) stops all of an object's motion, and each dies quietly with the object.
// Other tweens of an object's placement (a layout rectangle's anchored position or size) should target
// the object too — TargetOf(transform) — so that one Kill stops them all. Tweens of a component's own
// value (an image's fill or colour, a source's volume) target that component instead.
//
//   TargetOf(t)                                         the object, as the shortcuts target it
//   Move / MoveX / MoveY (t, end, duration)             world position
//   LocalMove / LocalMoveX / LocalMoveY                 local position
//   Scale(t, Vec3 or uniform float) / ScaleX / ScaleY   local scale
//   Rotate(t, zDegrees, duration)                       world rotation about z
//   LocalRotate(t, Vec3 eulerDegrees, duration)         local Euler angles (only z turns the 2D drawing)
//   PunchPosition / PunchScale / PunchRotation (t, punch, duration, vibrato = 10, elasticity = 1, snapping)
//   ShakePosition / ShakeScale / ShakeRotation (t, duration, strength, vibrato = 10, randomness = 90,
//                                               snapping = false, fadeOut = true)   local values
//   Jump / LocalJump (t, end, jumpPower, jumpCount, duration)   hops along y
//   Path / LocalPath (t, points, duration, PathType = CatmullRom)   from where it is through the points
//
// Angles in degrees; rotations interpolate the numbers as given (450 turns more than once).
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Tween/Handle.h"
#include "Platform/Tween/PathShape.h"
#include "Platform/Tween/Target.h"

namespace Engine {
class Transform;
}

namespace Tween {

Target TargetOf(const Engine::Transform& t);

Handle Move(Engine::Transform& t, Engine::Vec3 end, float duration);
Handle MoveX(Engine::Transform& t, float end, float duration);
Handle MoveY(Engine::Transform& t, float end, float duration);
Handle LocalMove(Engine::Transform& t, Engine::Vec3 end, float duration);
Handle LocalMoveX(Engine::Transform& t, float end, float duration);
Handle LocalMoveY(Engine::Transform& t, float end, float duration);
Handle Scale(Engine::Transform& t, Engine::Vec3 end, float duration);
Handle Scale(Engine::Transform& t, float end, float duration);
Handle ScaleX(Engine::Transform& t, float end, float duration);
Handle ScaleY(Engine::Transform& t, float end, float duration);
Handle Rotate(Engine::Transform& t, float zDegrees, float duration);
Handle LocalRotate(Engine::Transform& t, Engine::Vec3 eulerDegrees, float duration);

Handle PunchPosition(Engine::Transform& t, Engine::Vec3 punch, float duration, int vibrato = 10, float elasticity = 1,
                     bool snapping = false);
Handle PunchScale(Engine::Transform& t, Engine::Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Handle PunchRotation(Engine::Transform& t, Engine::Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

Handle ShakePosition(Engine::Transform& t, float duration, Engine::Vec3 strength, int vibrato = 10,
                     float randomness = 90, bool snapping = false, bool fadeOut = true);
Handle ShakeScale(Engine::Transform& t, float duration, Engine::Vec3 strength, int vibrato = 10, float randomness = 90,
                  bool fadeOut = true);
Handle ShakeRotation(Engine::Transform& t, float duration, Engine::Vec3 strength, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);

Handle Jump(Engine::Transform& t, Engine::Vec3 end, float jumpPower, int jumpCount, float duration);
Handle LocalJump(Engine::Transform& t, Engine::Vec3 end, float jumpPower, int jumpCount, float duration);

Handle Path(Engine::Transform& t, const std::vector<Engine::Vec3>& points, float duration,
            PathType type = PathType::CatmullRom);
Handle LocalPath(Engine::Transform& t, const std::vector<Engine::Vec3>& points, float duration,
                 PathType type = PathType::CatmullRom);

}  // namespace Tween
