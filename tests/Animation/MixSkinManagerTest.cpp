// MixSkinManager: the readiness gate, the UI exceptions to it, counted loops, fades, skins, clearing.
#include <gtest/gtest.h>

#include <cmath>

#include "Animation/SkeletonNames.h"
#include "AnimationFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"

namespace AnimationTests {
namespace {

using Engine::LogCapture;
using Korvel::SpineAnimation::CharacterSkeletonData;

class MixSkinManagerTest : public ControllerTest {};

TEST_F(MixSkinManagerTest, RequestInTheFrameTheSkeletonIsMadeRunsOnceItsStateExists) {
  Skeletal::UISkeleton* late = nullptr;
  {
    Engine::BuildScope scope;  // as a scene builder or template: the skeleton wakes when the scope closes
    late = Engine::GameObject::Create("new character")->AddComponent<Skeletal::UISkeleton>();
    late->skeletonData = Character();
    // The skeleton has no state yet, so the manager keeps the request in a coroutine, which is
    // what the count of 1 shows.
    manager->SetAnimation(late, CharacterSkeletonData::animation_anim, true);
    EXPECT_EQ(late->state(), nullptr);
    EXPECT_EQ(manager->RunningCoroutineCount(), 1);
  }
  Frames(1);
  EXPECT_EQ(Track0(*late), "animation");
  EXPECT_EQ(manager->RunningCoroutineCount(), 0);
  EXPECT_TRUE(manager->IsCurrentAnimation(late, "animation"));
  EXPECT_FALSE(manager->IsCurrentAnimation(late, "idle"));
}

TEST_F(MixSkinManagerTest, DestroyedWhileWaitingRunsNothingUntilStopAll) {
  int starts = 0;
  // This skeleton never receives data, so it gets no state and the request goes on waiting.
  Skeletal::UISkeleton* late = Engine::GameObject::Create("no data yet")->AddComponent<Skeletal::UISkeleton>();
  manager->SetAnimation(late, "idle", true, 1, {}, [&] { ++starts; });
  Frames(2);
  Engine::Destroy(late->gameObject());
  Frames(3);
  EXPECT_EQ(starts, 0);
  // The waiting coroutine belongs to the manager, not to the skeleton. Destroying the skeleton
  // leaves it counted, and its start callback is never called; StopAll brings the count back to 0.
  EXPECT_EQ(manager->RunningCoroutineCount(), 1);
  manager->StopAll();
  EXPECT_EQ(manager->RunningCoroutineCount(), 0);
}

TEST_F(MixSkinManagerTest, InactiveSkeletonsDropRequestsExceptUiSkinAndClear) {
  // Both play idle before they are switched off, so a dropped request can be told from one that
  // took effect.
  manager->SetAnimation(ui, "idle", true);
  manager->SetAnimation(world, "idle", true);
  ui->gameObject()->SetActive(false);
  world->gameObject()->SetActive(false);

  manager->SetSkinSkeleton(world, {"S1"});
  manager->SetAnimation(world, "animation", true);
  manager->SetSkinSkeleton(ui, {"S1"});  // goes on
  manager->SetAnimation(ui, "animation", true);
  manager->ClearAllTrack(ui);  // goes on
  // Dropped means dropped: no coroutine waits for the objects to become active again.
  EXPECT_EQ(manager->RunningCoroutineCount(), 0);

  EXPECT_EQ(world->skeleton()->skin()->name(), "S0");
  EXPECT_EQ(Track0(*world), "idle");
  EXPECT_EQ(ui->skeleton()->skin()->name(), "S1");
  EXPECT_EQ(Track0(*ui), "");
}

TEST_F(MixSkinManagerTest, LoopCountCallsBackAtTheThirdLoopEndAndEveryOneAfter) {
  int starts = 0;
  std::vector<int> callFrames;
  int frame = 0;
  manager->SetAnimationLoopCount(
      world, "animation", 3, 1, [&] { callFrames.push_back(frame); }, [&] { ++starts; });
  // The loop advances the outer variable that the callback captured, so each recorded number is
  // the frame in which the callback ran.
  for (frame = 1; frame <= 180; ++frame) Frames(1);
  // 0.5 s loops at 60 frames a second end at frames 30, 60, 90, ...
  EXPECT_EQ(callFrames, (std::vector<int>{90, 120, 150, 180}));
  EXPECT_EQ(starts, 1);
}

TEST_F(MixSkinManagerTest, MixDurationDefaultsToAFifthOfASecond) {
  manager->SetAnimationWithMixDuration(ui, "idle", true);
  ASSERT_NE(ui->state()->GetCurrent(0), nullptr);
  EXPECT_FLOAT_EQ(ui->state()->GetCurrent(0)->mixDuration, 0.2f);
  LogCapture log;
  // An unknown name logs an error and leaves the track as it was, with idle still playing.
  manager->SetAnimation(ui, "nope", true);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "nope is null"));
  EXPECT_EQ(Track0(*ui), "idle");
}

