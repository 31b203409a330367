// Sessions per calendar day, driven by the calendar clock across simulated launches.
#include <gtest/gtest.h>

#include "Analytics/Sdk/SessionKeys.h"
#include "Analytics/Sdk/SessionTracker.h"
#include "AnalyticsFixture.h"
#include "Platform/Engine/GameObject.h"

namespace AnalyticsTests {
namespace {

namespace Prefs = Engine::PlayerPrefs;

class SessionTest : public AnalyticsTest {
 protected:
  // One launch at the given local instant: a fresh process reads the preferences from disk, the tracker
  // starts in the first frame.
  std::shared_ptr<RecordingAdapter> Launch(const char* instant) {
    Engine::Runtime::Reset();
    Hub::ResetForTests();
    Prefs::Unload();
    EXPECT_TRUE(Engine::Calendar::FixStartInstant(instant));
    auto recorder = RecordOnly();
    Engine::GameObject::Create("SessionTracker")->AddComponent<Sdk::SessionTracker>();
    Frames(1);
    return recorder;
  }
};

TEST_F(SessionTest, CountsPerCalendarDayAndActiveDaysSinceTheFirstOpen) {
  struct Case {
    const char* instant;
    const char* sessionInDay;
    const char* weekDay;
    const char* activeDay;
  };
  const Case launches[] = {
      {"2026-12-30T08:00:00+01:00", "1", "3", "0"},  // first ever launch, a Wednesday
      {"2026-12-30T12:00:00+01:00", "2", "3", "0"},
      {"2026-12-30T23:59:00+01:00", "3", "3", "0"},  // the third of the day
      {"2026-12-31T00:01:00+01:00", "1", "4", "1"},  // a new day starts again at 1
      {"2027-01-03T18:30:00+01:00", "1", "0", "4"},  // four days after the first open, a Sunday
  };
  for (const Case& c : launches) {
    SCOPED_TRACE(c.instant);
    auto recorder = Launch(c.instant);
    ASSERT_EQ(recorder->received.size(), 5u);
    std::vector<std::string> got;
    for (size_t i = 0; i < 4; ++i)
      got.push_back(recorder->received[i].name + "=" + recorder->received[i].parameters[0]);
    EXPECT_EQ(got, (std::vector<std::string>{
                       std::string("session_in_day=") + c.sessionInDay, std::string("week_day=") + c.weekDay,
                       std::string("session=") + c.sessionInDay, std::string("active_day=") + c.activeDay}));
    const Received& behaviour = recorder->received[4];
    EXPECT_EQ(behaviour.name, "user_behaviour");
    EXPECT_EQ(behaviour.parameters.size(), 1u);
    EXPECT_EQ(behaviour.parameters[0].substr(0, 14), "app_open_hour=");
  }
  Prefs::Unload();
  EXPECT_EQ(Prefs::GetString(Sdk::SessionKeys::FirstOpenDateKey), "2026-12-30") << "saved once, at the first launch";
  EXPECT_EQ(Prefs::GetString(Sdk::SessionKeys::LastSessionDate), "2027-01-03");
  EXPECT_EQ(Prefs::GetInt(Sdk::SessionKeys::SessionCount), 1);
}

TEST_F(SessionTest, HourOfTheLaunchIsReported) {
  auto recorder = Launch("2026-12-30T17:45:00+01:00");
  ASSERT_EQ(recorder->received.size(), 5u);
  EXPECT_EQ(recorder->received[4].parameters, (std::vector<std::string>{"app_open_hour=17:int"}));
}

TEST_F(SessionTest, ADamagedFirstOpenDateCountsAsToday) {
  Prefs::SetString(Sdk::SessionKeys::FirstOpenDateKey, "not a date");
  Prefs::Save();
  EXPECT_TRUE(Engine::Calendar::FixStartInstant("2026-12-30T08:00:00"));
  EXPECT_EQ(Hub::ActiveDays(), 0);
}

}  // namespace
}  // namespace AnalyticsTests
