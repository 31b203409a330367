// Tweens driven by the engine's frame loop, on scene objects' transforms.
#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tween/Tween.h"
#include "Support/EngineFixture.h"

namespace TweenTests {
namespace {

using Engine::GameObject;
using Engine::Vec3;
using Tween::Ease;

// Runs tweens through the engine's own frame loop: Frames advances the engine, and the checks then
// read the transforms of scene objects. SetUp brings the engine up first, then empties the manager
// and installs it; TearDown empties it again while the engine is still there. Each test creates
// objects, starts tweens through the transform shortcuts and runs a number of frames, so elapsed
// time is the frame count times the frame length.
class FrameLoopTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Tween::Manager::Reset();
    Tween::Manager::Install();
    Tween::Manager::Install();  // a second call changes nothing
  }
  void TearDown() override {
    Tween::Manager::Reset();
    EngineTest::TearDown();
  }
};

TEST_F(FrameLoopTest, TheEngineStepsTweensOncePerFrame) {
  GameObject* o = GameObject::Create("o");
  Tween::LocalMove(o->transform(), Vec3{6, 0, 0}, 1).SetEase(Ease::Linear);
  // 30 frames of 1/60 s are half of the 1 s move, so x is halfway to 6. Sixtieths do not add up
  // exactly in binary, hence the tolerance.
  Frames(30, 1.0 / 60);
  EXPECT_NEAR(o->transform().localPosition.x, 3, 1e-4);
}

TEST_F(FrameLoopTest, GameTimeHaltsAtTimeScaleZeroBesideAnUnscaledTween) {
  GameObject* game = GameObject::Create("game");
  GameObject* button = GameObject::Create("button");
  Tween::Scale(game->transform(), 2.0f, 0.5f).SetEase(Ease::Linear);
  Tween::Handle press =
      Tween::Scale(button->transform(), Vec3{0.9f, 0.9f, 1}, 0.05f).SetEase(Ease::Linear).SetUnscaledTime();
  Engine::Time::SetTimeScale(0);
  Frames(20);
  EXPECT_EQ(game->transform().localScale, (Vec3{1, 1, 1}));
  EXPECT_EQ(button->transform().localScale, (Vec3{0.9f, 0.9f, 1}));
  EXPECT_FALSE(press.IsActive());
  Engine::Time::SetTimeScale(1);
  // 1.5 is halfway from 1 to 2, so these 15 frames must add up to 0.25 s of the 0.5 s tween. None
  // of the 20 frames run at time scale 0 may count towards it.
  Frames(15);
  EXPECT_NEAR(game->transform().localScale.x, 1.5f, 1e-4);
}

TEST_F(FrameLoopTest, WorldMovesAndRotationsGoThroughTheParent) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().localEulerAngles = {0, 0, 90};
  GameObject* child = GameObject::Create("child", parent);
  Tween::Move(child->transform(), Vec3{10, 4, 0}, 0.5f);
  Tween::Rotate(child->transform(), 135, 0.5f);
  Frames(40);
  Vec3 world = child->transform().position();
  EXPECT_NEAR(world.x, 10, 1e-4);
  EXPECT_NEAR(world.y, 4, 1e-4);
  EXPECT_NEAR(child->transform().rotationZ(), 135, 1e-3);
  // Rotate aims at a world angle: 135 in the world less the parent's 90 leaves 45 locally.
  EXPECT_NEAR(child->transform().localEulerAngles.z, 45, 1e-3);
  // In the parent's turned frame, 4 up in the world is 4 along the parent's x.
  EXPECT_NEAR(child->transform().localPosition.x, 4, 1e-4);
}

TEST_F(FrameLoopTest, ShortcutsOnTransformsEndWhereTheySay) {
  GameObject* o = GameObject::Create("o");
  Engine::Transform& t = o->transform();
  t.localPosition = {1, 2, 0};
  Tween::PunchScale(t, Vec3{0.3f, 0.3f, 0}, 0.4f);
  Tween::ShakeRotation(t, 0.4f, Vec3{0, 0, 20});
  Tween::LocalJump(t, Vec3{5, 2, 0}, 2, 1, 0.5f);
  // The transform's target and the object itself name the same tweens, so both counts find all
  // three.
  EXPECT_EQ(Tween::Count(Tween::TargetOf(t)), 3);
  EXPECT_EQ(Tween::Count(o), 3);
  Frames(40);
  EXPECT_EQ(t.localScale, (Vec3{1, 1, 1}));
  EXPECT_EQ(t.localEulerAngles, (Vec3{0, 0, 0}));
  EXPECT_EQ(t.localPosition, (Vec3{5, 2, 0}));
  EXPECT_EQ(Tween::Count(o), 0);
}

TEST_F(FrameLoopTest, PunchesInARowAreStoppedByKillingTheObjectsTweens) {
  // The usual press effect: stop what runs on the object, reset, then pop.
  GameObject* slot = GameObject::Create("slot");
  auto pop = [&] {
    // The order matters. A tween reads its start value when it starts, so without the reset a pop
    // in mid-flight would take the enlarged scale as its start and swing back to that instead of
    // 1.
    Tween::Kill(slot);
    slot->transform().localScale = {1, 1, 1};
    Tween::Scale(slot->transform(), 1.1f, 0.1f).SetEase(Ease::OutBack).SetLoops(2, Tween::LoopType::Yoyo);
  };
  pop();
  Frames(3);
  pop();
  EXPECT_EQ(Tween::Count(slot), 1);
  Frames(6);  // 0.1 s out
  EXPECT_NEAR(slot->transform().localScale.x, 1.1f, 0.01f);
  // 14 frames since the second pop are past the 0.2 s of its two cycles, and the yoyo has brought
  // the scale back to its start.
  Frames(8);
  EXPECT_EQ(slot->transform().localScale, (Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace TweenTests
