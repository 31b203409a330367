#pragma once
// GameProcess — runs the built game as a child process, for tests of what only a whole run shows (a
// clean exit, signals, a kill in the middle of a save).
//
//   GameBinary()                       the game beside the tests (the build folder is their working folder)
//   GameProcess game({"--headless", ...});   starts it; its output goes to a file, read by Output()
//   game.Signal(SIGTERM)               sends a signal
//   game.Wait(seconds)                 waits for the end; past the time it is killed and TimedOut() holds
//   game.Running()                     it has not ended yet (without waiting)
//   ExitCode() / TermSignal()          how it ended (-1 when not that way)
//   RunGame(args, seconds)             start and wait in one
// A process still running when its object goes is killed and reaped.
#include <sys/types.h>

#include <string>
#include <vector>

namespace TestSupport {

std::string GameBinary();

class GameProcess {
 public:
  explicit GameProcess(const std::vector<std::string>& args, const std::string& program = GameBinary());
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  void Signal(int signal) const;
  bool Running();
  bool Wait(double seconds);  // true when it ended by itself within the time

  bool TimedOut() const { return timedOut_; }
  int ExitCode() const;
  int TermSignal() const;
  std::string Output() const;

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  bool timedOut_ = false;
  int status_ = 0;
  std::string outputFile_;
};

struct GameRun {
  int exitCode = -1;
  int termSignal = -1;
  bool timedOut = false;
  std::string output;
};
GameRun RunGame(const std::vector<std::string>& args, double seconds);

}  // namespace TestSupport
