#pragma once
// A fresh engine and service layer for every test: one Runtime::ResetAll() before and after (the frame loop,
// then every module's reset hook).
#include <gtest/gtest.h>

#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"

namespace TestSupport {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Runtime::ResetAll(); }
  void TearDown() override { Engine::Runtime::ResetAll(); }

  static void Frames(int count, double dt = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) Engine::Runtime::Step(dt);
  }
  // Steps until the condition holds or the frame budget runs out; answers whether it held.
  template <typename F>
  static bool FramesUntil(F&& condition, int maxFrames, double dt = 1.0 / 60.0) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      Engine::Runtime::Step(dt);
    }
    return condition();
  }
};

}  // namespace TestSupport
