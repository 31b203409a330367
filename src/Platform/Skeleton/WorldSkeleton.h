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
//     sortingLayerName, sortingOrder, maskInteraction, color (tint): as every world renderer
//     (WorldRenderer.h): drawn by layer then order, clipped by the scene's sprite mask when asked;
//     slots with additive blend add their light to what lies beneath
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Skeleton/SkeletonMesh.h"
#include "Platform/Skeleton/SkeletonPlayer.h"
#include "Platform/UI/WorldRenderer.h"

namespace Skeletal {

class SkeletonMeshRenderer;

using SpriteMaskInteraction = Engine::UI::SpriteMaskInteraction;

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
  WorldSkeleton* skeleton() const;
  void PopulateMesh(Engine::UI::MeshBuilder& mesh) const override;

 private:
  mutable SkeletonMesh mesh_;
  mutable Engine::Ref<WorldSkeleton> skeleton_;
};

}  // namespace Skeletal
