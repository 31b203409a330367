// Test main: the console stays quiet below errors (tests capture lines instead), and the whole process keeps
// its saves and preferences in a temporary data folder, never the player's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Storage.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  char pattern[] = "/tmp/thrumbo-tests-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (dir) Engine::Storage::SetDataPath(dir);
  int result = RUN_ALL_TESTS();
  if (dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  return result;
}
