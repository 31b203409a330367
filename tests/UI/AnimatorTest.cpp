// The animation state machine: a clip's values and its two events fired once each at their times,
// transitions on booleans and triggers, rebind, speed 0 holding, and game versus unscaled time.
#include "UIFixture.h"

using namespace Engine::UI;

namespace {

// Stores the frame number next to each event name, so a test can check when an event ran as well
// as how often and in what order.
class Listener : public Engine::Component, public AnimationEventReceiver {
 public:
  std::vector<std::pair<std::string, uint64_t>> fired;  // event name, frame
  void Awake() override {
    // Each handler keeps its own std::string copy of the name, while the listener itself is
    // captured as a raw pointer and must still exist when an event fires.
    for (const char* name : {"First", "Second", "Opened"})
      RegisterAnimationEvent(name, [this, n = std::string(name)] { fired.push_back({n, Engine::Time::frameCount()}); });
  }
};

class AnimatorTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UITest::UIFixture::SetUp();
    // The idle clip has no curves, so nothing in it writes to the panel while Idle is the current
    // state.
    auto idle = std::make_shared<AnimationClip>();
    idle->name = "Idle";
    auto open = std::make_shared<AnimationClip>();
    open->name = "Open";
    // x goes 0 → 100 over one second, scale 0.5 → 1; events at 0.25 s and 0.75 s.
    open->Curve("", AnimProperty::AnchoredPositionX, {{0, 0}, {1, 100}})
        .Curve("", AnimProperty::LocalScaleX, {{0, 0.5f}, {1, 1}})
        .Curve("Child", AnimProperty::ColorA, {{0, 0}, {1, 1}})
        .Event(0.25f, "First")
        .Event(0.75f, "Second");
    auto controller = std::make_shared<AnimatorController>();
    // The bool works in both directions, but the trigger only leads into Open. After a poke with
    // "open" still false, the IfNot transition is free to take the machine back to Idle.
    controller->AddBool("open").AddTrigger("poke");
    controller->AddState("Idle", idle);
    controller->AddState("Open", open);
    controller->AddTransition("Idle", "Open", {{"open", AnimatorCondition::Mode::If}});
    controller->AddTransition("Open", "Idle", {{"open", AnimatorCondition::Mode::IfNot}});
    controller->AddTransition(AnimatorController::kAnyState, "Open", {{"poke", AnimatorCondition::Mode::If}});

    Canvas* canvas = MakeCanvas();
    // The starting x of 7 is neither end of the 0 to 100 curve, so a test can tell an untouched or
    // restored position from one the clip wrote.
    rect = MakeRect(canvas->gameObject(), "Panel", {7, 0}, {100, 100});
    // The name has to match the "Child" path of the alpha curve; the curves with an empty path act
    // on the panel itself.
    child = MakeImage(rect->gameObject(), "Child", {0, 0, 10, 10});
    listener = rect->gameObject()->AddComponent<Listener>();
    animator = rect->gameObject()->AddComponent<Animator>();
    animator->controller = controller;
  }
  RectTransform* rect = nullptr;
  Image* child = nullptr;
  Listener* listener = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ClipAnimatesAndFiresEachEventOnceAtItsTime) {
  Frames(2, 0.1);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 7);
  animator->SetBool("open", true);
  // Taken before the first frame in Open, so frame start + k shows the clip at k * 0.1 s.
  uint64_t start = Engine::Time::frameCount();
  Frames(1, 0.1);  // enters Open and plays its first 0.1 s
  EXPECT_EQ(animator->currentStateName(), "Open");
  EXPECT_NEAR(rect->anchoredPosition().x, 10, 1e-3f);
  EXPECT_NEAR(child->color.a, 0.1f, 1e-4f);
  // One frame plus these 14 makes 1.5 s, well past the one-second curves, which also shows that
  // neither event fires again after the end.
  Frames(14, 0.1);  // to 1.5 s: the clip holds its end
  EXPECT_NEAR(rect->anchoredPosition().x, 100, 1e-3f);
  EXPECT_NEAR(rect->transform().localScale.x, 1, 1e-5f);
  ASSERT_EQ(listener->fired.size(), 2u);
  EXPECT_EQ(listener->fired[0].first, "First");
  EXPECT_EQ(listener->fired[0].second, start + 3);  // 0.3 s is the first frame past 0.25 s
  EXPECT_EQ(listener->fired[1].first, "Second");
  EXPECT_EQ(listener->fired[1].second, start + 8);  // 0.8 s
}

TEST_F(AnimatorTest, RebindReturnsToTheDefaultStateAndTheOriginalValues) {
  animator->SetBool("open", true);
  // Five frames bring the clip to 0.5 s with x near 50, past the first event, so Rebind has real
  // changes to undo.
  Frames(5, 0.1);
  ASSERT_EQ(animator->currentStateName(), "Open");
  ASSERT_GT(rect->anchoredPosition().x, 30);
  animator->Rebind();
  // Checked with no frame in between: Rebind itself must restore the state, the parameter and the
  // animated values.
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FALSE(animator->GetBool("open"));
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 7);
  EXPECT_FLOAT_EQ(rect->transform().localScale.x, 1);
  // Opening again replays the events from the start.
  listener->fired.clear();
  animator->SetBool("open", true);
  Frames(10, 0.1);
  EXPECT_EQ(listener->fired.size(), 2u);
}

TEST_F(AnimatorTest, SpeedZeroHoldsTheClipAndFiresNothing) {
  animator->SetBool("open", true);
  // Stops at 0.2 s, just short of the first event at 0.25 s, so the list is still empty when the
  // hold begins.
  Frames(2, 0.1);
  float x = rect->anchoredPosition().x;
  animator->speed = 0;
  Frames(20, 0.1);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, x);
  EXPECT_TRUE(listener->fired.empty());
  animator->speed = 1;
  // Carries on from 0.2 s to 1.2 s and passes both events; the 20 held frames must not count
  // towards clip time.
  Frames(10, 0.1);
  EXPECT_EQ(listener->fired.size(), 2u);
}

TEST_F(AnimatorTest, TriggerIsConsumedAndGameTimeHaltsWhileUnscaledRuns) {
  animator->SetTrigger("poke");
  Frames(1, 0.1);
  EXPECT_EQ(animator->currentStateName(), "Open");
  // GetBool reads the trigger too, and false here means the transition has used it up.
  EXPECT_FALSE(animator->GetBool("poke"));
  animator->SetBool("open", true);  // else Open falls back to Idle
  Engine::Time::SetTimeScale(0);
  float x = rect->anchoredPosition().x;
  Frames(3, 0.1);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, x);
  animator->updateMode = Animator::UpdateMode::UnscaledTime;
  Frames(3, 0.1);
  // Three unscaled frames of 0.1 s at 100 units per second add 30, continuing from the held
  // position.
  EXPECT_NEAR(rect->anchoredPosition().x, x + 30, 1e-3f);
  // The time scale is set through a static call and not on this animator, so it is put back before
  // the test ends.
  Engine::Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAdvanceAndUnknownNamesLogOnce) {
  animator->SetBool("open", true);
  animator->SetEnabled(false);
  Frames(5, 0.1);
  // With the animator enabled, five frames would have moved x to about 50.
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 7);
  Engine::LogCapture capture;
  animator->SetBool("missing", true);
  animator->SetBool("missing", true);
  // The second call with the same unknown name must add no further line.
  EXPECT_EQ(capture.Lines().size(), 1u);
}

}  // namespace