TEST_F(MixSkinManagerTest, SkinsMixedFromSeveralLogOnceForTheMissingOne) {
  LogCapture log;
  manager->ChangeSkinSkeleton(world, {"S0", "missing", "S2"});
  EXPECT_EQ(log.Count("Name skin missing is null"), 1);
  EXPECT_EQ(RegionOf(*world->skeleton(), "hat"), "hat-c");
  // S2 also has an attachment for the arm slot, but under the name "glove". It does not replace
  // S0's "arm", so arm-a is still drawn.
  EXPECT_EQ(RegionOf(*world->skeleton(), "arm"), "arm-a");
  manager->SetSkinSkeleton(ui, {"S1", "S3"});
  // The mixed skin takes the name of the first one listed, while its content follows the last one
  // that defines an attachment. Here it is called S1 and shows S3's hat.
  EXPECT_EQ(ui->skeleton()->skin()->name(), "S1");
  EXPECT_EQ(RegionOf(*ui->skeleton(), "hat"), "hat-d");
}

TEST_F(MixSkinManagerTest, SwappingDataShowsTheListedSkins) {
  // The data must be a different object from the one in the scene, otherwise the comparison below
  // would hold without a swap.
  auto other = FreshCharacter();
  manager->SetSkeletonDataAsset(ui, other, {"S2", "S0"});
  manager->SetSkeletonDataAsset(world, other, {"S1"});
  EXPECT_TRUE(manager->IsSameSkeletonDataAsset(ui, other));
  EXPECT_TRUE(manager->IsSameSkeletonDataAsset(world, other));
  EXPECT_EQ(RegionOf(*ui->skeleton(), "hat"), "hat-a");  // S0 listed last wins
  EXPECT_EQ(RegionOf(*world->skeleton(), "hat"), "hat-b");
}

TEST_F(MixSkinManagerTest, ClearAllTrackGivesWorldTheSetupPoseAndUiItsLastPose) {
  manager->SetAnimation(world, "animation", true);
  manager->SetAnimation(ui, "animation", true);
  Frames(15);  // a quarter second: the arm is half way to 90
  // The angle is kept so that the last check can compare with the exact pose at the moment of
  // clearing.
  const float uiArm = ui->skeleton()->FindBone("arm")->rotation;
  ASSERT_NEAR(uiArm, 45, 0.5f);
  ASSERT_NEAR(world->skeleton()->FindBone("arm")->rotation, 45, 0.5f);
  manager->ClearAllTrack(world);
  manager->ClearAllTrack(ui);
  // Further frames show that the result lasts: the world arm is back at 0, and the UI arm stays
  // where it stopped.
  Frames(10);
  EXPECT_EQ(Track0(*world), "");
  EXPECT_EQ(Track0(*ui), "");
  EXPECT_FLOAT_EQ(world->skeleton()->FindBone("arm")->rotation, 0);
  EXPECT_FLOAT_EQ(ui->skeleton()->FindBone("arm")->rotation, uiArm);
}

