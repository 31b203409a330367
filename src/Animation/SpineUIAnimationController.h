#pragma once
// SpineUIAnimationController — drives a skeleton drawn inside a canvas (a Skeletal::UISkeleton). Beat slots
// and the quiz result popups go through it. Every operation is SpineControllerBase's (see there for
// which ones wait for the skeleton and how names are remembered); this class adds:
//
//   spineSkeleton          the UI skeleton; taken from the same object at start when not set
//   ChangeSpineSkeleton(s) drives another skeleton from now on
//   SetColor(c)            the skeleton's tint (bytes / 255); beat slots fade in their grey copy with it
#include "Animation/Color32.h"
#include "Animation/SpineControllerBase.h"
#include "Platform/Engine/Object.h"
#include "Platform/Skeleton/UISkeleton.h"

namespace Korvel::SpineAnimation {

class SpineUIAnimationController : public SpineControllerBase {
 public:
  Engine::Ref<Skeletal::UISkeleton> spineSkeleton;

  void ChangeSpineSkeleton(Skeletal::UISkeleton* skeleton) { spineSkeleton = skeleton; }
  void SetColor(Color32 color);

  void Start() override;

 protected:
  Skeletal::SkeletonPlayer* player() const override { return spineSkeleton.get(); }
};

}  // namespace Korvel::SpineAnimation
