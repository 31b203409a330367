/*
 * Drives coroutines hosted on components through simulated frames and checks when their steps run,
 * when they stop and what they log. A routine runs up to its first wait inside StartCoroutine;
 * after that it moves on only when Frames or Runtime::Step advances time. The tests count steps in
 * local variables that the routines reach by reference, so the expected numbers add the step made
 * at the start to those made per frame. Stopping, disabling, deactivating, throwing and destroying
 * the owner are each checked as ways for a sequence to end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

class RoutineTest : public TestSupport::EngineTest {};

struct Host : Component {};

Host* MakeHost(const char* name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCall) {
  Host* host = MakeHost();
  int steps = 0;
  // The lambda is a named local because a coroutine reads its captures through the lambda object,
  // which must still exist when the routine resumes after a frame.
  auto routine = [&]() -> Routine {
    ++steps;
    co_await NextFrame{};
    ++steps;
  };
  host->StartCoroutine(routine());
  EXPECT_EQ(steps, 1);
  Frames(1);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(host->RunningCoroutineCount(), 0);
}

TEST_F(RoutineTest, GameTimeWaitsHaltAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
  Host* host = MakeHost();
  bool gameDone = false, realDone = false;
  auto game = [&]() -> Routine {
    co_await WaitForSeconds{1.0};
    gameDone = true;
  };
  auto real = [&]() -> Routine {
    co_await WaitForSecondsRealtime{1.0};
    realDone = true;
  };
  host->StartCoroutine(game());
  host->StartCoroutine(real());
  // Both waits have begun by now, and the scale drops before any frame runs, so no game time
  // counts towards the first wait during the 120 frames.
  Time::SetTimeScale(0);
  Frames(120);
  EXPECT_TRUE(realDone);
  EXPECT_FALSE(gameDone);
  Time::SetTimeScale(1);
  Frames(61);
  EXPECT_TRUE(gameDone);
}

TEST_F(RoutineTest, DeactivationAndDisableStopSequences) {
  Host* host = MakeHost();
  int ticks = 0;
  auto loop = [&]() -> Routine {
    while (true) {
      ++ticks;
      co_await NextFrame{};
    }
  };
  host->StartCoroutine(loop());
  Frames(3);
  // One tick inside StartCoroutine plus one for each of three frames makes 4.
  EXPECT_EQ(ticks, 4);
  host->gameObject()->SetActive(false);
  Frames(3);
  EXPECT_EQ(ticks, 4);
  host->gameObject()->SetActive(true);
  host->StartCoroutine(loop());
  // The new loop ticked once when it started, giving 5, and is disabled before a frame can resume
  // it.
  host->SetEnabled(false);
  Frames(3);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(host->RunningCoroutineCount(), 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  LogCapture capture;
  Host* host = MakeHost("sleeper");
  host->gameObject()->SetActive(false);
  auto r = []() -> Routine { co_return; };
  // A refused start returns a handle that tests false, besides the log line naming the object.
  EXPECT_FALSE(host->StartCoroutine(r()));
  EXPECT_TRUE(capture.Contains("Coroutine couldn't be started because the game object 'sleeper' is inactive!"));
}

TEST_F(RoutineTest, StopOneAndStopAll) {
  Host* host = MakeHost();
  int a = 0, b = 0;
  // The counter comes in as a parameter instead of a capture, so one lambda can start two
  // independent routines, each with its own reference.
  auto counter = [](int& n) -> Routine {
    while (true) {
      ++n;
      co_await NextFrame{};
    }
  };
  Coroutine ca = host->StartCoroutine(counter(a));
  host->StartCoroutine(counter(b));
  host->StopCoroutine(ca);
  Frames(2);
  // The first routine was stopped before any frame, so it has only its starting step; the second
  // has that step plus two frames.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  host->StopAllCoroutines();
  Frames(2);
  EXPECT_EQ(b, 3);
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndResumesItsParent) {
  Host* host = MakeHost();
  std::vector<int> order;
  auto child = [&]() -> Routine {
    order.push_back(2);
    co_await WaitForSeconds{0.5};
    order.push_back(3);
  };
  auto parent = [&]() -> Routine {
    order.push_back(1);
    // The child starts within the same call, so 2 is recorded before any frame has run. The parent
    // goes on to 4 only after the child's wait ends and the child returns.
    co_await child();
    order.push_back(4);
  };
  host->StartCoroutine(parent());
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  Frames(40);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, AThrowingSequenceIsLoggedAndStopped) {
  LogCapture capture;
  Host* host = MakeHost("fragile");
  auto r = []() -> Routine {
    // Waiting first moves the throw into a frame, so the exception reaches the scheduler and not
    // the caller of StartCoroutine.
    co_await NextFrame{};
    throw std::runtime_error("bad step");
  };
  host->StartCoroutine(r());
  Frames(2);
  EXPECT_TRUE(capture.Contains("Exception in coroutine of 'fragile': bad step"));
  EXPECT_EQ(host->RunningCoroutineCount(), 0);
}

// The bar clock restarts itself from inside its own sequence every bar; under jittered frames each
// resumption must see the exact logical bar time, so bar n starts at n × 9.6 s with no accumulated drift.
TEST_F(RoutineTest, LoopOfWaitsKeepsItsCadenceUnderJitteredFrames) {
  // Each Bar notes three readings, waits one bar and then replaces itself with a new Bar. The
  // notes for bar n are thus taken inside the resumption that ended bar n - 1.
  struct Clock : Component {
    std::vector<double> logical, lateness, frame;
    Coroutine running;
    Routine Bar() {
      logical.push_back(Time::time());
      lateness.push_back(Time::lateness());
      frame.push_back(Time::frameTime());
      co_await WaitForSeconds{9.6};
      // Restart from inside, as a clock that stops and starts itself anew.
      StopCoroutine(running);
      // This still runs after the routine has stopped itself, so StopCoroutine must not free the
      // frame of a routine that is executing. The new Bar takes its readings before the handle is
      // stored.
      running = StartCoroutine(Bar());
    }
  };
  Clock* clock = GameObject::Create("clock")->AddComponent<Clock>();
  clock->running = clock->StartCoroutine(clock->Bar());
  // A fixed seed repeats the same frame lengths on each run. Frames last from 0.5 to 1.5 sixtieths
  // of a second.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> jitter(0.5, 1.5);
  while (Time::frameTime() < 9.6 * 50 + 0.1) Engine::Runtime::Step(jitter(rng) / 60.0);
  // Bars 0 to 50 make 51 starts; the extra 0.1 s in the loop above leaves room for the last one to
  // land.
  ASSERT_GE(clock->logical.size(), 51u);
  for (size_t n = 0; n < clock->logical.size(); ++n) {
    EXPECT_NEAR(clock->logical[n], 9.6 * n, 1e-9) << "bar " << n;
    // Lateness is how far the frame overshot the due time: a frame at 9.61 s resuming a wait due
    // at 9.6 s has lateness 0.01. It can't exceed the longest frame, 0.025 s.
    EXPECT_NEAR(clock->frame[n] - clock->lateness[n], clock->logical[n], 1e-9) << "bar " << n;
    EXPECT_LT(clock->lateness[n], 1.5 / 60.0 + 1e-9);
  }
}

TEST_F(RoutineTest, WaitUntilIsTestedOncePerFrame) {
  Host* host = MakeHost();
  int checks = 0;
  bool flag = false, done = false;
  auto r = [&]() -> Routine {
    co_await WaitUntil{[&] {
      ++checks;
      return flag;
    }};
    done = true;
  };
  host->StartCoroutine(r());
  Frames(3);
  // Three frames give three checks, so the condition is not tested during StartCoroutine itself.
  EXPECT_EQ(checks, 3);
  flag = true;
  Frames(1);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, DestroyingTheOwnerFromInsideItsSequenceIsSafe) {
  Host* host = MakeHost();
  bool after = false;
  auto r = [&]() -> Routine {
    co_await NextFrame{};
    // The routine is on the stack while its owner is destroyed. It runs on to the next co_await
    // and must never be resumed from there.
    Destroy(host->gameObject());
    co_await NextFrame{};
    after = true;
  };
  host->StartCoroutine(r());
  Frames(3);
  EXPECT_FALSE(after);
}

}  // namespace

namespace {

// Owning captures must survive the wait when the condition is built before the co_await (see Routine.h).
TEST_F(RoutineTest, ConditionBuiltBeforeTheAwaitKeepsItsOwningCaptures) {
  Host* host = MakeHost();
  auto counter = std::make_shared<int>(0);
  bool done = false;
  auto r = [&done](std::shared_ptr<int> state) -> Routine {
    WaitUntil ready{[state] { return *state >= 2; }};
    co_await std::move(ready);
    done = true;
  };
  host->StartCoroutine(r(counter));
  Frames(2);
  EXPECT_FALSE(done);
  *counter = 2;
  Frames(1);
  EXPECT_TRUE(done);
  // One owner left means the parameter, the condition and its moved copy have all let go; a leaked
  // copy would show a higher count.
  EXPECT_EQ(counter.use_count(), 1) << "the condition's capture is released exactly once";
}

}  // namespace
