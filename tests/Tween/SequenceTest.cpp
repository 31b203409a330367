// Sequences: placement on the timeline (append, join, insert, intervals, callbacks), loops and eases
// of the whole, and control through the sequence only.
#include <vector>

#include "Platform/Engine/Log.h"
#include "TweenFixture.h"

namespace TweenTests {
namespace {

using Tween::Ease;
using Tween::LoopType;

// Checks how a sequence places tweens and callbacks on one timeline and plays them as a whole.
// Point holds the animated floats, Move makes a linear tween on one of them, and Build puts
// several into a two-second timeline that many of the tests share. The tests step by chosen
// amounts and compare each float with the value its place on the timeline gives, then cover loops,
// easing, delays, callback order and control through the sequence.
struct Point {
  float x = 0, y = 0, z = 0;
};

// The lambdas keep a reference, so the float must outlive the tween. The getter lets a later move
// of the same float begin where the earlier one ended, and the linear ease lets expected values be
// read straight off the time.
Tween::Handle Move(float& value, float end, float duration) {
  return Tween::To(
             Tween::Target::Pointer(&value), [&value] { return value; }, [&value](float v) { value = v; }, end,
             duration)
      .SetEase(Ease::Linear);
}

class SequenceTest : public TweenTest {
 protected:
  // x: 0→1 in [0, 1] then on to 3 in [1, 2]; y: 0→1 in [0, 0.5] (joined); z: 0→1 in [0.5, 1.5] (inserted);
  // a callback at 1.
  Tween::Sequence Build() {
    // Append moves the end of the timeline on, Join shares the start of the tween appended before
    // it, and Insert takes an absolute time. The callback lands at 1 because only the first move
    // of x has been appended by then.
    return Tween::NewSequence()
        .Append(Move(p.x, 1, 1))
        .Join(Move(p.y, 1, 0.5f))
        .AppendCallback([this] { calls.push_back(p.x); })
        .Append(Move(p.x, 3, 1))
        .Insert(0.5f, Move(p.z, 1, 1));
  }
  Point p;
  std::vector<float> calls;  // x as each callback saw it
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnOneTimeline) {
  int completes = 0;
  Tween::Sequence s = Build();
  s.OnComplete([&] { ++completes; });
  // The second move of x ends last, at 2; the inserted z ends at 1.5 and adds nothing.
  EXPECT_DOUBLE_EQ(s.Duration(), 2.0);
  Step(0.25);
  EXPECT_FLOAT_EQ(p.x, 0.25f);
  EXPECT_FLOAT_EQ(p.y, 0.5f);
  EXPECT_FLOAT_EQ(p.z, 0);  // not reached yet
  Step(0.5);
  EXPECT_FLOAT_EQ(p.x, 0.75f);
  EXPECT_FLOAT_EQ(p.y, 1);
  EXPECT_FLOAT_EQ(p.z, 0.25f);
  Step(0.75);  // 1.5: the second move of x started from where the first ended
  EXPECT_FLOAT_EQ(p.x, 2);
  EXPECT_FLOAT_EQ(p.z, 1);
  // The step from 0.75 to 1.5 jumps over the callback at 1, yet it saw x as exactly 1: children
  // are brought to the callback's time before it runs.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0], 1);
  Step(0.5);
  EXPECT_FLOAT_EQ(p.x, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
  Tween::Sequence s = Build();
  s.SetLoops(2);
  Step(2.25);  // one long frame: through the whole first cycle into the second
  EXPECT_FLOAT_EQ(p.x, 0.25f);
  EXPECT_FLOAT_EQ(p.y, 0.5f);
  EXPECT_FLOAT_EQ(p.z, 0);  // rewound to its start
  // 3.25 s in all is 1.25 into the second cycle: x is a quarter of the way from 1 to 3, and the
  // callback at 1 has been passed a second time.
  Step(1.0);
  EXPECT_FLOAT_EQ(p.x, 1.5f);
  EXPECT_EQ(calls.size(), 2u);
  Step(1.0);
  EXPECT_FLOAT_EQ(p.x, 3);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwardsWithoutCallbacks) {
  Tween::Sequence s = Build();
  s.SetLoops(2, LoopType::Yoyo);
  Step(2.0);
  Step(0.5);  // back at 1.5 on the timeline
  EXPECT_FLOAT_EQ(p.x, 2);
  EXPECT_FLOAT_EQ(p.z, 1);
  Step(1.25);  // back at 0.25
  EXPECT_FLOAT_EQ(p.x, 0.25f);
  EXPECT_FLOAT_EQ(p.y, 0.5f);
  EXPECT_FLOAT_EQ(p.z, 0);
  // The way back crossed 1 again without calling, so only the forward pass counts.
  EXPECT_EQ(calls.size(), 1u);
  Step(0.25);
  EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EaseReshapesTheWholeTimeline) {
  float v = 0;
  Tween::NewSequence().Append(Move(v, 1, 1)).SetEase(Ease::InQuad);
  // InQuad turns half the time into 0.5 × 0.5 = 0.25 of the timeline, and the linear child shows
  // that position unchanged.
  Step(0.5);
  EXPECT_FLOAT_EQ(v, 0.25f);
}

TEST_F(SequenceTest, IntervalsAndChildDelaysTakeTime) {
  float a = 0, b = 0;
  Tween::Sequence s =
      Tween::NewSequence().AppendInterval(0.5f).Append(Move(a, 1, 1).SetDelay(0.5f)).Append(Move(b, 1, 1));
  // 0.5 for the interval, 0.5 + 1 for the delayed child and 1 for the last. The child's delay thus
  // takes up timeline, and a starts moving only at 1.0.
  EXPECT_DOUBLE_EQ(s.Duration(), 3.0);
  Step(0.9);
  EXPECT_FLOAT_EQ(a, 0);
  Step(0.6);  // 1.5: a halfway
  EXPECT_FLOAT_EQ(a, 0.5f);
  Step(1.0);  // 2.5: b halfway
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(SequenceTest, ChildCallbacksRunAsTheTimelinePassesThem) {
  float a = 0, b = 0;
  std::vector<std::string> order;
  Tween::NewSequence()
      .Append(
          Move(a, 1, 0.5f).OnStart([&] { order.push_back("a start"); }).OnComplete([&] { order.push_back("a done"); }))
      .Append(Move(b, 1, 0.5f).OnStart([&] { order.push_back("b start"); }))
      .OnComplete([&] { order.push_back("sequence done"); });
  // The third frame runs from 0.4 to 0.6 and crosses 0.5, so "a done" and "b start" fall in one
  // step and must still come in timeline order.
  Frames(6, 0.2);
  EXPECT_EQ(order, (std::vector<std::string>{"a start", "a done", "b start", "sequence done"}));
}

TEST_F(SequenceTest, OnlyTheSequenceIsControlled) {
  float v = 0;
  Tween::Handle child = Move(v, 1, 1);
  Tween::Sequence s = Tween::NewSequence().Append(child);
  Engine::LogCapture log;
  // Once appended, the child refuses its own handle's control and keeps playing, as the next step
  // shows.
  EXPECT_FALSE(child.Kill());
  EXPECT_TRUE(log.ContainsSubstring("control the sequence instead"));
  Step(0.5);
  EXPECT_FLOAT_EQ(v, 0.5f);
  EXPECT_TRUE(s.Pause());
  Step(0.25);
  EXPECT_FLOAT_EQ(v, 0.5f);
  EXPECT_TRUE(s.Kill());
  // Killing the sequence takes its children with it, so the child's handle goes stale too.
  EXPECT_FALSE(child.IsActive());
  EXPECT_FALSE(s.IsActive());
  Step(0.5);
  EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(SequenceTest, BuildingIsRefusedOnceStartedAndForUsedTweens) {
  float a = 0, b = 0;
  Tween::Handle running = Move(a, 1, 1);
  Tween::Sequence s = Tween::NewSequence().Append(Move(b, 1, 1));
  // One step is enough to start both, after which the sequence is closed to changes and the loose
  // tween is no longer fresh.
  Step(0.1);
  Engine::LogCapture log;
  s.Append(Move(b, 2, 1));
  EXPECT_TRUE(log.ContainsSubstring("cannot change once it has started"));
  Tween::NewSequence().Append(running);
  EXPECT_TRUE(log.ContainsSubstring("only fresh tweens"));
  EXPECT_DOUBLE_EQ(s.Duration(), 1.0);
  // A refused tween is left as it was and plays on by itself.
  EXPECT_TRUE(running.IsPlaying());
}

TEST_F(SequenceTest, RestartRewindsTheChildren) {
  Tween::Sequence s = Build();
  // Keeps the sequence after its end, so that IsComplete can still be asked on the last line.
  s.SetAutoKill(false);
  Step(1.5);
  ASSERT_TRUE(s.Restart());
  Step(0.25);
  EXPECT_FLOAT_EQ(p.x, 0.25f);
  EXPECT_FLOAT_EQ(p.z, 0);
  Step(1.75);
  EXPECT_FLOAT_EQ(p.x, 3);
  // One call came before the restart at 1.5 and one in the replay, so a restart makes callbacks
  // due again.
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_TRUE(s.IsComplete());
}

}  // namespace
}  // namespace TweenTests
