#include "Platform/Engine/StopSignals.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

namespace Engine::StopSignals {
namespace {

std::atomic<int> gSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void OnStop(int signal) {
  int none = 0;
  if (!gSignal.compare_exchange_strong(none, signal)) _exit(128 + gSignal.load());  // the second: at once
  alarm(kGraceSeconds);                                                             // the clean stop gets this long
}

// The grace ran out: whatever the clean stop waits for, the process ends as the first signal asked.
void OnGraceOver(int) { _exit(128 + gSignal.load()); }

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void Install() {
  Handle(SIGINT, OnStop);
  Handle(SIGTERM, OnStop);
  Handle(SIGALRM, OnGraceOver);
}

bool StopRequested() { return gSignal.load(std::memory_order_relaxed) != 0; }
int StopSignal() { return gSignal.load(); }

void ResetForTests() {
  alarm(0);
  gSignal.store(0);
}

}  // namespace Engine::StopSignals
