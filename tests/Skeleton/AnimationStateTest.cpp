// Tracks, timing, crossfades and notifications, on the fixture skeleton.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Skeleton/AnimationState.h"
#include "Platform/Skeleton/Skeleton.h"
#include "SkeletonFixture.h"

namespace {

using Skeletal::AnimationState;
using Skeletal::Skeleton;
using Skeletal::TrackEntry;

// Drives an AnimationState against the fixture skeleton and checks the bone, slot and draw order
// values it leaves behind, together with the notifications it sends. Apart from the plain curve
// check, a test builds a fresh Rig, sets or queues entries on numbered tracks and calls Step,
// which advances time, applies the pose and then updates the world transform. The Rig's listener
// files each notice under the number of the step that delivered it, so timing is asserted in steps
// rather than seconds. Angles are compared as offsets from the setup rotation of the "upper" bone.
constexpr float kFrame = 1.0f / 60.0f;
// Keyed rotations are added to this setup angle in degrees, so a key of +30 leaves the bone at
// -60.
constexpr float kUpperSetup = -90;

// One skeleton with its state, and a log of every notification as "kind:animation[:event]".
struct Rig {
  // Must stay declared before the state: members are initialised in declaration order, and the
  // state is built from this skeleton's data.
  Skeleton skeleton{SkeletonTests::Fixture()};
  AnimationState state{&skeleton.data()};
  std::vector<std::string> log;
  // Goes up at the start of each Step, so the first step is 1. A notice delivered outside a Step
  // would carry the number of the last one.
  int frame = 0;
  std::vector<std::pair<int, std::string>> timed;  // (frame, notice)

  // The callbacks are listed by position as start, complete, end and event. They capture this, so
  // a Rig has to stay where it was built and must not be copied or moved.
  Rig() {
    state.AddListener(
        {[this](TrackEntry& e) { Note("start:" + e.animation().name); },
         [this](TrackEntry& e) { Note("complete:" + e.animation().name); },
         [this](TrackEntry& e) { Note("end:" + e.animation().name); },
         [this](TrackEntry& e, const Skeletal::Event& ev) { Note("event:" + e.animation().name + ":" + ev.name); }});
  }
  // The copy into timed has to come first, because the second line moves the text away.
  void Note(std::string text) {
    timed.emplace_back(frame, text);
    log.push_back(std::move(text));
  }
  // The frame number rises before anything runs, so notices delivered during this step are filed
  // under it and not under the previous one.
  void Step(float dt) {
    ++frame;
    state.Update(dt);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
  }
  float Upper() { return skeleton.FindBone("upper")->rotation; }
  // A frame is listed once per matching notice, so two deliveries in one step give {1, 1} and a
  // test can tell them from a single one.
  std::vector<int> FramesOf(const std::string& text) const {
    std::vector<int> out;
    for (const auto& [f, t] : timed)
      if (t == text) out.push_back(f);
    return out;
  }
};

TEST(AnimationStateTest, FirstUse) {
  Rig rig;
  TrackEntry* entry = rig.state.SetAnimation(0, "swing", true);
  ASSERT_NE(entry, nullptr);
  // This single step covers 0 to 0.5 s, so it passes "tick" at 0 and lands on "step" at 0.5. Both
  // are delivered, in time order and after the start notice.
  rig.Step(0.5f);
  EXPECT_NEAR(rig.Upper(), kUpperSetup + 30, 1e-3f);
  EXPECT_EQ(rig.log, (std::vector<std::string>{"start:swing", "event:swing:tick", "event:swing:step"}));
}

TEST(AnimationStateTest, BezierKeyFollowsItsCurve) {
  // The first swing key eases with control points (1/3, 0) and (2/3, 1): x(s) = s, y(s) = 3s² − 2s³.
  struct Case {
    float time, fraction;
  };
  // The key runs from 0 to 0.5 s, so time 0.125 is s = 0.25 and y = 3 · 0.0625 − 2 · 0.015625 =
  // 0.15625 of the 30 degrees.
  for (Case c : {Case{0.125f, 0.15625f}, Case{0.25f, 0.5f}, Case{0.375f, 0.84375f}}) {
    Rig rig;
    rig.state.SetAnimation(0, "swing", false);
    rig.Step(c.time);
    EXPECT_NEAR(rig.Upper(), kUpperSetup + 30 * c.fraction, 1e-3f) << "at " << c.time;
  }
  // The second key is linear: halfway back down at 0.75 s.
  Rig rig;
  rig.state.SetAnimation(0, "swing", false);
  rig.Step(0.75f);
  EXPECT_NEAR(rig.Upper(), kUpperSetup + 15, 1e-3f);
}

TEST(AnimationStateTest, CurveShapes) {
  using Skeletal::Curve;
  EXPECT_FLOAT_EQ(Curve{}.Evaluate(0.3f), 0.3f);
  // A stepped curve holds the old value until the next key is reached, so even 0.99 still gives 0.
  EXPECT_FLOAT_EQ(Curve{Curve::Type::Stepped}.Evaluate(0.99f), 0.0f);
  Curve ease = Curve::Bezier(0.42f, 0, 0.58f, 1);
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);  // symmetric
  EXPECT_LT(ease.Evaluate(0.2f), 0.2f);           // slow start
  EXPECT_GT(ease.Evaluate(0.8f), 0.8f);           // slow end
  // The curve is point-symmetric about (0.5, 0.5), so the values at t and 1 − t add up to 1.
  EXPECT_NEAR(ease.Evaluate(0.2f) + ease.Evaluate(0.8f), 1.0f, 1e-5f);
  // Overshoot: control y past 1.
  EXPECT_GT(Curve::Bezier(0.2f, 1.8f, 0.5f, 1.5f).Evaluate(0.5f), 1.0f);
}

