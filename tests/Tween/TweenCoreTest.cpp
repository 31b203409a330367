// One tween from creation to its end: timing, loops, delay, speed, options, callbacks and controls.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Log.h"
#include "TweenFixture.h"

namespace TweenTests {
namespace {

using Tween::Ease;
using Tween::LoopType;

// A value the tests animate, with a getter and a setter as any caller would write them.
struct Box {
  float x = 0;
  Engine::Vec2 p{};
  Engine::Color c{};
};

// The box is both the target and what the lambdas refer to, so it must outlive the tween. The
// linear ease makes each expected value start + (end − start) × time / duration; a later SetEase
// replaces it.
Tween::Handle Linear(Box& box, float end, float duration) {
  return Tween::To(
             Tween::Target::Pointer(&box), [&box] { return box.x; }, [&box](float v) { box.x = v; }, end, duration)
      .SetEase(Ease::Linear);
}

TEST_F(TweenTest, FirstExampleMovesAValueAndCompletes) {
  Box box;
  int completed = 0;
  Tween::Handle h = Linear(box, 10, 1).OnComplete([&] { ++completed; });
  EXPECT_TRUE(h.IsActive());
  Step(0.25);
  EXPECT_FLOAT_EQ(box.x, 2.5f);
  Frames(3, 0.25);
  EXPECT_FLOAT_EQ(box.x, 10);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(h.IsActive());  // done and gone: the handle is refused from now on
  // A step after the end must not complete the tween again.
  Step(0.25);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsNotWhenItIsMade) {
  Box box;
  Linear(box, 10, 1);
  box.x = 6;  // set after making the tween, before its first step
  // Halfway from 6 to 10 is 8; a start read when the tween was made, 0, would have given 5.
  Step(0.5);
  EXPECT_FLOAT_EQ(box.x, 8);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  Box box;
  Tween::To(
      Tween::Target::Pointer(&box), [&] { return box.x; }, [&](float v) { box.x = v; }, 1.0f, 1);
  // OutQuad at half time is 1 − 0.5 × 0.5 = 0.75, where a linear tween would be at 0.5.
  Step(0.5);
  EXPECT_FLOAT_EQ(box.x, 0.75f);
}

// Sample times are counted from the tween's start and must rise, as the test steps by the
// difference between them; end is the value after all three cycles.
struct LoopCase {
  const char* name;
  LoopType type;
  std::vector<std::pair<double, float>> samples;  // time, expected value
  float end;
};

TEST_F(TweenTest, LoopsOfEachTypeOverThreeCycles) {
  // At 1.25 the second cycle is a quarter done. Restart begins again from 0 and gives 0.25, Yoyo
  // comes back from 1 and gives 0.75, and Incremental builds on the first cycle and gives 1.25.
  // Yoyo ends at 1 because its third cycle runs forward again.
  const LoopCase cases[] = {
      {"Restart", LoopType::Restart, {{0.5, 0.5f}, {1.25, 0.25f}, {2.75, 0.75f}}, 1.0f},
      {"Yoyo", LoopType::Yoyo, {{0.5, 0.5f}, {1.25, 0.75f}, {2.25, 0.25f}}, 1.0f},
      {"Incremental", LoopType::Incremental, {{0.5, 0.5f}, {1.25, 1.25f}, {2.75, 2.75f}}, 3.0f},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round has its own Box, so the manager starts empty and holds nothing that refers to the
    // last one.
    Tween::Manager::Reset();
    Box box;
    int steps = 0, completes = 0;
    Tween::Handle h =
        Linear(box, 1, 1).SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    double now = 0;
    for (auto [time, expected] : c.samples) {
      Step(time - now);
      now = time;
      EXPECT_NEAR(box.x, expected, 1e-5) << "at " << time;
    }
    // Each list ends inside the third cycle, so two are complete and the tween is still running.
    EXPECT_EQ(h.CompletedLoops(), 2);
    EXPECT_EQ(completes, 0);
    // Goes half a second past the end. The surplus must start no fourth cycle, so the step count
    // stays at three.
    Step(3.0 - now + 0.5);
    EXPECT_FLOAT_EQ(box.x, c.end);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
  }
}

TEST_F(TweenTest, OneLongStepCrossesSeveralCyclesAndTellsEachOne) {
  Box box;
  int steps = 0;
  Linear(box, 1, 1).SetLoops(5, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  Step(2.5);  // two cycles done, halfway into the third (forward again)
  EXPECT_EQ(steps, 2);
  // The third cycle runs forward, so half a cycle in is 0.5; the two cycle ends inside the single
  // step were each reported.
  EXPECT_NEAR(box.x, 0.5f, 1e-6);
}

TEST_F(TweenTest, YoyoPlaysTheEaseBackwardsOnTheWayBack) {
  Box box;
  Linear(box, 1, 1).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
  Step(1.25);  // a quarter of the way back: the curve mirrored in time
  // OutQuad at 0.75 is 1 − 0.25 × 0.25 = 0.9375. Easing the way back afresh would give 1 − 0.4375
  // = 0.5625 instead.
  EXPECT_NEAR(box.x, Tween::EaseValue(Ease::OutQuad, 0.75f), 1e-6);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  Box box;
  int completes = 0;
  Tween::Handle h = Linear(box, 1, 1).SetLoops(-1).OnComplete([&] { ++completes; });
  Frames(105, 0.1);
  // 105 steps of 0.1 are ten cycles and a half. The tolerance takes up the rounding of so many
  // tenths.
  EXPECT_NEAR(box.x, 0.5f, 1e-4);
  EXPECT_EQ(h.CompletedLoops(), 10);
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(h.IsPlaying());
  // With loops included an endless tween has no length, and −1 says so.
  EXPECT_EQ(h.Duration(true), -1);
}

TEST_F(TweenTest, DelayHoldsTheStartAndComesBeforeTheFirstCycleOnly) {
  Box box;
  box.x = 4;
  bool started = false;
  Tween::Handle h = Linear(box, 0, 1).SetDelay(0.5f).SetLoops(2).OnStart([&] { started = true; });
  Step(0.25);
  EXPECT_FALSE(started);
  EXPECT_FLOAT_EQ(box.x, 4);
  // Elapsed leaves the delay out and stays at 0 until it is over.
  EXPECT_DOUBLE_EQ(h.Elapsed(), 0);
  Step(0.5);  // 0.25 s into the tween
  EXPECT_TRUE(started);
  // The step crosses the end of the delay and the rest of it counts: 0.25 of the way from 4 to 0
  // is 3.
  EXPECT_FLOAT_EQ(box.x, 3);
  Step(1.0);  // 1.25 s in: second cycle, no second delay
  EXPECT_FLOAT_EQ(box.x, 3);
  Step(0.75);  // 2.0 s in
  EXPECT_FALSE(h.IsActive());
  EXPECT_FLOAT_EQ(box.x, 0);
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistance) {
  Box box;
  box.x = 2;
  Tween::Handle h = Linear(box, 12, 4).SetSpeedBased();  // 10 units at 4 units a second: 2.5 s
  Step(1.25);
  EXPECT_NEAR(box.x, 7, 1e-5);
  // The length depends on the distance, which depends on the start value, so it is asked for after
  // the tween has started.
  EXPECT_DOUBLE_EQ(h.Duration(), 2.5);
  Step(1.25);
  EXPECT_FLOAT_EQ(box.x, 12);
  EXPECT_FALSE(h.IsActive());

  // Vectors measure the straight distance: (3, 4) is 5 units, at 2 a second 2.5 s.
  Tween::Handle v = Tween::To(
                        Tween::Target::Pointer(&box), [&] { return box.p; }, [&](Engine::Vec2 p) { box.p = p; },
                        Engine::Vec2{3, 4}, 2)
                        .SetSpeedBased()
                        .SetEase(Ease::Linear);
  Step(1.0);
  // One second of 2.5 is 0.4 of the way, and both channels share that fraction.
  EXPECT_NEAR(box.p.x, 3 * 0.4f, 1e-5);
  EXPECT_NEAR(box.p.y, 4 * 0.4f, 1e-5);
  EXPECT_DOUBLE_EQ(v.Duration(), 2.5);
}

TEST_F(TweenTest, RelativeEndsAndGivenStarts) {
  Box box;
  box.x = 5;
  Linear(box, 3, 1).SetRelative();
  Step(1);
  // The end is an offset from the start value: 5 + 3 = 8.
  EXPECT_FLOAT_EQ(box.x, 8);

  Linear(box, 4, 1).From(2.0f);
  Step(0.5);
  // Halfway from the given 2 to 4; the 8 the box held before plays no part.
  EXPECT_FLOAT_EQ(box.x, 3);

  // A start of another kind than the value is refused with a hint, and the tween still runs.
  Engine::LogCapture log;
  Linear(box, 0, 1).From(Engine::Vec2{1, 1});
  EXPECT_TRUE(log.ContainsSubstring("From with a value of another kind"));
}

TEST_F(TweenTest, FromToNeedsNoGetterAndSnappingRounds) {
  std::vector<float> seen;
  Tween::FromTo(
      Tween::Target::Id(7), [&](float v) { seen.push_back(v); }, 10.0f, 20.0f, 1)
      .SetEase(Ease::Linear)
      .SetSnapping();
  // The steps reach 0.27, 0.54, 0.81 and 1.08 s. The last is past the end and gives exactly 20
  // rather than 20.8.
  Frames(4, 0.27);
  // Stops the test here if the setter was not called once per step, as the indexing below needs
  // four entries.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], 13);  // 12.7 rounded
  EXPECT_EQ(seen[1], 15);  // 15.4
  EXPECT_EQ(seen[2], 18);  // 18.1
  EXPECT_EQ(seen[3], 20);
}

TEST_F(TweenTest, ColourAndVectorChannelsMoveTogether) {
  Box box;
  box.c = Engine::Color{1, 0, 0, 1};
  Tween::ToField(box, &Box::c, Engine::Color{0, 1, 0, 0}, 2).SetEase(Ease::Linear);
  // A quarter of the 2 s: each channel has gone a quarter of its own way, so red and alpha fall to
  // 0.75, green rises to 0.25, and blue, equal at both ends, stays.
  Step(0.5);
  EXPECT_FLOAT_EQ(box.c.r, 0.75f);
  EXPECT_FLOAT_EQ(box.c.g, 0.25f);
  EXPECT_FLOAT_EQ(box.c.b, 0);
  EXPECT_FLOAT_EQ(box.c.a, 0.75f);
}

TEST_F(TweenTest, GameTimeHaltsAtTimeScaleZeroWhileUnscaledFinishes) {
  Box game, real;
  bool gameStarted = false;
  Linear(game, 1, 0.5f).OnStart([&] { gameStarted = true; });
  Tween::Handle u = Linear(real, 1, 0.5f).SetUnscaledTime();
  // The first argument is game time, the second real time. Ten steps give the unscaled tween 1 s,
  // twice what it needs, and the other one nothing.
  for (int i = 0; i < 10; ++i) Tween::Manager::Step(0.0, 0.1);  // the game's clock stands still
  // A step of no length does not even start the tween, so its start value is not yet fixed.
  EXPECT_FALSE(gameStarted);
  EXPECT_FLOAT_EQ(game.x, 0);
  EXPECT_FLOAT_EQ(real.x, 1);
  EXPECT_FALSE(u.IsActive());
  Tween::Manager::Step(0.25, 0.25);
  EXPECT_FLOAT_EQ(game.x, 0.5f);
}

TEST_F(TweenTest, PausePlayRestartCompleteAndKill) {
  Box box;
  int completes = 0, kills = 0;
  Tween::Handle h = Linear(box, 1, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Step(0.25);
  EXPECT_TRUE(h.Pause());
  Step(0.5);
  EXPECT_FLOAT_EQ(box.x, 0.25f);
  EXPECT_FALSE(h.IsPlaying());
  EXPECT_TRUE(h.Play());
  Step(0.25);
  // Only the steps while playing count, 0.25 + 0.25; the 0.5 s spent paused are not made up
  // afterwards.
  EXPECT_FLOAT_EQ(box.x, 0.5f);
  EXPECT_TRUE(h.Restart());
  // Restart writes the start value itself, without waiting for the next step.
  EXPECT_FLOAT_EQ(box.x, 0);  // back at once
  Step(0.25);
  EXPECT_FLOAT_EQ(box.x, 0.25f);
  EXPECT_TRUE(h.Complete());
  EXPECT_FLOAT_EQ(box.x, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);  // auto-kill after completing
  EXPECT_FALSE(h.IsActive());

  box.x = 0;
  Tween::Handle k = Linear(box, 1, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Step(0.5);
  EXPECT_TRUE(k.Kill());
  EXPECT_FLOAT_EQ(box.x, 0.5f);  // stays where it was
  // A plain kill is no completion: OnKill runs and OnComplete does not.
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 2);
  EXPECT_FALSE(k.Kill());  // once only

  Tween::Handle c = Linear(box, 2, 1).OnComplete([&] { ++completes; });
  Step(0.1);
  EXPECT_TRUE(c.Kill(true));  // complete, then kill
  // Completing first moves the value from a tenth of the way straight to its end.
  EXPECT_FLOAT_EQ(box.x, 2);
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, KeptTweenCanBeRestartedAfterItCompleted) {
  Box box;
  int completes = 0;
  Tween::Handle h = Linear(box, 1, 0.5f).SetAutoKill(false).OnComplete([&] { ++completes; });
  // 0.75 s is past the 0.5 s end, so the tween completes once; without auto-kill its handle stays
  // valid.
  Frames(3, 0.25);
  EXPECT_TRUE(h.IsActive());
  EXPECT_TRUE(h.IsComplete());
  EXPECT_FALSE(h.IsPlaying());
  // A completed tween has nothing left to play; only Restart sets it going again.
  EXPECT_FALSE(h.Play());
  EXPECT_TRUE(h.Restart());
  Step(0.25);
  EXPECT_FLOAT_EQ(box.x, 0.5f);
  Step(0.25);
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, StaleHandlesAreRefusedEvenWhenTheirSlotIsReused) {
  Box a, b;
  Tween::Handle old = Linear(a, 1, 1);
  ASSERT_TRUE(old.Kill());
  Step(0.1);  // the killed record goes back to the pool
  Tween::Handle fresh = Linear(b, 1, 1);
  // A size of 1 shows that the second tween took over the first one's record. The old handle thus
  // points at a slot in use, and only the generation tells the two apart.
  EXPECT_EQ(Tween::Manager::PoolSize(), 1);  // the same slot, a new generation
  EXPECT_FALSE(old.IsActive());
  EXPECT_FALSE(old.Pause());
  EXPECT_FALSE(old.Kill());
  // Options on a stale handle do nothing and can still be chained. If they reached the new tween,
  // the delay would hold b at 0 and the callback would fail the test.
  old.SetDelay(5).OnComplete([] { FAIL() << "a stale handle reached a live tween"; });
  Step(0.5);
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FLOAT_EQ(b.x, 0.5f);
  EXPECT_FALSE(Tween::Handle().IsActive());

  // A reset starts the pool over; handles from before stay refused.
  Tween::Handle kept = Linear(a, 1, 1);
  Tween::Manager::Reset();
  Tween::Handle after = Linear(a, 1, 1);
  // The reset also outdates handles whose tweens were still running, and a new tween does not
  // bring them back to life.
  EXPECT_FALSE(kept.IsActive());
  EXPECT_TRUE(after.IsActive());
}

TEST_F(TweenTest, OptionsThatNeedTheStartAreRefusedOnceStarted) {
  Box box;
  Tween::Handle h = Linear(box, 1, 1);
  Step(0.1);
  Engine::LogCapture log;
  h.SetRelative();
  EXPECT_TRUE(log.ContainsSubstring("SetRelative after the tween started has no effect"));
  Step(0.9);
  EXPECT_FLOAT_EQ(box.x, 1);
}

TEST_F(TweenTest, MisuseIsRefusedWithAHint) {
  // Pairs a piece of the expected log line with the call that should cause it.
  struct Case {
    const char* hint;
    std::function<void(Box&)> misuse;
  };
  const Case cases[] = {
      {"SetLoops takes a count of 1 or more", [](Box& b) { Linear(b, 1, 1).SetLoops(0); }},
      {"a negative duration plays as 0", [](Box& b) { Linear(b, 1, -2); }},
      {"SetSpeedBased works on moves, jumps and paths only",
       [](Box& b) {
         Tween::Shake(
             Tween::Target::Pointer(&b), [&b] { return b.x; }, [&b](float v) { b.x = v; }, 1, 1.0f)
             .SetSpeedBased();
       }},
      {"cannot join a sequence", [](Box& b) { Tween::NewSequence().Append(Linear(b, 1, 2).SetSpeedBased()); }},
      {"set its options before adding it",
       [](Box& b) {
         Tween::Handle child = Linear(b, 1, 1);
         Tween::NewSequence().Append(child);
         child.SetDelay(1);
       }},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so that a hint logged by an earlier one cannot pass for this
    // one.
    Engine::LogCapture log;
    Box box;
    c.misuse(box);
    EXPECT_TRUE(log.ContainsSubstring(c.hint)) << c.hint;
    // Has to come before the box goes out of scope, since tweens left over from the misuse still
    // refer to it.
    Tween::Manager::Reset();
  }
}

TEST_F(TweenTest, CallbackExceptionsAreLoggedAndTheStepGoesOn) {
  Box a, b;
  Linear(a, 1, 0.5f).OnComplete([] { throw std::runtime_error("boom"); });
  Linear(b, 1, 0.5f);
  Engine::LogCapture log;
  // Both tweens end in this step. The first one's exception is caught and logged, so the second
  // still reaches its end.
  Step(0.5);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Tween: a callback threw: boom"));
  EXPECT_FLOAT_EQ(b.x, 1);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
  int calls = 0;
  Tween::DelayedCall(0.5f, [&] { ++calls; });
  Step(0.4);
  EXPECT_EQ(calls, 0);
  Step(0.2);
  EXPECT_EQ(calls, 1);
  // Another 1.5 s, enough for three more calls if the delay repeated.
  Frames(3, 0.5);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillAllAndResetFromInsideACallbackAreSafe) {
  Box a, b, c;
  int kills = 0;
  Linear(a, 1, 0.5f).OnComplete([&] { EXPECT_EQ(Tween::KillAll(), 2); });  // itself and b
  Linear(b, 1, 1).OnKill([&] { ++kills; });
  Step(0.5);
  // KillAll is a normal kill, so b's OnKill runs, even though it was called from another tween's
  // callback.
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(Tween::Manager::ActiveCount(), 0);

  // A scene change started from a tween: every tween goes, without callbacks, once the step is over.
  Linear(a, 2, 0.5f).OnComplete([] { Tween::Manager::Reset(); });
  Tween::Handle other = Linear(c, 1, 1).OnKill([&] { ++kills; });
  Step(0.5);
  EXPECT_FALSE(other.IsActive());
  // Unlike KillAll, Reset runs no OnKill, so the count stays at 1.
  EXPECT_EQ(kills, 1);
  // The reset asked for in the callback has been carried out by the time Step returns, and the
  // pool is empty.
  EXPECT_EQ(Tween::Manager::PoolSize(), 0);
  // The emptied manager takes new tweens at once, with no further setup.
  Linear(c, 5, 1);
  Step(1);
  EXPECT_FLOAT_EQ(c.x, 5);
}

TEST_F(TweenTest, SteppingReusesPooledRecords) {
  Box box;
  Tween::Manager::Reserve(8);
  EXPECT_EQ(Tween::Manager::PoolSize(), 8);
  for (int round = 0; round < 20; ++round) {
    Linear(box, 1, 0.1f);
    // Twice the tween's length, so each round finishes its tween and gives the record back before
    // the next one asks for it.
    Step(0.2);
  }
  // Twenty tweens passed through eight records; had finished ones not been returned, the pool
  // would have had to grow.
  EXPECT_EQ(Tween::Manager::PoolSize(), 8);
  EXPECT_EQ(Tween::Manager::ActiveCount(), 0);
}

}  // namespace
}  // namespace TweenTests
