// Whole runs of the game as a child process: what only a real exit shows.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Support/GameProcess.h"
#include "Support/LoopbackHttpServer.h"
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
  const std::pair<std::string, int> cases[] = {{dir.File("shot.png"), 0},
                                               {"/dev/full", 1},
                                               {dir.File("folder.png"), 1},
                                               {dir.File("no/such/folder/shot.png"), 1}};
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

// SIGINT and SIGTERM end a run soon at any moment: the first cleanly (the quit path runs, logs are
// flushed, status 0), even while the frame waits on the remote configuration's worker (whose web request
// may outlast the grace: then the status is the signal's, with everything flushed all the same).
TEST(GameSignalTest, AStopSignalEndsTheRunCleanlyWithinASecond) {
  TestSupport::LoopbackHttpServer server;
  server.ServeSlow("/remote", 2.5, "{}");
  TestSupport::TempDataDir dir;
  std::ofstream(dir.File("script.txt")) << "1 move 10 10\n100000 quit\n";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int signal;
    bool mayRunOutOfGrace;
  };
  const Case cases[] = {
      {"a headless run", {"--headless"}, SIGTERM, false},
      {"a long input script", {"--headless", "--input-script", dir.File("script.txt")}, SIGINT, false},
      {"a frame waiting on a slow fetch", {"--headless", "--remote-config", server.Url("/remote")}, SIGTERM, true},
  };
  std::vector<std::unique_ptr<TestSupport::TempDataDir>> folders;
  std::vector<std::unique_ptr<GameProcess>> games;
  for (const auto& c : cases) {
    folders.push_back(std::make_unique<TestSupport::TempDataDir>());
    auto args = c.args;
    args.insert(args.end(), {"--data-dir", folders.back()->path()});
    games.push_back(std::make_unique<GameProcess>(args));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  for (size_t i = 0; i < games.size(); ++i) {
    ASSERT_TRUE(games[i]->Running()) << cases[i].what << ":\n" << games[i]->Output();
    games[i]->Signal(cases[i].signal);
  }
  for (size_t i = 0; i < games.size(); ++i) {
    EXPECT_TRUE(games[i]->Wait(1.0)) << cases[i].what << " still ran a second after the signal";
    const int status = games[i]->ExitCode();
    EXPECT_TRUE(status == 0 || (cases[i].mayRunOutOfGrace && status == 128 + cases[i].signal))
        << cases[i].what << ": " << status << "\n"
        << games[i]->Output();
    EXPECT_NE(games[i]->Output().find("Stopping on signal " + std::to_string(cases[i].signal)), std::string::npos)
        << cases[i].what;
    EXPECT_GT(std::filesystem::file_size(folders[i]->File("analytics.jsonl")), 0u) << "flushed on the way out";
  }
}

// Whether the game has put its own SIGTERM handler in place (the kernel's list of caught signals says so),
// waiting up to a few seconds for a slow start.
bool HandlesStopSignals(GameProcess& game) {
  for (int i = 0; i < 500 && game.Running(); ++i) {
    std::ifstream status("/proc/" + std::to_string(game.Pid()) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("SigCgt:", 0) == 0 && (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return !game.Running();
}

// Where no frame loop listens (the content check runs none), a stop still ends the run: after the one-second
// grace with the first signal's status, or at once on a second signal.
TEST(GameSignalTest, WhereNoFrameRunsTheGraceOrASecondSignalEndsTheRun) {
  struct Case {
    const char* what;
    std::vector<int> signals;
    int status;
    double within;  // seconds after the last signal
  };
  const Case cases[] = {{"one signal", {SIGTERM}, 128 + SIGTERM, 1.6},
                        {"two signals", {SIGINT, SIGINT}, 128 + SIGINT, 0.4}};
  for (const auto& c : cases) {
    GameProcess game({"--check-content"});
    ASSERT_TRUE(HandlesStopSignals(game)) << game.Output();
    if (!game.Running()) GTEST_SKIP() << "the content check was done before the signal";
    for (int signal : c.signals) {
      game.Signal(signal);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));  // two pending alike signals would merge
    }
    EXPECT_TRUE(game.Wait(c.within)) << c.what;
    EXPECT_EQ(game.ExitCode(), c.status) << c.what << "\n" << game.Output();
  }
}

}  // namespace