TEST(AnimationStateTest, MixBlendsTwoPosesHalfwayAtHalfTheMix) {
  Rig rig;
  rig.state.SetAnimation(0, "pose", true);
  rig.Step(kFrame);
  ASSERT_NEAR(rig.Upper(), kUpperSetup + 30, 1e-4f);
  ASSERT_NEAR(rig.skeleton.FindBone("lower")->scaleX, 2, 1e-4f);

  TrackEntry* wave = rig.state.SetAnimation(0, "wave", true);
  // The mix is set on the returned entry before the next step, so it governs the whole crossfade.
  // After 0.1 of 0.2 s the weight is 0.5: the rotation is 30 + (90 − 30) · 0.5 = 60 and the scale
  // has gone from 2 to 1.5.
  wave->mixDuration = 0.2f;
  rig.Step(0.1f);
  // Both key the upper rotation: halfway between +30 and +90. Only "pose" keys the lower scale: halfway
  // back to the setup scale.
  EXPECT_NEAR(rig.Upper(), kUpperSetup + 60, 1e-3f);
  EXPECT_NEAR(rig.skeleton.FindBone("lower")->scaleX, 1.5f, 1e-4f);
  EXPECT_NEAR(rig.skeleton.FindBone("lower")->scaleY, 1.5f, 1e-4f);
  // The outgoing entry still contributes to the pose at this point, so its end must not have been
  // announced yet.
  EXPECT_EQ(rig.FramesOf("end:pose"), std::vector<int>{});

  // The mix reaches its full 0.2 s in step 3, where the old entry ends and is unlinked from the
  // new one.
  rig.Step(0.1f);
  EXPECT_NEAR(rig.Upper(), kUpperSetup + 90, 1e-3f);
  EXPECT_NEAR(rig.skeleton.FindBone("lower")->scaleX, 1.0f, 1e-4f);
  EXPECT_EQ(rig.FramesOf("end:pose"), std::vector<int>{3});
  EXPECT_EQ(rig.state.GetCurrent(0)->mixingFrom(), nullptr);
}

TEST(AnimationStateTest, ReplacingWithoutMixPutsWhatOnlyTheOldKeyedBackToSetup) {
  Rig rig;
  rig.state.SetAnimation(0, "pose", true);
  rig.Step(kFrame);
  // No mix is set here, so the switch is immediate. Since "wave" does not key the lower scale, the
  // state itself has to restore the setup value, or the 2 left by "pose" would stay on the bone.
  rig.state.SetAnimation(0, "wave", true);
  rig.Step(kFrame);
  EXPECT_NEAR(rig.skeleton.FindBone("lower")->scaleX, 1.0f, 1e-5f);
  EXPECT_NEAR(rig.Upper(), kUpperSetup + 90, 1e-4f);
  // The replacement's start is announced before the end of the entry it replaces.
  EXPECT_EQ(rig.log, (std::vector<std::string>{"start:pose", "start:wave", "end:pose"}));
}

