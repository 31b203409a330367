// The two controllers (UI and world): deferral, the same-name rule, loop counts, fades, skins, logs.
#include <gtest/gtest.h>

#include <cmath>

#include "AnimationFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"

namespace AnimationTests {
namespace {

using Engine::LogCapture;
using Korvel::SpineAnimation::SpineControllerBase;

enum class Which { UI, World };

// Every shared operation is run against both controllers: they differ only in the skeleton they drive.
class WrapperTest : public ControllerTest, public ::testing::WithParamInterface<Which> {
 protected:
  // The controller under test, seen through the shared base. The cast on one branch gives both
  // branches a common type; the two concrete classes do not convert to each other.
  SpineControllerBase& C() {
    return GetParam() == Which::UI ? static_cast<SpineControllerBase&>(*uiController) : *worldController;
  }
  Skeletal::SkeletonPlayer& P() {
    return GetParam() == Which::UI ? static_cast<Skeletal::SkeletonPlayer&>(*ui) : *world;
  }
  // Valid only while something plays on track 0, because the entry is used without a null check.
  double TrackTime() { return P().state()->GetCurrent(0)->trackTime(); }
};

TEST_P(WrapperTest, StartStepFindsTheSkeletonOnItsObject) {
  EXPECT_TRUE(C().HaveSkeleton());
  EXPECT_TRUE(C().IsSameSkeletonDataAsset(Character()));
  if (GetParam() == Which::World) {
    EXPECT_EQ(worldController->meshSkeleton(), world->meshRenderer());
  }
}

// The controller remembers the last requested name and ignores a request for the same one. The
// start callback and the track time together show whether an animation was really started again.
TEST_P(WrapperTest, SameNameIsIgnoredUntilResetAnimationState) {
  int starts = 0;
  auto start = [&] { ++starts; };
  C().SetAnimation("idle", true, 1, {}, start);
  EXPECT_EQ(C().currentAnimationState(), "idle");
  Frames(30);
  ASSERT_EQ(Track0(P()), "idle");
  EXPECT_EQ(starts, 1);

  // After 30 frames the track stands at about half a second. An ignored request lets it run on by
  // one frame, while a restart would put it back near zero.
  const double before = TrackTime();
  C().SetAnimation("idle", true, 1, {}, start);
  Frames(1);
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(TrackTime(), before + kFrame, 1e-6) << "the second request must not restart it";

  // Forgetting the name is enough to let the same request through: the start count goes to 2 and
  // the track time is one frame again.
  C().ResetAnimationState();
  EXPECT_EQ(C().currentAnimationState(), "");
  C().SetAnimation("idle", true, 1, {}, start);
  Frames(1);
  EXPECT_EQ(starts, 2);
  EXPECT_NEAR(TrackTime(), kFrame, 1e-6);
}

TEST_P(WrapperTest, LoopSameRestartsTheCurrentAnimation) {
  int starts = 0;
  C().SetAnimationLoopSame("animation", true, 1, {}, [&] { ++starts; });
  Frames(20);
  EXPECT_NEAR(TrackTime(), 20 * kFrame, 1e-6);
  // Unlike SetAnimation, this call does not compare names. The time falls from 20 frames to one,
  // and the start callback runs a second time.
  C().SetAnimationLoopSame("animation", true, 1, {}, [&] { ++starts; });
  Frames(1);
  EXPECT_EQ(Track0(P()), "animation");
  EXPECT_NEAR(TrackTime(), kFrame, 1e-6);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(C().currentAnimationState(), "animation");
}

TEST_P(WrapperTest, TimeScaleAndMixDurationReachTheEntry) {
  C().SetAnimationWithMixDuration("animation", true, 2, 0.3f);
  const Skeletal::TrackEntry* e = P().state()->GetCurrent(0);
  ASSERT_NE(e, nullptr);
  EXPECT_FLOAT_EQ(e->timeScale, 2);
  EXPECT_FLOAT_EQ(e->mixDuration, 0.3f);
  EXPECT_FLOAT_EQ(C().TimeScaleCurrentAnim(), 2);
  // The first argument is the track and the second the new scale. The entry that is already
  // playing changes, without a new request.
  C().SetTimeScaleCurrentAnim(0, 0.5f);
  EXPECT_FLOAT_EQ(C().TimeScaleCurrentAnim(), 0.5f);
  C().SetTimeScaleMain(3);
  EXPECT_FLOAT_EQ(C().TimeScaleMain(), 3);
}

TEST_P(WrapperTest, LoopCountCallsBackFromTheThirdCompletionOn) {
  int starts = 0, calls = 0;
  C().SetAnimationWithLoopCount(
      "animation", 3, 1, [&] { ++calls; }, [&] { ++starts; });
  // Rounded and not cut off, because 0.5 divided by the floating-point frame time could land just
  // below 30 and a plain cast would then give 29.
  const int framesPerLoop = static_cast<int>(std::lround(0.5 / kFrame));
  for (int frame = 1; frame <= 6 * framesPerLoop; ++frame) {
    Frames(1);
    // Integer division gives the completed loops. At frame 89 it is 2 and no call is expected, at
    // frame 90 it is 3 and one call is due, and at frame 180 it is 6 with four calls.
    const int completions = frame / framesPerLoop;
    ASSERT_EQ(calls, std::max(0, completions - 2)) << "after frame " << frame;
  }
  EXPECT_EQ(starts, 1);
}

TEST_P(WrapperTest, AddAnimationQueuesOnItsTrackAndClearTrackAddEmptiesIt) {
  C().SetAnimation("idle", true);
  C().AddAnimation(Character()->FindAnimation("animation2"), true, 2);
  ASSERT_NE(P().state()->GetCurrent(2), nullptr);
  EXPECT_EQ(P().state()->GetCurrent(2)->animation().name, "animation2");
  EXPECT_EQ(C().currentAnimationState(), "idle") << "queued animations are not remembered";
  // Track 2 is emptied while track 0 goes on with idle, so added animations can be removed without
  // touching the main one.
  C().ClearTrackAdd();
  EXPECT_EQ(P().state()->GetCurrent(2), nullptr);
  EXPECT_EQ(Track0(P()), "idle");
}

TEST_P(WrapperTest, ClearTrackForgetsTheNameAndReturnsToSetupPose) {
  C().SetAnimation("animation", true);
  Frames(15);
  // Checks first that the arm has really moved, otherwise the final 0 would prove nothing about
  // the return to the setup pose.
  ASSERT_GT(P().skeleton()->FindBone("arm")->rotation, 10);
  C().ClearTrack();
  EXPECT_EQ(C().currentAnimationState(), "");
  EXPECT_EQ(Track0(P()), "");
  Frames(2);
  EXPECT_FLOAT_EQ(P().skeleton()->FindBone("arm")->rotation, 0);
}

// One way of making a controller inactive. Its name becomes part of the test name, so it must hold
// only characters that GoogleTest accepts there.
struct DropCase {
  const char* name;
  bool deactivateObject;  // else: disable the controller
};

// A separate fixture, because its parameter is a pair of controller kind and drop case, while
// WrapperTest takes the controller kind alone.
class DroppedRequestTest : public ControllerTest, public ::testing::WithParamInterface<std::tuple<Which, DropCase>> {};

TEST_P(DroppedRequestTest, RequestOnAnInactiveControllerIsDroppedAndTheNameKept) {
  const auto [which, drop] = GetParam();
  SpineControllerBase& c = which == Which::UI ? static_cast<SpineControllerBase&>(*uiController) : *worldController;
  Skeletal::SkeletonPlayer& p = which == Which::UI ? static_cast<Skeletal::SkeletonPlayer&>(*ui) : *world;
  // Idle and skin S0 are the known state. Each request below asks for something else, so one that
  // got through would be visible.
  c.SetAnimation("idle", true);
  Frames(1);
  if (drop.deactivateObject) {
    c.gameObject()->SetActive(false);
  } else {
    c.SetEnabled(false);
  }
  LogCapture log;
  c.SetAnimation("animation", true);
  c.SetAnimationLoopSame("animation", true);
  c.SetAnimationWithMixDuration("animation2", true);
  c.SetAnimationWithLoopCount("animation2", 2);
  c.SetSkin({"S1"});
  EXPECT_EQ(c.currentAnimationState(), "idle");
  EXPECT_EQ(c.RunningCoroutineCount(), 0);
  // Both ways of switching off are undone, whichever was used. A request that had only been
  // postponed would then show up within the next three frames.
  c.gameObject()->SetActive(true);
  c.SetEnabled(true);
  Frames(3);
  EXPECT_EQ(Track0(p), "idle");
  EXPECT_EQ(p.skeleton()->skin()->name(), "S0");
  // Dropping is silent. The front line is read only when the check fails, and then the log has at
  // least one line.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_P(WrapperTest, DisablingCancelsWhatWaitsForTheSkeleton) {
  // A controller whose skeleton is not there yet: its requests wait.
  auto* o = Engine::GameObject::Create("late");
  SpineControllerBase* c =
      GetParam() == Which::UI
          ? static_cast<SpineControllerBase*>(o->AddComponent<Korvel::SpineAnimation::SpineUIAnimationController>())
          : o->AddComponent<Korvel::SpineAnimation::SpineAnimationController>();
  {
    LogCapture quiet;  // its start step reports the missing skeleton
    Frames(1);
  }
  c->SetAnimation("animation", true);
  Frames(3);
  // Three frames later the request is still pending: it neither gives up nor runs by itself.
  EXPECT_EQ(c->RunningCoroutineCount(), 1);
  c->SetEnabled(false);
  EXPECT_EQ(c->RunningCoroutineCount(), 0);
}

TEST_P(WrapperTest, FadeToTheCurrentAlphaEndsWithoutCallback) {
  C().SetOpacity(0.4f);
  int calls = 0;
  // The target equals the current alpha, so there is nothing to fade. The callback reports a fade
  // that arrived, and here it is not called at all.
  C().SetFadeOpacity(0.4f, 2, [&] { ++calls; });
  Frames(3);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(C().RunningCoroutineCount(), 0);
  EXPECT_FLOAT_EQ(C().Opacity(), 0.4f);
}

TEST_P(WrapperTest, FadeCallsBackOnceInTheFrameItComesWithinReach) {
  C().SetOpacity(0);
  // alpha after n steps is 1 - (1 - speed·dt)^n; it is within 0.05 of 1 from this step on.
  const int arrival = static_cast<int>(std::ceil(std::log(0.05) / std::log(1 - 2 * kFrame)));
  int calls = 0, stepsAtCall = -1, step = 1;  // the first step runs inside the call
  C().SetFadeOpacity(1, 2, [&] {
    ++calls;
    stepsAtCall = step;
  });
  while (step < arrival + 10) {
    // The counter moves before the frame runs, so a callback inside that frame reads the number of
    // the step in progress. Counting afterwards would report one step too few.
    ++step;  // the step this frame takes
    Frames(1);
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(stepsAtCall, arrival);
  EXPECT_FLOAT_EQ(C().Opacity(), 1);
  EXPECT_EQ(C().RunningCoroutineCount(), 0);
}

TEST_P(WrapperTest, MixedSkinLogsTheMissingNameOnceAndLaterSkinsWin) {
  LogCapture log;
  C().SetSkin({"S0", "missing", "S2"});
  EXPECT_EQ(log.Count("Name skin missing is null"), 1);
  // The missing name is the only thing logged; the skins before and after it are still mixed in.
  EXPECT_EQ(log.Lines().size(), 1u);
  const Skeletal::Skeleton& s = *P().skeleton();
  EXPECT_EQ(s.skin()->name(), "S0");
  EXPECT_EQ(RegionOf(s, "hat"), "hat-c");  // both define hat/hat: S2 wins
  EXPECT_EQ(RegionOf(s, "arm"), "arm-a");  // only S0 defines arm/arm
  // The glove is part of the mixed skin although it is not drawn. Attachments are kept by slot and
  // name, so it sits beside "arm" in the same slot.
  EXPECT_NE(s.skin()->GetAttachment(s.data().FindSlot("arm"), s.data().AttachmentNameId("glove")), nullptr);
  EXPECT_EQ(RegionOf(s, "body"), "body");  // from "default"
}

TEST_P(WrapperTest, NewDataShowsItsSkinAndReportsAMissingOne) {
  auto other = FreshCharacter();
  // Uses a second data object with equal content, so the check below can only pass if the swap
  // took place.
  C().ChangeSkeletonDataAsset(other, {"S1"});
  EXPECT_TRUE(C().IsSameSkeletonDataAsset(other));
  EXPECT_EQ(P().skeleton()->skin()->name(), "S1");
  EXPECT_EQ(RegionOf(*P().skeleton(), "hat"), "hat-b");

  LogCapture log;
  C().ChangeSkeletonDataAsset(Character(), {"nope", "S3"});
  // Once when the data is swapped, once more when the skins are mixed.
  EXPECT_EQ(log.Count("Name skin nope is null"), 2);
  // The missing first skin does not stop the rest of the list: S3 is still applied and shows its
  // hat.
  EXPECT_EQ(RegionOf(*P().skeleton(), "hat"), "hat-d");
}

TEST_P(WrapperTest, MissingAnimationsLogExceptThroughSetAnimation) {
  LogCapture log;
  // SetAnimation says nothing about an unknown name, while the other ways to start an animation
  // and the duration query log an error. The log is checked before those calls for that reason.
  C().SetAnimation("nope", true);
  EXPECT_TRUE(log.Lines().empty());
  C().SetAnimationWithMixDuration("nope2", true);
  C().SetAnimationLoopSame("nope3", true);
  C().SetAnimationWithLoopCount("nope4", 2);
  EXPECT_EQ(C().GetTimeDurationOfAnimation("nope5"), 0);
  for (const char* n : {"nope2 is null", "nope3 is null", "nope4 is null", "nope5 is null"})
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, n)) << n;
  // None of the failed requests left an entry on the track.
  EXPECT_EQ(Track0(P()), "");
  EXPECT_FLOAT_EQ(C().GetTimeDurationOfAnimation("animation"), 0.5f);
  EXPECT_TRUE(C().HasAnimation("animation2"));
  EXPECT_FALSE(C().HasAnimation("nope"));
}

TEST_P(WrapperTest, SlotColoursAndScale) {
  LogCapture log;
  // The unknown slot stands in the middle, so the arm being red shows that the loop goes on past
  // it.
  C().SetColorSkeletonSlot({"hat", "cape", "arm"}, {1, 0, 0, 1});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Slot cape was not found"));
  EXPECT_EQ(P().skeleton()->FindSlot("hat")->color, Engine::Color(1, 0, 0, 1));
  EXPECT_EQ(P().skeleton()->FindSlot("arm")->color, Engine::Color(1, 0, 0, 1));
  C().SetScaleSkeleton({2, 3});
  // Changes y alone: from (2, 3) the scale becomes (2, -1).
  C().SetScaleSkeletonY(-1);
  EXPECT_FLOAT_EQ(C().ScaleSkeletonX(), 2);
  EXPECT_FLOAT_EQ(C().ScaleSkeletonY(), -1);
}

TEST_P(WrapperTest, WithoutSkeletonQueriesAnswerZero) {
  if (GetParam() == Which::UI) {
    // Only the skeleton component is destroyed. The controller and its object live on, and the
    // queries below must cope with a skeleton that has gone.
    Engine::Destroy(ui);
  } else {
    Engine::Destroy(world);
  }
  EXPECT_FALSE(C().HaveSkeleton());
  EXPECT_EQ(C().Opacity(), 0);
  EXPECT_EQ(C().TimeScaleMain(), 0);
  EXPECT_EQ(C().TimeScaleCurrentAnim(), 0);
  EXPECT_EQ(C().ScaleSkeletonX(), 0);
  EXPECT_EQ(C().GetTimeDurationOfAnimation("animation"), 0);
  EXPECT_FALSE(C().HasAnimation("animation"));
}

TEST_P(WrapperTest, UserEventsReachTheSubscribedHandler) {
  std::vector<std::string> events;
  // The handler is set before the animation starts, so the event of the first loop is seen too.
  C().SetAnimationStateEvent([&](Skeletal::TrackEntry&, const Skeletal::Event& e) { events.push_back(e.name); });
  C().SetAnimation("animation2", true);
  Frames(30);  // two loops of 0.25 s
  // The event sits at 0.1 s in a loop of 0.25 s, so it fires at about 0.1 s and 0.35 s, both
  // within the half second that was run.
  EXPECT_EQ(events, (std::vector<std::string>{"stomp", "stomp"}));
}

// Runs every WrapperTest once for each controller. The lambda puts UI or World in the test name in
// place of an index.
INSTANTIATE_TEST_SUITE_P(Controllers, WrapperTest, ::testing::Values(Which::UI, Which::World),
                         [](const auto& info) { return info.param == Which::UI ? "UI" : "World"; });

// Two controllers times two ways of switching off give four runs, named for example
// UIInactiveObject or WorldDisabledController.
INSTANTIATE_TEST_SUITE_P(Controllers, DroppedRequestTest,
                         ::testing::Combine(::testing::Values(Which::UI, Which::World),
                                            ::testing::Values(DropCase{"InactiveObject", true},
                                                              DropCase{"DisabledController", false})),
                         [](const auto& info) {
                           // The cast to std::string is needed for the plus, since two C strings
                           // cannot be joined that way.
                           return std::string(std::get<0>(info.param) == Which::UI ? "UI" : "World") +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace AnimationTests
