#pragma once
// SkeletonPlayer — what a skeleton component holds: the data, one Skeleton and its AnimationState, and
// how they are made and advanced. Shared by the world skeleton and the UI skeleton components.
//
//   skeletonData, initialSkinName, startingAnimation, startingLoop   set before Initialize
//   Initialize(overwrite)   builds the skeleton (with the initial skin, in its setup pose) and its state;
//                           without overwrite an existing one is kept. No data: nothing is built.
//   Clear()                 drops the skeleton and the state (valid() is false until Initialize)
//   Advance(seconds)        state update × timeScale, apply, world transforms; Advance(0) shows changes
//                           made this frame (a new skin, a new animation) at once
//   skeleton() / state()    null until initialised; owned here, valid until Clear or Initialize(true)
//                           (when a notification callback clears them, they live until Advance returns)
#include <memory>
#include <string>

#include "Platform/Skeleton/AnimationState.h"
#include "Platform/Skeleton/Skeleton.h"
#include "Platform/Skeleton/SkeletonData.h"

namespace Skeletal {

class SkeletonPlayer {
 public:
  std::shared_ptr<const SkeletonData> skeletonData;
  std::string initialSkinName;    // "" or "default": no skin beyond the default one
  std::string startingAnimation;  // played on track 0 when initialised, when set
  bool startingLoop = true;
  float timeScale = 1;  // overall speed of this skeleton's animations

  void Initialize(bool overwrite);
  void Clear();
  void Advance(float seconds);
  bool valid() const { return state_ != nullptr; }

  Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() const { return state_.get(); }

 private:
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  bool advancing_ = false;
  // What Clear took away while Advance was delivering notifications; freed when Advance returns.
  std::unique_ptr<Skeleton> retiredSkeleton_;
  std::unique_ptr<AnimationState> retiredState_;
};

}  // namespace Skeletal
