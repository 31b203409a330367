#pragma once
// StopSignals — SIGINT and SIGTERM as the player's way to end the game: cleanly, but always soon.
//
//   Install()        the first signal asks a clean stop: StopRequested() turns true, frame loops and the
//                    frame's waits on worker threads end, the game quits as if asked (saves and logs are
//                    flushed) and exits 0. A second signal ends the process at once (status 128 + signal);
//                    so does a clean stop still running kGraceSeconds after the first, whatever it waits for
//   StopRequested()  lock-free; any thread, any time
//   StopSignal()     the signal that asked it (0: none)
//   ResetForTests()  forgets a stop (the handlers stay)
//
// The handlers only store atomics and call alarm and _exit, the few things a signal handler may do.
namespace Engine::StopSignals {

inline constexpr unsigned kGraceSeconds = 1;

void Install();
bool StopRequested();
int StopSignal();
void ResetForTests();

}  // namespace Engine::StopSignals
