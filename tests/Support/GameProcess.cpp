/*
 * Starts a program with its output sent to a temporary file, and follows it by polling waitpid.
 * The constructor spawns the child; Running and Wait reap it and record its status, which ExitCode
 * and TermSignal then decode. Once the child is reaped, ended_ blocks further signals and waits,
 * because the system may give its pid to another process.
 */
#include "Support/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace TestSupport {

std::string GameBinary() {
  if (const char* game = std::getenv("THRUMBO_GAME"); game && *game) return game;
  return "./thrumbo";
}

GameProcess::GameProcess(const std::vector<std::string>& args, const std::string& program) {
  char pattern[] = "/tmp/thrumbo-game-output-XXXXXX";
  int fd = ::mkstemp(pattern);
  // Without an output file nothing is started: pid_ stays -1 and Started() is false.
  if (fd < 0) return;
  outputFile_ = pattern;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // Both streams share one file description and so one offset, which keeps their output from
  // overwriting each other.
  posix_spawn_file_actions_adddup2(&actions, fd, 1);
  posix_spawn_file_actions_adddup2(&actions, fd, 2);
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers reach into the strings of `all`, which must stay unchanged until the spawn
  // returns.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(fd);
}

GameProcess::~GameProcess() {
  if (pid_ > 0 && !ended_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status_, 0);
  }
  if (!outputFile_.empty()) ::unlink(outputFile_.c_str());
}

void GameProcess::Signal(int signal) const {
  if (pid_ > 0 && !ended_) ::kill(pid_, signal);
}

bool GameProcess::Running() {
  if (pid_ <= 0 || ended_) return false;
  // WNOHANG makes waitpid return 0 while the child still runs; the pid comes back once, when it is
  // reaped.
  if (::waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
  return !ended_;
}

bool GameProcess::Wait(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (Running()) {
    if (std::chrono::steady_clock::now() >= end) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status_, 0);
      ended_ = true;
      timedOut_ = true;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // A child that was never started also ends the loop at once, and must not count as a success.
  return pid_ > 0;
}

// Before the end status_ is still 0, which would read as a clean exit, hence the test of ended_.
int GameProcess::ExitCode() const { return ended_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }
int GameProcess::TermSignal() const { return ended_ && WIFSIGNALED(status_) ? WTERMSIG(status_) : -1; }

std::string GameProcess::Output() const {
  std::ifstream in(outputFile_, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

GameRun RunGame(const std::vector<std::string>& args, double seconds) {
  GameProcess game(args);
  GameRun run;
  game.Wait(seconds);
  run.exitCode = game.ExitCode();
  run.termSignal = game.TermSignal();
  run.timedOut = game.TimedOut();
  run.output = game.Output();
  return run;
}

}  // namespace TestSupport
