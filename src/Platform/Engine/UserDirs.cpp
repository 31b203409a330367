/*
 * Runs the configured program with the folder name as its one argument, reads its output through a
 * pipe and accepts the first line only if it names a usable directory. Each UserDir call starts
 * the program afresh and blocks until it has exited; a failure on the way comes back as nullopt.
 */
#include "Platform/Engine/UserDirs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"

extern char** environ;

namespace Engine::UserDirs {
namespace {

constexpr const char* kDefaultProgram = "xdg-user-dir";
constexpr size_t kAnswerCap = 4096;

std::string& Program() {
  static std::string program = kDefaultProgram;
  return program;
}

const int kReset = Runtime::AddResetHook("UserDirs", Runtime::kResetEngine, [] { Program() = kDefaultProgram; });

// The tool's first line of output, or nothing when it cannot run or fails.
std::optional<std::string> Ask(const std::string& name) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string program = Program();
  std::vector<char*> argv{program.data(), const_cast<char*>(name.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end has to go before reading, or read would never return 0 and
  // the loop would hang.
  close(fds[1]);
  std::string out;
  if (spawned == 0) {
    char buffer[512];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) != 0;) {
      if (got < 0) {
        if (errno == EINTR) continue;
        break;
      }
      // Past the cap, output is still read but dropped, so the child does not block on a full
      // pipe; the size check below then rejects the answer.
      if (out.size() < kAnswerCap) out.append(buffer, static_cast<size_t>(got));
    }
  }
  close(fds[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.size() >= kAnswerCap) return std::nullopt;
  if (auto end = out.find('\n'); end != std::string::npos) out.resize(end);
  return out;
}

}  // namespace

std::optional<std::filesystem::path> UserDir(const std::string& name) {
  const auto answer = Ask(name);
  // A relative answer would depend on the working directory, so only an absolute path passes.
  if (!answer || answer->empty() || answer->front() != '/') return std::nullopt;
  std::error_code ec;
  const std::filesystem::path dir(*answer);
  if (!std::filesystem::is_directory(dir, ec)) return std::nullopt;
  if (const char* home = std::getenv("HOME"); home && std::filesystem::equivalent(dir, home, ec)) return std::nullopt;
  return dir;
}

void SetProgram(const std::string& program) { Program() = program.empty() ? kDefaultProgram : program; }

}  // namespace Engine::UserDirs
