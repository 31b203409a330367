/*
 * Computes world placement on demand by walking the parent chain; nothing is cached, so a moved
 * parent shows at the next call. Position goes through full 2D matrices, while z, rotation and
 * scale are simply accumulated level by level.
 */
#include "Platform/Engine/Transform.h"

#include "Platform/Engine/GameObject.h"

namespace Engine {

Affine2D Transform::LocalMatrix() const {
  return Affine2D::TRS(localPosition.xy(), localEulerAngles.z, localScale.xy());
}

Affine2D Transform::WorldMatrix() const {
  Affine2D m = LocalMatrix();
  for (GameObject* p = owner_.parent(); p; p = p->parent()) m = p->transform().LocalMatrix() * m;
  return m;
}

Vec3 Transform::position() const {
  Vec2 p = WorldMatrix().Apply({0, 0});
  float z = localPosition.z;
  for (GameObject* q = owner_.parent(); q; q = q->parent()) z += q->transform().localPosition.z;
  return {p.x, p.y, z};
}

void Transform::SetPosition(Vec3 world) {
  GameObject* parent = owner_.parent();
  if (!parent) {
    localPosition = world;
    return;
  }
  Vec2 local = parent->transform().WorldMatrix().Inverse().Apply(world.xy());
  // World z is a plain sum, so it is undone by subtraction: under parents whose z adds up to 3, a
  // world z of 5 is stored as 2.
  float parentZ = parent->transform().position().z;
  localPosition = {local.x, local.y, world.z - parentZ};
}

float Transform::rotationZ() const {
  float r = localEulerAngles.z;
  for (GameObject* p = owner_.parent(); p; p = p->parent()) r += p->transform().localEulerAngles.z;
  return r;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale;
  for (GameObject* p = owner_.parent(); p; p = p->parent()) s = s * p->transform().localScale;
  return s;
}

}  // namespace Engine
