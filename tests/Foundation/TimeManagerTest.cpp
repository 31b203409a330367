// The clock's speed: pause, slow motion and its recovery on real time, the physics step.
#include <gtest/gtest.h>

#include "Foundation/EventDispatcher.h"
#include "Foundation/TimeManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Support/EngineFixture.h"

using Korvel::EventDispatcher;
using Korvel::EventID;

namespace {

// Drives the time manager through bus events and direct calls, then reads the result from the
// engine clock. The pause flag and the listeners are static and outlive a test, so they are
// cleared both before and after each one. The manager needs one frame after creation before it
// reacts to events. Frames are stepped with explicit lengths, which makes the recovery from slow
// motion exact to the frame.
class TimeManagerTest : public TestSupport::EngineTest {
 protected:
  TimeManager* manager = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    // Has to come before the manager exists; later it would strip the manager's own listeners.
    EventDispatcher::ClearAllListener();
    TimeManager::isPause = false;
    // Differs from the 0.02 used in slow motion, so a test can tell the captured step from the
    // slow one. It must be set before the manager captures it.
    Engine::Time::SetFixedDeltaTime(0.025);
    manager = Engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    Frames(1);  // Start: listeners and the physics step captured
  }
  void TearDown() override {
    TimeManager::isPause = false;
    EventDispatcher::ClearAllListener();
    EngineTest::TearDown();
  }
};

TEST_F(TimeManagerTest, SlomotionWithoutAFactorRecoversAfterOneAndAHalfSecondsOfRealTime) {
  EventDispatcher::PostEvent(EventID::Slomotion);
  EXPECT_FLOAT_EQ(static_cast<float>(Engine::Time::timeScale()), 0.2f);
  EXPECT_FLOAT_EQ(static_cast<float>(Engine::Time::fixedDeltaTime()), 0.2f * 0.02f)
      << "the slow step scales 0.02, not the captured step";

  // The scale climbs by 0.5 per second of real time: 0.2 + 1.5 * 0.5 = 0.95 is still below 0.99,
  // and the next frame brings it to 1.
  Frames(15, 0.1);  // 1.5 s
  EXPECT_LT(Engine::Time::timeScale(), 0.99);
  EXPECT_TRUE(manager->isSlomotion);
  Frames(1, 0.1);  // 1.6 s
  EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 1.0);
  EXPECT_FALSE(manager->isSlomotion);
  EXPECT_FLOAT_EQ(static_cast<float>(Engine::Time::fixedDeltaTime()), 0.025f);
}

TEST_F(TimeManagerTest, SlomotionTakesItsFactorFromThePayload) {
  // A payload of 0 is a real factor, not a missing one. From scale 0 the clock can climb only on
  // real time, since scaled time stands still.
  EventDispatcher::PostEvent(EventID::Slomotion, nullptr, {std::any(0)});
  EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 0.0);
  Frames(10, 0.1);  // half of the climb from 0
  EXPECT_NEAR(Engine::Time::timeScale(), 0.5, 1e-4);
}

TEST_F(TimeManagerTest, RecoveryHaltsWhilePaused) {
  manager->DoSlomotion(0.5f);
  EventDispatcher::PostEvent(EventID::PauseGame);
  EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 0.0);
  // Three seconds would be ample to climb from 0.5 to 1, so the unchanged value shows that the
  // pause stopped the recovery.
  Frames(30, 0.1);
  EXPECT_TRUE(manager->isSlomotion);
  EXPECT_FLOAT_EQ(manager->currentTimeScale, 0.5f);

  EventDispatcher::PostEvent(EventID::ContinueGame);
  // Continuing goes straight to full speed and does not return to the 0.5 held before the pause.
  EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 1.0);
  EXPECT_FALSE(TimeManager::isPause);
}

TEST_F(TimeManagerTest, ResetTimeEndsSlowMotionAndPauseTogether) {
  manager->DoSlomotion();
  manager->SetPause(true);
  EventDispatcher::PostEvent(EventID::ResetTime);
  EXPECT_FALSE(manager->isSlomotion);
  EXPECT_FALSE(TimeManager::isPause);
  EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 1.0);
  EXPECT_FLOAT_EQ(static_cast<float>(Engine::Time::fixedDeltaTime()), 0.025f);
}

TEST_F(TimeManagerTest, SetTimeScaleLogsTheScaleReadBack) {
  Engine::LogCapture log;
  TimeManager::SetTimeScale(0.2f);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Timescale : 0.2"));
}

TEST_F(TimeManagerTest, DestroyingItTakesItsFourListenersOffTheBus) {
  // Counting one listener per event first proves that the zeros below come from the removal.
  for (EventID id : {EventID::PauseGame, EventID::ContinueGame, EventID::Slomotion, EventID::ResetTime})
    EXPECT_EQ(EventDispatcher::ListenerCount(id), 1) << Engine::EnumName(id);
  Engine::Destroy(manager->gameObject());
  for (EventID id : {EventID::PauseGame, EventID::ContinueGame, EventID::Slomotion, EventID::ResetTime})
    EXPECT_EQ(EventDispatcher::ListenerCount(id), 0) << Engine::EnumName(id);
}

}  // namespace
