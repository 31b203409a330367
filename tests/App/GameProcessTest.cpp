// Whole runs of the game as a child process: what only a real exit shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Support/GameProcess.h"
#include "Support/TempDataDir.h"

namespace {

using TestSupport::GameProcess;

// Worker threads were once left running into the exit, logging while static objects were destroyed; that
// crashed most short runs on an existing data folder. Many short runs, a few at a time, all end cleanly.
TEST(GameShutdownTest, ManyShortRunsEndWithStatusZero) {
  constexpr int kParallel = 4;
  constexpr int kRounds = 8;
  std::vector<std::unique_ptr<TestSupport::TempDataDir>> folders;
  for (int i = 0; i < kParallel; ++i) folders.push_back(std::make_unique<TestSupport::TempDataDir>());
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::unique_ptr<GameProcess>> games;
    for (const auto& folder : folders) {
      games.push_back(std::make_unique<GameProcess>(
          std::vector<std::string>{"--headless", "--frames", "2", "--data-dir", folder->path()}));
      ASSERT_TRUE(games.back()->Started());
    }
    for (auto& game : games) {
      game->Wait(60.0);
      EXPECT_EQ(game->TermSignal(), -1) << "round " << round << ":\n" << game->Output();
      EXPECT_EQ(game->ExitCode(), 0) << "round " << round << ":\n" << game->Output();
    }
  }
}

// A screenshot that could not be written was once reported as written (a full disk) and the run ended
// with 0: each failure is one line, and the run's status says it failed.
TEST(GameScreenshotTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  TestSupport::TempDataDir dir;
  std::filesystem::create_directories(dir.File("folder.png"));
  const std::pair<std::string, int> cases[] = {
      {dir.File("shot.png"), 0}, {"/dev/full", 1}, {dir.File("folder.png"), 1}, {dir.File("no/such/folder/shot.png"), 1}};
  std::vector<std::unique_ptr<GameProcess>> games;
  for (const auto& [path, status] : cases)
    games.push_back(std::make_unique<GameProcess>(
        std::vector<std::string>{"--headless", "--frames", "2", "--data-dir", dir.path(), "--screenshot", path}));
  for (size_t i = 0; i < games.size(); ++i) {
    const auto& [path, status] = cases[i];
    games[i]->Wait(60.0);
    EXPECT_EQ(games[i]->ExitCode(), status) << path << ":\n" << games[i]->Output();
    const bool reported = games[i]->Output().find("'" + path + "' could not be written") != std::string::npos;
    EXPECT_EQ(reported, status != 0) << path << ":\n" << games[i]->Output();
  }
  EXPECT_GT(std::filesystem::file_size(dir.File("shot.png")), 1000u);
}

}  // namespace
