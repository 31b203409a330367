#pragma once
// WorldRenderer — base of things drawn in world units through the scene camera (beneath every
// screen-space canvas): sprites here, world skeletons in the skeleton module.
//
//   sortingOrder        lower first; equal orders keep scene order
//   color               tint multiplied into the mesh
//   PopulateMesh(mesh)  fill in the object's local space (world units); the frame builder applies the
//                       object's world matrix and the camera
//
// SpriteRenderer — a sprite, sized by its pixels-per-unit, placed by its pivot; flipX / flipY mirror it.
#include <memory>

#include "Platform/UI/Behaviour.h"
#include "Platform/Engine/Math.h"
#include "Platform/UI/Mesh.h"

namespace Engine::UI {

class Sprite;

class WorldRenderer : public Behaviour {
 public:
  BehaviourKind kind() const override { return BehaviourKind::WorldRenderer; }
  int sortingOrder = 0;
  Color color = Color::White();
  virtual void PopulateMesh(MeshBuilder& mesh) const = 0;
};

class SpriteRenderer : public WorldRenderer {
 public:
  std::shared_ptr<const Sprite> sprite;
  bool flipX = false;
  bool flipY = false;
  void PopulateMesh(MeshBuilder& mesh) const override;
};

}  // namespace Engine::UI