TEST_F(MixSkinManagerTest, FadeFromZeroToOneCallsBackOnceWhenWithinReach) {
  manager->SetOpacity(ui, 0);
  // Each step closes 2/60 of the remaining gap, so after n steps (29/30)^n of it is left. That
  // falls below 0.05 at n = 89, since log(0.05) / log(29/30) is about 88.4.
  const int arrival = static_cast<int>(std::ceil(std::log(0.05) / std::log(1 - 2 * kFrame)));
  int calls = 0, stepsAtCall = -1, step = 1;  // the first step runs inside the call
  manager->SetFadeOpacity(ui, 1, 2, [&] {
    ++calls;
    stepsAtCall = step;
  });
  // Five steps beyond the arrival give a second callback the chance to show up.
  while (step < arrival + 5) {
    ++step;  // the step this frame takes
    Frames(1);
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(stepsAtCall, arrival);
  // At step 89 the formula alone gives about 0.95, so the exact 1 shows that the fade jumps to its
  // target once it is within reach.
  EXPECT_FLOAT_EQ(ui->skeleton()->color.a, 1);
  EXPECT_EQ(manager->RunningCoroutineCount(), 0);
}

TEST_F(MixSkinManagerTest, FadeStopsWhenTheUiSkeletonGoesInactive) {
  manager->SetOpacity(ui, 0);
  int calls = 0;
  manager->SetFadeOpacity(ui, 1, 2, [&] { ++calls; });
  Frames(5);
  ui->gameObject()->SetActive(false);
  // The fade needs one more frame to notice that the object is inactive. It then ends without its
  // callback and leaves the alpha part of the way, at about 0.18 after six steps.
  Frames(1);
  EXPECT_EQ(manager->RunningCoroutineCount(), 0);
  EXPECT_EQ(calls, 0);
  EXPECT_GT(ui->skeleton()->color.a, 0);
  EXPECT_LT(ui->skeleton()->color.a, 0.5f);
}

TEST_F(MixSkinManagerTest, RendererOperationsNeedAMeshRenderer) {
  manager->SetOrderLayer(world, 7);
  manager->SetSortingLayer(world, "Front");
  manager->SetMaskInteraction(world, Skeletal::SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_EQ(world->meshRenderer()->sortingOrder, 7);
  EXPECT_EQ(world->meshRenderer()->sortingLayerName, "Front");
  EXPECT_EQ(manager->GetMaskInteraction(world), Skeletal::SpriteMaskInteraction::VisibleInsideMask);
  LogCapture log;
  // A UI skeleton has no mesh renderer, so the call only logs an error.
  manager->SetOrderLayer(ui, 7);
  EXPECT_EQ(log.Count("MeshRenderer is null"), 1);
}

TEST_F(MixSkinManagerTest, UiTintMaskScaleAndSlotColour) {
  manager->SetColorSkeleton(ui, {0.5f, 0.5f, 0.5f, 1});
  manager->SetMaskable(ui, false);
  manager->SetScaleSkeleton(ui, {2, 2});
  // Only x changes here. The y of 2 from the call before is kept, which gives (-2, 2).
  manager->SetScaleSkeletonX(ui, -2);
  LogCapture log;
  // The unknown slot comes first in the list, to show that it is logged and the slots after it are
  // still coloured.
  manager->SetColorSkeletonSlot(ui, {"ghost", "hat"}, {0, 1, 0, 1});
  EXPECT_EQ(ui->color, Engine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_FALSE(manager->GetMaskable(ui));
  EXPECT_EQ(manager->GetScaleSkeleton(ui), Engine::Vec2(-2, 2));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Slot ghost was not found"));
  EXPECT_EQ(ui->skeleton()->FindSlot("hat")->color, Engine::Color(0, 1, 0, 1));
}

TEST_F(MixSkinManagerTest, DurationsAndQueuedAnimations) {
  EXPECT_FLOAT_EQ(manager->GetTimeDurationOfAnimation(world, "animation2"), 0.25f);
  LogCapture log;
  EXPECT_EQ(manager->GetDurationOfAnimation(ui, "nope"), 0);
  EXPECT_TRUE(log.Contains("nope is null"));
  manager->SetAnimation(world, "idle", true);
  // Without a track number the animation goes to track 1. That track was empty, so the animation
  // becomes current at once, with no frame run.
  manager->AddAnimation(world, Character()->FindAnimation("animation2"), false);
  ASSERT_NE(world->state()->GetCurrent(1), nullptr);
  manager->AddAnimation(world, Character()->FindAnimation("animation"), false, 3);
  // Clears the tracks above the main one, here 1 and 3, and leaves idle running on track 0.
  manager->ClearTrackAdd(world);
  EXPECT_EQ(world->state()->GetCurrent(1), nullptr);
  EXPECT_EQ(world->state()->GetCurrent(3), nullptr);
  EXPECT_EQ(Track0(*world), "idle");
}

}  // namespace
}  // namespace AnimationTests
