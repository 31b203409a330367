#pragma once
// SpineAnimationController — drives a skeleton placed in the scene world (a Skeletal::WorldSkeleton).
// Part of the framework; no screen of this game uses it. Every operation is SpineControllerBase's; this
// class adds the mesh renderer and the ghost trail:
//
//   spineSkeleton, meshSkeleton   taken at start from the same object / the skeleton's object when unset
//   useGhost                      authored flag, read by nothing
//   skeletonGhost                 the ghost trail, may be absent
//   ChangeSpineSkeleton(s)        drives another skeleton and takes its mesh renderer
//   ActiveMeshSkeleton(on)        shows or hides the renderer (the skeleton keeps playing)
//   SetOrderLayer(order) / SetSortingLayer(name) / SpriteMaskInteraction
//   GhostEnable, GhostSpawnInterval, GhostSpawnMaximum, GhostFadeSpeed, GhostColor
//                                 forwarded to the trail; without one each logs an error and reads 0
#include <string>

#include "Animation/Color32.h"
#include "Animation/SpineControllerBase.h"
#include "Platform/Engine/Object.h"
#include "Platform/Skeleton/SkeletonGhost.h"
#include "Platform/Skeleton/WorldSkeleton.h"

namespace Korvel::SpineAnimation {

class SpineAnimationController : public SpineControllerBase {
 public:
  Engine::Ref<Skeletal::WorldSkeleton> spineSkeleton;
  bool useGhost = false;
  Engine::Ref<Skeletal::SkeletonGhost> skeletonGhost;

  Skeletal::SkeletonMeshRenderer* meshSkeleton() const { return meshSkeleton_.get(); }
  void SetMeshSkeleton(Skeletal::SkeletonMeshRenderer* renderer) { meshSkeleton_ = renderer; }

  void ChangeSpineSkeleton(Skeletal::WorldSkeleton* skeleton);
  void ActiveMeshSkeleton(bool active);
  void SetOrderLayer(int order);
  void SetSortingLayer(const std::string& layer);
  Skeletal::SpriteMaskInteraction SpriteMaskInteraction() const;
  void SetSpriteMaskInteraction(Skeletal::SpriteMaskInteraction mode);

  bool GhostEnable() const;
  void SetGhostEnable(bool on);
  float GhostSpawnInterval() const;
  void SetGhostSpawnInterval(float seconds);
  int GhostSpawnMaximum() const;
  void SetGhostSpawnMaximum(int count);
  float GhostFadeSpeed() const;
  void SetGhostFadeSpeed(float speed);
  Color32 GhostColor() const;
  void SetGhostColor(Color32 color);

  void Start() override;

 protected:
  Skeletal::SkeletonPlayer* player() const override { return spineSkeleton.get(); }

 private:
  Skeletal::SkeletonGhost* Ghost() const;  // logs when absent
  Engine::Ref<Skeletal::SkeletonMeshRenderer> meshSkeleton_;
};

}  // namespace Korvel::SpineAnimation
