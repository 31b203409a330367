// Tweens found by their target: kill and count, killing from callbacks, and targets that are destroyed.
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Support/EngineFixture.h"
#include "TweenFixture.h"

namespace TweenTests {
namespace {

using Engine::GameObject;
using Engine::Vec3;

// Finds, counts and controls tweens by the object they animate, and checks what becomes of them
// when that object is destroyed. The engine fixture supplies real scene objects, while Step moves
// the manager by hand, so tweens advance without an engine frame in between. The manager is
// emptied before and after each test to keep counts independent. Callbacks that kill tweens in the
// middle of a step get special attention, as does the time between destroying an object and the
// next step.
class TargetTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Tween::Manager::Reset();
  }
  void TearDown() override {
    Tween::Manager::Reset();
    EngineTest::TearDown();
  }
  static void Step(double dt) { Tween::Manager::Step(dt, dt); }
  static Tween::Handle MoveX(GameObject* o, float end, float duration) {
    return Tween::LocalMoveX(o->transform(), end, duration).SetEase(Tween::Ease::Linear);
  }
};

TEST_F(TargetTest, KillByTargetInsideACompletionCallback) {
  GameObject* x = GameObject::Create("x");
  GameObject* y = GameObject::Create("y");
  int aKills = 0, bCompletes = 0, bKills = 0;
  // Declared before a, because a's callback assigns it through a reference.
  Tween::Handle later;
  Tween::Handle a = MoveX(x, 1, 0.5f)
                        .OnComplete([&] {
                          EXPECT_EQ(Tween::Kill(x), 2);  // b, and a itself: alive until its callback returns
                          later = Tween::ScaleX(x->transform(), 2, 0.5f);  // made after the kill: it lives
                        })
                        .OnKill([&] { ++aKills; });
  Tween::Handle b = Tween::ScaleY(x->transform(), 3, 1).OnComplete([&] { ++bCompletes; }).OnKill([&] { ++bKills; });
  Tween::Handle c = MoveX(y, 1, 1);
  EXPECT_EQ(Tween::Count(x), 2);
  Step(0.5);
  EXPECT_FALSE(a.IsActive());
  // Tween a was killed inside its own completion, which would have ended it anyway; OnKill still
  // runs only once.
  EXPECT_EQ(aKills, 1);
  EXPECT_FALSE(b.IsActive());
  EXPECT_EQ(bCompletes, 0);
  EXPECT_EQ(bKills, 1);
  EXPECT_TRUE(later.IsActive());
  // Only the tween made inside the callback is left on x.
  EXPECT_EQ(Tween::Count(x), 1);
  EXPECT_EQ(Tween::Count(y), 1);
  Step(0.5);
  EXPECT_FLOAT_EQ(y->transform().localPosition.x, 1);
  EXPECT_FALSE(c.IsActive());
}

TEST_F(TargetTest, ATweenMayKillItselfOrItsNeighboursFromItsCallbacks) {
  GameObject* o = GameObject::Create("o");
  // The callback captures this handle by reference and uses it later, so it may be declared empty
  // and assigned from the very chain that captures it.
  Tween::Handle self;
  int updates = 0;
  self = MoveX(o, 10, 1).OnUpdate([&] {
    ++updates;
    self.Kill();
  });
  Tween::Handle other = Tween::ScaleX(o->transform(), 2, 1);
  // Calls Kill on every update, so from the second step on it goes to a stale handle, which is
  // simply refused.
  Tween::Handle killer = Tween::ScaleY(o->transform(), 2, 1).OnUpdate([&] { other.Kill(); });
  Step(0.1);
  Step(0.1);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(self.IsActive());
  EXPECT_FALSE(other.IsActive());
  EXPECT_TRUE(killer.IsActive());
  // The first step moved x by a tenth of 10 before the update callback ran; the second step no
  // longer touched it.
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 1);
}