TEST(AnimationStateTest, HigherTracksOverrideWhereTheyKey) {
  Rig rig;
  rig.state.SetAnimation(0, "swing", true);
  rig.state.SetAnimation(1, "pose", true);
  // Track 1 is applied over track 0 but writes only what its own animation keys, so the lower bone
  // takes its position from "swing" and its scale from "pose".
  rig.Step(0.5f);
  EXPECT_NEAR(rig.Upper(), kUpperSetup + 30, 1e-4f);              // pose's, swing's is 30 too
  EXPECT_NEAR(rig.skeleton.FindBone("lower")->x, 3 + 5, 1e-4f);   // swing's translate shows
  EXPECT_NEAR(rig.skeleton.FindBone("lower")->scaleX, 2, 1e-4f);  // pose's scale
  rig.Step(0.25f);
  EXPECT_NEAR(rig.Upper(), kUpperSetup + 30, 1e-4f);  // swing is at +15 now; track 1 still holds +30
}

// One loop of "swing" lasts 1 s, so it takes 60 / (entryScale · stateScale) frames: 15 with both
// at 2, and 120 at half speed. Without looping, a single notice is expected however long the run
// goes on.
struct CompleteCase {
  const char* label;
  float entryScale, stateScale;
  bool loop;
  int frames;
  std::vector<int> expected;  // frames (60 per second) in which "complete" is delivered
};

class CompleteTest : public ::testing::TestWithParam<CompleteCase> {};

