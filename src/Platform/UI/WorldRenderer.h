#pragma once
// WorldRenderer — base of things drawn in world units through the scene camera (beneath every
// screen-space canvas): sprites here, world skeletons in the skeleton module.
//
//   sortingLayerName    the drawing layer (SortingLayer.h): later layers on top, whatever the order
//   sortingOrder        lower first within a layer; equal orders keep scene order
//   maskInteraction     None; VisibleInsideMask: only inside the scene's sprite mask (nothing without one);
//                       VisibleOutsideMask: only outside it (everywhere without one)
//   color               tint multiplied into the mesh
//   PopulateMesh(mesh)  fill in the object's local space (world units); the frame builder applies the
//                       object's world matrix and the camera
//
// SpriteRenderer — a sprite, sized by its pixels-per-unit, placed by its pivot; flipX / flipY mirror it.
// SpriteMask — the area masked renderers show in or hide from: its sprite's rectangle (placed as a
// SpriteRenderer would place it, drawn by nobody). The first active mask of the loaded scenes counts;
// the area is the rectangle's screen-aligned bounds.
#include <memory>
#include <string>

#include "Platform/Engine/Math.h"
#include "Platform/UI/Behaviour.h"
#include "Platform/UI/Mesh.h"

namespace Engine::UI {

class Sprite;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class WorldRenderer : public Behaviour {
 public:
  BehaviourKind kind() const override { return BehaviourKind::WorldRenderer; }
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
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

class SpriteMask : public Behaviour {
 public:
  BehaviourKind kind() const override { return BehaviourKind::SpriteMask; }
  std::shared_ptr<const Sprite> sprite;
  // The masked rectangle in the object's local space (world units); empty without a sprite.
  Rect LocalRect() const;
};

}  // namespace Engine::UI
