#pragma once
// A small character for the controller tests, made in code:
//   bones   root → body (0, 10) → arm (5, 0)
//   slots   body (body), arm (arm), hat (body), in that draw order
//   skins   default: body; S0: arm "arm" = arm-a, hat = hat-a; S1: hat = hat-b;
//           S2: hat = hat-c, arm "glove" = glove; S3: hat = hat-d
//   idle        1 s: body rotates 0 → 10 → 0
//   animation   0.5 s: arm rotates 0 → 90
//   animation2  0.25 s: body moves 0 → 20 in x; event "stomp" at 0.1
// Plus a scene of one UI skeleton with its controller, one world skeleton with its controller, and the
// MixSkinManager service.
#include <memory>
#include <string>

#include "Animation/MixSkinManager.h"
#include "Animation/SpineAnimationController.h"
#include "Animation/SpineUIAnimationController.h"
#include "Platform/Skeleton/SkeletonData.h"
#include "Support/EngineFixture.h"

namespace AnimationTests {

std::shared_ptr<const Skeletal::SkeletonData> Character();
// The same character loaded again: other data, for swaps.
std::shared_ptr<const Skeletal::SkeletonData> FreshCharacter();

// The region name the slot's current attachment draws ("" when empty).
std::string RegionOf(const Skeletal::Skeleton& skeleton, const std::string& slot);

constexpr double kFrame = 1.0 / 60.0;

class ControllerTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override;

  Skeletal::UISkeleton* ui = nullptr;
  Korvel::SpineAnimation::SpineUIAnimationController* uiController = nullptr;
  Skeletal::WorldSkeleton* world = nullptr;
  Korvel::SpineAnimation::SpineAnimationController* worldController = nullptr;
  Korvel::SpineAnimation::MixSkinManager* manager = nullptr;

  // Name of the animation playing on track 0 ("" when none).
  static std::string Track0(const Skeletal::SkeletonPlayer& player);
};

}  // namespace AnimationTests
