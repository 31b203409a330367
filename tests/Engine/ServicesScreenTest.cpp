/*
 * Checks the simulated screen: its defaults, how size and orientation affect each other, and when
 * change listeners are called. Screen is global state, so the fixture resets it around each test
 * and registers one listener that counts calls. Tests then change size, dpi, safe area or
 * orientation and compare the getters, the count and the log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Screen.h"

namespace {

using namespace Engine;

class ServicesScreenTest : public ::testing::Test {
 protected:
  int calls = 0;
  int listener = 0;
  void SetUp() override {
    Screen::Reset();
    listener = Screen::AddChangeListener([this] { ++calls; });
  }
  void TearDown() override {
    // The listener captures this and the fixture dies after the test, so it must not stay
    // registered.
    Screen::RemoveChangeListener(listener);
    Screen::Reset();
  }
};

TEST_F(ServicesScreenTest, HeadlessDefaults) {
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_EQ(Screen::dpi(), 96.0f);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1280, 720));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::requestedOrientation(), ScreenOrientation::AutoRotation);
}

TEST_F(ServicesScreenTest, OrientationFollowsTheSizeUnlessFixed) {
  struct Case {
    int width, height;
    ScreenOrientation expected;
  };
  // Portrait needs a height greater than the width; a square and an empty screen both count as
  // landscape.
  const Case cases[] = {{1080, 1920, ScreenOrientation::Portrait},
                        {1920, 1080, ScreenOrientation::LandscapeLeft},
                        {800, 800, ScreenOrientation::LandscapeLeft},
                        {0, 0, ScreenOrientation::LandscapeLeft}};
  for (const Case& c : cases) {
    Screen::SetSize(c.width, c.height);
    EXPECT_EQ(Screen::orientation(), c.expected) << c.width << "x" << c.height;
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, float(c.width), float(c.height))) << "the safe area follows the size";
  }
}

TEST_F(ServicesScreenTest, AFixedOrientationTurnsTheScreen) {
  Screen::SetSize(1080, 1920);
  // Fixing an orientation that does not match the shape swaps the sides: 1080x1920 becomes
  // 1920x1080.
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::height(), 1080);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);

  Screen::SetOrientation(ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Screen::width(), 1920) << "landscape to landscape keeps the size";
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);

  Screen::SetOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);

  Screen::SetSize(1280, 720);  // a window may still be resized against the request
  // The fixed orientation wins over the wide shape. Only AutoRotation below derives it from the
  // size again, this time without swapping sides.
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  Screen::SetOrientation(ScreenOrientation::AutoRotation);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::width(), 1280);
}

TEST_F(ServicesScreenTest, ListenersHearRealChangesOnly) {
  // These repeat the defaults, and clearing a safe area that was never set changes nothing either.
  Screen::SetSize(1280, 720);
  Screen::SetDpi(96.0f);
  Screen::SetSafeArea(std::nullopt);
  EXPECT_EQ(calls, 0) << "nothing changed";

  Screen::SetSize(1000, 720);
  EXPECT_EQ(calls, 1);
  Screen::SetDpi(160.0f);
  EXPECT_EQ(calls, 2);
  Screen::SetSafeArea(Rect(0, 40, 1000, 640));
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 40, 1000, 640));
  // Call four; clearing the safe area below is call five, as it moves from 1000x640 at y 40 to the
  // full 1100x720.
  Screen::SetSize(1100, 720);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 40, 1000, 640)) << "a set safe area stays until cleared";
  Screen::SetSafeArea(std::nullopt);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1100, 720));
  EXPECT_EQ(calls, 5);

  LogCapture log;
  // A negative size and a dpi of zero are refused with one log line apiece, leaving the old values
  // and calling no listener.
  Screen::SetSize(-1, 5);
  Screen::SetDpi(0);
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(Screen::width(), 1100);
}

TEST_F(ServicesScreenTest, AThrowingListenerDoesNotStopTheOthers) {
  int later = 0;
  // Registered between the fixture's listener and the one counting in later, so the checks cover a
  // listener on either side of the exception.
  int thrower = Screen::AddChangeListener([] { throw std::runtime_error("boom"); });
  int after = Screen::AddChangeListener([&] { ++later; });
  LogCapture log;
  Screen::SetSize(640, 480);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(later, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Screen: a change listener failed: boom"));
  Screen::RemoveChangeListener(thrower);
  Screen::RemoveChangeListener(after);
  // One pixel wider on purpose: repeating 640x480 would call nobody and prove nothing.
  Screen::SetSize(641, 480);
  EXPECT_EQ(later, 1) << "removed listeners are not called";
}

TEST_F(ServicesScreenTest, AListenerMayRemoveAnotherWhileBeingTold) {
  int second = 0;
  int secondId = 0;
  // Captures secondId by reference because the id is known only after the next line. Being
  // registered first, this listener runs first, and the removal must already hold in the same
  // round, so second stays 0.
  int first = Screen::AddChangeListener([&] { Screen::RemoveChangeListener(secondId); });
  secondId = Screen::AddChangeListener([&] { ++second; });
  Screen::SetSize(10, 10);
  EXPECT_EQ(second, 0);
  // Its lambda refers to locals of this test, so it has to go before they do. The second listener
  // has removed itself from the picture by then.
  Screen::RemoveChangeListener(first);
}

}  // namespace
