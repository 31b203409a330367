#include "Platform/Skeleton/SkeletonPlayer.h"

namespace Skeletal {

void SkeletonPlayer::Initialize(bool overwrite) {
  if (valid() && !overwrite) return;
  Clear();
  if (!skeletonData) return;
  skeleton_ = std::make_unique<Skeleton>(skeletonData);
  if (!initialSkinName.empty() && initialSkinName != "default") skeleton_->SetSkin(initialSkinName);
  skeleton_->SetSlotsToSetupPose();
  state_ = std::make_unique<AnimationState>(skeletonData.get());
  if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
  Advance(0);
}

void SkeletonPlayer::Clear() {
  state_.reset();
  skeleton_.reset();
}

void SkeletonPlayer::Advance(float seconds) {
  if (!valid()) return;
  state_->Update(seconds * timeScale);
  state_->Apply(*skeleton_);
  // A callback may have cleared the player.
  if (skeleton_) skeleton_->UpdateWorldTransform();
}

}  // namespace Skeletal
