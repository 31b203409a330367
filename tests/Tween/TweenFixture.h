#pragma once
// A clean tween manager for every test, stepped by hand.
#include <gtest/gtest.h>

#include "Platform/Tween/Tween.h"

namespace TweenTests {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tween::Manager::Reset();
    Tween::Manager::SetRandomSeed(12345);
  }
  void TearDown() override { Tween::Manager::Reset(); }

  // Steps `count` frames of `dt` seconds of both game and real time.
  static void Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) Tween::Manager::Step(dt, dt);
  }
  static void Step(double dt) { Tween::Manager::Step(dt, dt); }
};

}  // namespace TweenTests