TEST_P(CompleteTest, FiresOncePerLoopAtTheRightFrame) {
  const CompleteCase& c = GetParam();
  Rig rig;
  TrackEntry* e = rig.state.SetAnimation(0, "swing", c.loop);
  e->timeScale = c.entryScale;
  rig.state.timeScale = c.stateScale;
  // 1/60 has no exact binary form, so the summed steps need not hit the loop end exactly. The
  // notice must still arrive in the very frame expected.
  for (int i = 0; i < c.frames; ++i) rig.Step(kFrame);
  EXPECT_EQ(rig.FramesOf("complete:swing"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Speeds, CompleteTest,
                         ::testing::Values(CompleteCase{"entry_x2", 2, 1, true, 95, {30, 60, 90}},
                                           CompleteCase{"state_x2", 1, 2, true, 95, {30, 60, 90}},
                                           CompleteCase{"both_x2", 2, 2, true, 50, {15, 30, 45}},
                                           CompleteCase{"half_speed", 0.5f, 1, true, 250, {120, 240}},
                                           CompleteCase{"once_x2", 2, 1, false, 95, {30}}),
                         [](const auto& info) { return std::string(info.param.label); });

struct EventCase {
  const char* label;
  float dt;
  int frames;
  std::vector<int> stepFrames;  // frames in which "step" (at 0.5 s of each loop) is delivered
};

class EventTest : public ::testing::TestWithParam<EventCase> {};

TEST_P(EventTest, FiresOnceWhenPlaybackPassesIt) {
  const EventCase& c = GetParam();
  Rig rig;
  // A callback on the entry works alongside the state's listeners: this one checks the event's
  // payload while the Rig's listener records the frames.
  rig.state.SetAnimation(0, "swing", true)->onEvent = [&](TrackEntry&, const Skeletal::Event& ev) {
    if (ev.name == "step") {
      EXPECT_EQ(ev.intValue, 7);
    }
  };
  for (int i = 0; i < c.frames; ++i) rig.Step(c.dt);
  EXPECT_EQ(rig.FramesOf("event:swing:step"), c.stepFrames);
}

INSTANTIATE_TEST_SUITE_P(Steps, EventTest,
                         ::testing::Values(EventCase{"jump_over", 0.3f, 3, {2}},      // 0.3, 0.6 (passes 0.5), 0.9
                                           EventCase{"land_on", 0.25f, 3, {2}},       // 0.25, 0.5 (on it), 0.75
                                           EventCase{"next_loop", 0.7f, 3, {1, 3}},   // 0.7, 1.4, 2.1 (passes 1.5)
                                           EventCase{"whole_loop", 1.6f, 1, {1, 1}},  // passes 0.5 and 1.5 in one step
                                           EventCase{"sixty_fps", kFrame, 65, {30}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AnimationStateTest, EventAtZeroFiresAtStartAndEveryLoop) {
  Rig rig;
  rig.state.SetAnimation(0, "swing", true);
  for (int i = 0; i < 5; ++i) rig.Step(0.5f);  // 0.5, 1.0, 1.5, 2.0, 2.5
  // The loop end doubles as time zero of the next loop, so reaching 1.0 in step 2 and 2.0 in step
  // 4 fires "tick" again, in the same steps as the complete notices.
  EXPECT_EQ(rig.FramesOf("event:swing:tick"), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(rig.FramesOf("complete:swing"), (std::vector<int>{2, 4}));
}

TEST(AnimationStateTest, NotificationsComeAfterThePoseIsApplied) {
  Rig rig;
  float seen = 0;
  rig.state.SetAnimation(0, "swing", false)->onComplete = [&](TrackEntry&) { seen = rig.Upper(); };
  // Update and Apply are called separately here to show which of them delivers. Zero works as the
  // "not called" marker because the rotation read later is -90.
  rig.state.Update(1.0f);
  EXPECT_EQ(seen, 0);  // nothing delivered by Update
  rig.state.Apply(rig.skeleton);
  EXPECT_NEAR(seen, kUpperSetup, 1e-4f);  // the pose of the end of swing
}

TEST(AnimationStateTest, ClearTracksKeepsTheLastPoseUntilSetupPose) {
  Rig rig;
  rig.state.SetAnimation(0, "swing", true);
  rig.state.SetAnimation(1, "wave", true);
  rig.Step(0.25f);
  const float posed = rig.Upper();
  ASSERT_NEAR(posed, kUpperSetup + 90, 1e-4f);
  ASSERT_EQ(rig.skeleton.drawOrder().front(), rig.skeleton.data().FindSlot("hand"));

  // The tracks are empty as soon as this returns, but the end notices wait for the next step,
  // hence frame 2 below.
  rig.state.ClearTracks();
  EXPECT_EQ(rig.state.GetCurrent(0), nullptr);
  EXPECT_EQ(rig.state.GetCurrent(1), nullptr);
  rig.Step(0.25f);
  // Exact equality is meant: with no entry left, nothing may write to the bone.
  EXPECT_EQ(rig.Upper(), posed);  // last pose kept
  EXPECT_EQ(rig.FramesOf("end:swing"), std::vector<int>{2});
  EXPECT_EQ(rig.FramesOf("end:wave"), std::vector<int>{2});

  rig.skeleton.SetToSetupPose();
  rig.Step(0.25f);
  EXPECT_EQ(rig.Upper(), kUpperSetup);
  EXPECT_EQ(rig.skeleton.FindBone("lower")->x, 3);
  EXPECT_EQ(rig.skeleton.drawOrder(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(rig.skeleton.FindSlot("hat")->color, Engine::Color::White());
}

TEST(AnimationStateTest, AddAnimationQueuesAfterTheLoopInProgress) {
  Rig rig;
  rig.state.SetAnimation(0, "swing", true);
  rig.Step(0.25f);
  // A delay of 0 means the end of the loop in progress, here swing's 1.0 s, and not an immediate
  // start.
  TrackEntry* wave = rig.state.AddAnimation(0, "wave", true, 0);
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(rig.state.GetCurrent(0)->next(), wave);
  rig.Step(0.5f);  // swing at 0.75
  EXPECT_EQ(rig.state.GetCurrent(0)->animation().name, "swing");
  rig.Step(0.5f);  // swing reaches 1.0 at 0.25 into this step: wave has played 0.25 s
  ASSERT_EQ(rig.state.GetCurrent(0), wave);
  // Time left over after the switch is carried into the new entry: 0.75 + 0.5 − 1.0 = 0.25. Its
  // events within that stretch fire in the same step.
  EXPECT_NEAR(wave->trackTime(), 0.25, 1e-5);
  EXPECT_EQ(rig.FramesOf("start:wave"), std::vector<int>{3});
  EXPECT_EQ(rig.FramesOf("event:wave:clap"), std::vector<int>{3});
  EXPECT_EQ(rig.FramesOf("end:swing"), std::vector<int>{3});  // no mix: swing is done at once
}

TEST(AnimationStateTest, AddAnimationWithDelayOnAnEmptyTrack) {
  Rig rig;
  // With nothing playing, the delay counts from now, so 0.25 + 0.25 starts the entry in the second
  // step. Track 2 may be used although tracks 0 and 1 are empty.
  rig.state.AddAnimation(2, "pose", true, 0.5f);
  rig.Step(0.25f);
  EXPECT_EQ(rig.Upper(), kUpperSetup);
  EXPECT_TRUE(rig.log.empty());
  rig.Step(0.25f);
  EXPECT_NEAR(rig.Upper(), kUpperSetup + 30, 1e-4f);
  EXPECT_EQ(rig.log, std::vector<std::string>{"start:pose"});
}

TEST(AnimationStateTest, EveryEntryEndsExactlyOnce) {
  Rig rig;
  rig.state.SetAnimation(0, "swing", true);
  rig.Step(kFrame);
  rig.state.AddAnimation(0, "wave", false, 0);
  rig.state.AddAnimation(0, "pose", false, 0);
  rig.state.SetAnimation(0, "pose", true);  // drops both queued entries and replaces swing
  rig.state.SetAnimation(0, "wave", true);  // the pose entry never played: ended without a start
  rig.Step(kFrame);
  rig.state.ClearTrack(0);
  rig.Step(kFrame);
  auto count = [&](const std::string& s) { return std::count(rig.log.begin(), rig.log.end(), s); };
  // Two "wave" entries end: the queued one that was dropped and the last one, which was cleared.
  // Two "pose" entries end as well: the queued one and the one replaced before it played. Only the
  // last "wave" lived through a step, so it alone started.
  EXPECT_EQ(count("end:swing"), 1);
  EXPECT_EQ(count("end:wave"), 2);
  EXPECT_EQ(count("end:pose"), 2);
  EXPECT_EQ(count("start:pose"), 0);
  EXPECT_EQ(count("start:wave"), 1);
}

TEST(AnimationStateTest, CallbacksMayChangeTracks) {
  Rig rig;
  // The callback replaces the very entry that is being reported. The new animation becomes current
  // at once, but it is posed in the next step, which also delivers the old entry's end.
  rig.state.SetAnimation(0, "wave", false)->onComplete = [&](TrackEntry&) { rig.state.SetAnimation(0, "pose", true); };
  rig.Step(0.5f);
  EXPECT_EQ(rig.state.GetCurrent(0)->animation().name, "pose");
  rig.Step(kFrame);
  EXPECT_NEAR(rig.Upper(), kUpperSetup + 30, 1e-4f);
  EXPECT_EQ(rig.FramesOf("end:wave"), std::vector<int>{2});
}

TEST(AnimationStateTest, UnknownNamesAnswerNull) {
  Rig rig;
  EXPECT_EQ(rig.state.SetAnimation(0, "fly", true), nullptr);
  EXPECT_EQ(rig.state.AddAnimation(0, "fly", true), nullptr);
  EXPECT_EQ(rig.state.GetCurrent(0), nullptr);
  EXPECT_EQ(rig.state.GetCurrent(-1), nullptr);
  // Clearing a track that was never used does nothing, and the failed calls above leave neither an
  // entry nor a notice behind.
  rig.state.ClearTrack(7);
  rig.Step(kFrame);
  EXPECT_TRUE(rig.log.empty());
}

TEST(AnimationStateTest, SlotKeysAndHandSetColours) {
  Rig rig;
  rig.skeleton.SetSkin("S1");
  rig.skeleton.FindSlot("body")->color = Engine::Color(0, 1, 0, 1);  // no animation keys the body colour
  rig.state.SetAnimation(0, "swing", false);
  rig.Step(0.5f);
  Engine::Color hat = rig.skeleton.FindSlot("hat")->color;
  EXPECT_NEAR(hat.g, 0.5f, 1e-4f);
  // At 0.5 s the hat colour is halfway to its key, so alpha lies midway between 1 and 128/255,
  // about 0.751.
  EXPECT_NEAR(hat.a, (1 + 128 / 255.0f) / 2, 1e-4f);
  EXPECT_EQ(rig.skeleton.FindSlot("body")->color, Engine::Color(0, 1, 0, 1));
  rig.state.SetAnimation(0, "wave", false);
  rig.Step(kFrame);
  EXPECT_EQ(rig.skeleton.FindSlot("hand")->attachmentName, rig.skeleton.data().AttachmentNameId("glove"));
  // The key stores a name id, and the attachment is looked up from it, so both are checked: a name
  // alone would draw nothing.
  EXPECT_NE(rig.skeleton.FindSlot("hand")->attachment, nullptr);
}

}  // namespace
