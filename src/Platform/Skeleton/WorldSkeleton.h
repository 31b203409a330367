#pragma once
// World skeletons — a skeleton placed in the scene and drawn through the camera.
//
//   WorldSkeleton            the animated skeleton (a SkeletonPlayer on a scene object): set skeletonData
//                            (and initialSkinName, startingAnimation) before the object wakes, or call
//                            Initialize(true) after changing them; it advances in LateUpdate on game time
//                            (unscaledTime: real time), so notifications arrive late in the frame
//   worldScale               world units per skeleton unit (0.01: 100 atlas pixels = 1 unit)
//   meshRenderer()           the SkeletonMeshRenderer beside it (added on wake when missing)
//
//   SkeletonMeshRenderer     draws the WorldSkeleton of its object; disable it to hide the skeleton while
//                            it keeps playing
//     sortingLayerName, sortingOrder, maskInteraction, color (tint)
//
// The frame builder orders world renderers by sortingOrder only; sortingLayerName and maskInteraction are
// kept for the game to read and set, and take effect once the toolkit sorts by layer and has sprite masks.
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Skeleton/SkeletonMesh.h"
#include "Platform/Skeleton/SkeletonPlayer.h"
#include "Platform/UI/WorldRenderer.h"

namespace Skeletal {

class SkeletonMeshRenderer;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class WorldSkeleton : public Engine::Component, public SkeletonPlayer {
 public:
  float worldScale = 0.01f;
  bool unscaledTime = false;

  SkeletonMeshRenderer* meshRenderer() const;
  // The skeleton's triangles in the object's local space (world units), as drawn this frame.
  void BuildMesh(SkeletonMesh& out, Engine::Color tint = Engine::Color::White()) const;

  void Awake() override;
  void LateUpdate() override;
};

class SkeletonMeshRenderer : public Engine::UI::WorldRenderer {
 public:
  std::string sortingLayerName = "Default";
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  WorldSkeleton* skeleton() const;
  void PopulateMesh(Engine::UI::MeshBuilder& mesh) const override;

 private:
  mutable SkeletonMesh mesh_;
  mutable Engine::Ref<WorldSkeleton> skeleton_;
};

}  // namespace Skeletal