TEST_F(TargetTest, ATweenOnADestroyedTargetDiesQuietly) {
  GameObject* o = GameObject::Create("o");
  int callbacks = 0;
  Tween::Handle h = MoveX(o, 1, 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  Step(0.25);
  Engine::Destroy(o);
  // The count drops as soon as the object is destroyed, before any step has cleared the tweens
  // away.
  EXPECT_EQ(Tween::Count(o), 0);
  Engine::LogCapture log;
  Step(0.25);
  EXPECT_FALSE(h.IsActive());
  // Neither OnComplete nor OnKill runs, as either could reach for the object that is gone. Nothing
  // is logged either, since a target's end is a normal event.
  EXPECT_EQ(callbacks, 0);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(h.Complete());
  EXPECT_EQ(callbacks, 0);
}

TEST_F(TargetTest, DestroyedTargetsAreNotTouchedAfterTheFrameFreesThem) {
  // SetUp only resets, so the manager has to be installed here for Frames to step it.
  Tween::Manager::Install();
  GameObject* o = GameObject::Create("o");
  MoveX(o, 1, 1);
  Tween::Handle path = Tween::Path(o->transform(), {Vec3{1, 1, 0}, Vec3{2, 0, 0}}, 1);
  // Lets both tweens start first, so that they are in mid-flight and writing to the transform when
  // it is destroyed.
  Frames(3);
  Engine::Destroy(o);
  Frames(3);  // the object's memory is gone after the first of these frames; the sanitizer build checks
  EXPECT_FALSE(path.IsActive());
  EXPECT_EQ(Tween::Manager::ActiveCount(), 0);
}

TEST_F(TargetTest, CountPausePlayAndCompleteByTarget) {
  GameObject* o = GameObject::Create("o");
  int completes = 0;
  MoveX(o, 1, 1).OnComplete([&] { ++completes; });
  Tween::ScaleX(o->transform(), 2, 1).SetEase(Tween::Ease::Linear).OnComplete([&] { ++completes; });
  EXPECT_EQ(Tween::Pause(o), 2);
  EXPECT_EQ(Tween::Count(o), 2);
  // With true, paused tweens are left out, which is also how IsTweening looks at them.
  EXPECT_EQ(Tween::Count(o, true), 0);
  EXPECT_FALSE(Tween::IsTweening(o));
  Step(0.5);
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 0);
  EXPECT_EQ(Tween::Play(o), 2);
  // The paused half second did not count: this step is the tweens' first progress and brings them
  // halfway.
  Step(0.5);
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 0.5f);
  // With true, each tween is completed before it is killed: the values jump to their ends and both
  // OnComplete callbacks run.
  EXPECT_EQ(Tween::Kill(o, true), 2);
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 1);
  EXPECT_FLOAT_EQ(o->transform().localScale.x, 2);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(Tween::Count(o), 0);
  EXPECT_EQ(Tween::Kill(Tween::Target()), 0);  // no target names nothing
}

// A component with a getter and a setter, as UI and audio components have them.
struct Dial : Engine::Component {
  float level() const { return level_; }
  void SetLevel(float v) { level_ = v; }
  // Readable without the getter, so the last check can look at the stored value itself.
  float level_ = 0;
};

TEST_F(TargetTest, ToPropertyTargetsTheComponentAndDiesWithIt) {
  GameObject* o = GameObject::Create("o");
  Dial* dial = o->AddComponent<Dial>();
  Tween::Handle h = Tween::ToProperty(*dial, &Dial::level, &Dial::SetLevel, 1.0f, 1).SetEase(Tween::Ease::Linear);
  EXPECT_EQ(Tween::Count(dial), 1);
  EXPECT_EQ(Tween::Count(o), 0);  // the component is the target, not its object
  Step(0.5);
  EXPECT_FLOAT_EQ(dial->level(), 0.5f);
  Engine::Destroy(o);  // takes its components with it
  Step(0.25);
  EXPECT_FALSE(h.IsActive());
  // The step after the destruction wrote nothing more: the value is still the one from 0.5 s.
  EXPECT_FLOAT_EQ(dial->level_, 0.5f);
}

TEST_F(TargetTest, TargetsCompareByAddressOrId) {
  GameObject* o = GameObject::Create("o");
  // A plain object pointer turns into a target holding its address, equal to one made by Pointer.
  EXPECT_TRUE(Tween::Target(o) == Tween::Target::Pointer(o));
  EXPECT_FALSE(Tween::Target::Id(1) == Tween::Target::Id(2));
  float value = 0;
  // An id stands in where there is no object to point at; counting and killing work with it in the
  // same way.
  Tween::FromTo(
      Tween::Target::Id(42), [&](float v) { value = v; }, 0.0f, 1.0f, 1);
  EXPECT_EQ(Tween::Count(Tween::Target::Id(42)), 1);
  EXPECT_EQ(Tween::Kill(Tween::Target::Id(42)), 1);
}

TEST_F(TargetTest, ASequenceGoesOnWhenOneChildsTargetIsDestroyed) {
  GameObject* gone = GameObject::Create("gone");
  GameObject* kept = GameObject::Create("kept");
  // The sequence has a target of its own, apart from those of its children.
  Tween::Sequence s = Tween::NewSequence(kept).Append(MoveX(gone, 1, 1)).Join(MoveX(kept, 1, 1));
  Step(0.25);
  Engine::Destroy(gone);
  Step(0.25);
  // The joined child keeps its pace: 0.25 + 0.25 s is half of its move, although its neighbour
  // lost its target in between.
  EXPECT_FLOAT_EQ(kept->transform().localPosition.x, 0.5f);
  EXPECT_TRUE(s.IsActive());
  // The child moving kept has the same target but is not counted on its own, so the answer is 1
  // and not 2.
  EXPECT_EQ(Tween::Kill(kept), 1);  // the sequence, by its own target
  EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace TweenTests
