#pragma once
// UISkeleton — a skeleton drawn as a graphic inside a canvas (a SkeletonPlayer that is a UI Graphic).
//
//   skeletonData, initialSkinName, startingAnimation, startingLoop, timeScale   as in SkeletonPlayer
//   Initialize(true)   re-initialise after setting new data (Clear() first drops the old skeleton)
//   color              tint multiplied into every vertex (the Graphic colour); alpha included
//   raycastTarget      whether the pointer hits its rectangle (Graphic)
//   maskable           whether masks above clip it (Graphic)
//   unscaledTime       advance on real time instead of game time
//
// Skeleton units are canvas units; the skeleton's origin sits on the rectangle's pivot. It advances in
// LateUpdate, so notifications arrive late in the frame and the canvas draws this frame's pose. Meshes
// are rebuilt every frame, so new data or a new skin shows without anything to mark.
#include "Platform/Skeleton/SkeletonMesh.h"
#include "Platform/Skeleton/SkeletonPlayer.h"
#include "Platform/UI/Graphic.h"

namespace Skeletal {

class UISkeleton : public Engine::UI::Graphic, public SkeletonPlayer {
 public:
  bool unscaledTime = false;

  void Awake() override;
  void LateUpdate() override;
  void PopulateMesh(Engine::UI::MeshBuilder& mesh) const override;

 private:
  mutable SkeletonMesh mesh_;
};

}  // namespace Skeletal
