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

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Engine/StopSignals.h"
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

// A script with a bad line, or none at the path given, once replayed nothing while the run ended with 0: the
// run is refused at the start with one line naming the script and why.
TEST(GameInputScriptTest, AScriptThatCannotBeReplayedIsRefused) {
  TestSupport::TempDataDir dir;
  std::ofstream(dir.File("good.txt")) << "1 clipboard hello world\n";
  std::ofstream(dir.File("bad.txt")) << "1 tap 10 20\n2 jump 1 2\n";
  const std::pair<std::string, const char*> cases[] = {{dir.File("good.txt"), nullptr},
                                                       {dir.File("bad.txt"), "line 2: unknown action 'jump'"},
                                                       {dir.File("missing.txt"), "no such file"}};
  std::vector<std::unique_ptr<GameProcess>> games;
  for (const auto& [script, why] : cases)
    games.push_back(std::make_unique<GameProcess>(
        std::vector<std::string>{"--headless", "--frames", "2", "--data-dir", dir.path(), "--input-script", script}));
  for (size_t i = 0; i < games.size(); ++i) {
    const auto& [script, why] = cases[i];
    games[i]->Wait(60.0);
    EXPECT_EQ(games[i]->ExitCode(), why ? 2 : 0) << script << ":\n" << games[i]->Output();
    if (why) {
      EXPECT_NE(games[i]->Output().find("bad value '" + script + "' for option '--input-script' (" + why + ")"),
                std::string::npos)
          << games[i]->Output();
    }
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

// SIGINT and SIGTERM end a run soon at any moment: the quit path runs and logs are flushed, even while the
// frame waits on the remote configuration's worker or on a web request. A worker still busy after the grace
// (a request to a host that is slow to answer) makes the status the signal's, with everything flushed all the
// same; otherwise the status is 0. The fetch takes far longer than the bound below, so a run that waited for
// it fails; the bound leaves the rest for a loaded machine's flush and teardown.
TEST(GameSignalTest, AStopSignalEndsTheRunCleanlyWithinTheGrace) {
  constexpr double kFetchSeconds = 8.0;
  constexpr double kBoundSeconds = 3.0;
  TestSupport::LoopbackHttpServer server;
  server.ServeSlow("/remote", kFetchSeconds, "{}");
  TestSupport::TempDataDir dir;
  std::ofstream(dir.File("script.txt")) << "1 move 10 10\n100000 quit\n";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int signal;
  };
  const Case cases[] = {
      {"a headless run", {"--headless"}, SIGTERM},
      {"a long input script", {"--headless", "--input-script", dir.File("script.txt")}, SIGINT},
      {"a frame waiting on a slow fetch", {"--headless", "--remote-config", server.Url("/remote")}, SIGTERM},
  };
  std::vector<std::unique_ptr<TestSupport::TempDataDir>> folders;
  std::vector<std::unique_ptr<GameProcess>> games;
  for (const auto& c : cases) {
    folders.push_back(std::make_unique<TestSupport::TempDataDir>());
    auto args = c.args;
    args.insert(args.end(), {"--data-dir", folders.back()->path()});
    games.push_back(std::make_unique<GameProcess>(args));
  }
  // Signalled once each has its handler in place and its frames (and the fetch) are under way.
  for (size_t i = 0; i < games.size(); ++i) {
    ASSERT_TRUE(HandlesStopSignals(*games[i])) << cases[i].what << ":\n" << games[i]->Output();
    ASSERT_TRUE(games[i]->Running()) << cases[i].what << ":\n" << games[i]->Output();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  for (size_t i = 0; i < games.size(); ++i) {
    ASSERT_TRUE(games[i]->Running()) << cases[i].what << ":\n" << games[i]->Output();
    games[i]->Signal(cases[i].signal);
  }
  for (size_t i = 0; i < games.size(); ++i) {
    EXPECT_TRUE(games[i]->Wait(kBoundSeconds))
        << cases[i].what << " still ran " << kBoundSeconds << " s after the signal";
    const int status = games[i]->ExitCode();
    EXPECT_TRUE(status == 0 || status == 128 + cases[i].signal) << cases[i].what << ": " << status << "\n"
                                                                << games[i]->Output();
    EXPECT_NE(games[i]->Output().find("Stopping on signal " + std::to_string(cases[i].signal)), std::string::npos)
        << cases[i].what;
    EXPECT_GT(std::filesystem::file_size(folders[i]->File("analytics.jsonl")), 0u) << "flushed on the way out";
  }
}

// Where no frame loop listens (a long check, a blocked read), a stop still ends the run: after the grace
// with the first signal's status, or at once on a second signal. A forked child that never looks at the
// stop flag stands in for such a run, so the case never races a check that happens to finish first.
TEST(GameSignalTest, WhereNoFrameRunsTheGraceOrASecondSignalEndsTheRun) {
  struct Case {
    const char* what;
    std::vector<int> signals;
    int status;
    double within;  // seconds after the last signal
  };
  const Case cases[] = {{"one signal", {SIGTERM}, 128 + SIGTERM, Engine::StopSignals::kGraceSeconds + 1.0},
                        {"two signals", {SIGINT, SIGINT}, 128 + SIGINT, 0.5}};
  for (const auto& c : cases) {
    int seen[2];  // the child writes a byte once it is ready, and after each signal it has handled
    ASSERT_EQ(pipe(seen), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Engine::StopSignals::Install();
      // Blocked until the child waits, so a signal cannot slip in between its byte and its wait.
      sigset_t stops, open;
      sigemptyset(&stops);
      sigaddset(&stops, SIGINT);
      sigaddset(&stops, SIGTERM);
      sigprocmask(SIG_BLOCK, &stops, &open);
      (void)!write(seen[1], "r", 1);
      for (;;) {
        sigsuspend(&open);
        (void)!write(seen[1], "s", 1);
      }
    }
    close(seen[1]);
    const auto nextByte = [&] {
      pollfd p{seen[0], POLLIN, 0};
      char byte = 0;
      return poll(&p, 1, 10000) == 1 && read(seen[0], &byte, 1) == 1;
    };
    ASSERT_TRUE(nextByte()) << c.what << ": the child never got ready";
    for (size_t i = 0; i < c.signals.size(); ++i) {
      kill(child, c.signals[i]);
      // Two alike signals pending at once would merge into one: the next goes only once this one was handled.
      if (i + 1 < c.signals.size()) {
        ASSERT_TRUE(nextByte()) << c.what << ": signal " << i << " was not handled";
      }
    }
    int status = 0;
    bool ended = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(c.within);
    while (!ended && std::chrono::steady_clock::now() < until) {
      ended = waitpid(child, &status, WNOHANG) == child;
      if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!ended) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
    EXPECT_TRUE(ended) << c.what << " still ran " << c.within << " s after the last signal";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << c.what << ": status " << status;
    close(seen[0]);
  }
}

}  // namespace
