// The main-thread queue: work from any thread runs on the frame, in order, never inside BeginInvoke.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "Foundation/Dispatcher.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Support/EngineFixture.h"

using Korvel::Dispatcher;

namespace {

// Queues actions on a Dispatcher component and steps frames to see when they run. Make puts the
// component on a new object, and it becomes Dispatcher::Current() at once, without waiting for a
// frame. BeginInvoke only stores the action; a later Frames call runs the stored batch on the
// test's own thread.
class DispatcherTest : public TestSupport::EngineTest {
 protected:
  Dispatcher* Make(const char* name = "Dispatcher") {
    return Engine::GameObject::Create(name)->AddComponent<Dispatcher>();
  }
};

TEST_F(DispatcherTest, ActionsRunOnTheNextFrameInTheOrderQueued) {
  Dispatcher* d = Make();
  ASSERT_EQ(Dispatcher::Current(), d);
  std::vector<int> ran;
  d->BeginInvoke([&] { ran.push_back(1); });
  d->BeginInvoke([&] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty());
  Frames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  Frames(1);
  EXPECT_EQ(ran.size(), 2u) << "each action runs once";
}

TEST_F(DispatcherTest, AnActionQueuedByAnActionRunsInALaterFrame) {
  Dispatcher* d = Make();
  int inner = 0;
  // The inner action joins the queue while the outer one is running, so it belongs to the next
  // batch. An action that queues itself again therefore runs once per frame and cannot hold a
  // frame up forever.
  d->BeginInvoke([&] { d->BeginInvoke([&] { ++inner; }); });
  Frames(1);
  EXPECT_EQ(inner, 0);
  Frames(1);
  EXPECT_EQ(inner, 1);
}

TEST_F(DispatcherTest, WorkFromManyThreadsAllArrives) {
  Dispatcher* d = Make();
  int total = 0;  // touched only by the frame thread, inside the actions
  std::vector<std::thread> producers;
  for (int t = 0; t < 4; ++t)
    producers.emplace_back([d, &total] {
      for (int i = 0; i < 250; ++i) d->BeginInvoke([&total] { ++total; });
    });
  // All producers must finish before the frame runs, so that the one batch holds all 4 × 250 =
  // 1000 actions.
  for (auto& p : producers) p.join();
  Frames(1);
  EXPECT_EQ(total, 1000);
}

TEST_F(DispatcherTest, TheNewestDispatcherWinsAndTheEarlierComponentGoes) {
  Dispatcher* first = Make("first");
  // The reference is taken while the first component is alive, so its end can be checked without
  // touching the raw pointer afterwards.
  Engine::Ref<Dispatcher> firstRef(first);
  Dispatcher* second = Make("second");
  EXPECT_EQ(Dispatcher::Current(), second);
  EXPECT_FALSE(firstRef.alive());
}

TEST_F(DispatcherTest, AThrowingActionDropsTheRestOfItsBatch) {
  Dispatcher* d = Make();
  std::vector<int> ran;
  d->BeginInvoke([&] { ran.push_back(1); });
  d->BeginInvoke([] { throw std::runtime_error("bad action"); });
  d->BeginInvoke([&] { ran.push_back(3); });
  Engine::LogCapture log;
  // The second frame shows that the third action is lost and not just postponed: nothing puts the
  // rest of a failed batch back in the queue.
  Frames(2);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_TRUE(log.ContainsSubstring("bad action")) << "the engine reports the failure";
  d->BeginInvoke([&] { ran.push_back(4); });
  Frames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 4})) << "the queue keeps working";
}

}  // namespace
