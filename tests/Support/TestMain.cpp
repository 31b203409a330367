// Test main: the console stays quiet below errors (tests capture lines instead).
#include <gtest/gtest.h>

#include "Platform/Engine/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  return RUN_ALL_TESTS();
}
