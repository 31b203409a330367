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
  // Only the first pair cleared during an Advance is the one delivering; later ones can go at once.
  if (advancing_ && !retiredState_) {
    retiredState_ = std::move(state_);
    retiredSkeleton_ = std::move(skeleton_);
    return;
  }
  state_.reset();
  skeleton_.reset();
}

void SkeletonPlayer::Advance(float seconds) {
  if (!valid() || advancing_) return;
  advancing_ = true;
  state_->Update(seconds * timeScale);
  state_->Apply(*skeleton_);  // delivers notifications; a callback may clear or re-initialise the player
  advancing_ = false;
  retiredState_.reset();
  retiredSkeleton_.reset();
  if (skeleton_) skeleton_->UpdateWorldTransform();
}

}  // namespace Skeletal
