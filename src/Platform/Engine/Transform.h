#pragma once
// Transform — the local placement of a scene object (position, rotation about z in degrees, scale).
// World values are computed through the parent chain as 2D affine transforms; z is carried along unscaled.
#include "Platform/Engine/Math.h"

namespace Engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 localPosition{};
  Vec3 localEulerAngles{};  // degrees; only z turns the 2D drawing
  Vec3 localScale{1, 1, 1};

  GameObject& gameObject() const { return owner_; }

  Affine2D LocalMatrix() const;
  Affine2D WorldMatrix() const;  // parent chain applied
  Vec3 position() const;         // world position
  void SetPosition(Vec3 world);
  float rotationZ() const;  // world rotation, degrees
  Vec3 lossyScale() const;
  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

 private:
  GameObject& owner_;
};

}  // namespace Engine
