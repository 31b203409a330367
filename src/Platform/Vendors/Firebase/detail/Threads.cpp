#include "Platform/Vendors/Firebase/detail/Threads.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/StopSignals.h"
#include "Platform/Vendors/detail/WorkerThread.h"

namespace Vendors::Firebase::detail {
namespace {

// One long-lived worker, as the SDK has: completions arrive off the frame thread, one after another.
// Stop() joins it before the services its jobs use are torn down; at exit nothing may still be running
// and logging while static objects are destroyed.
Vendors::detail::WorkerThread& TheWorker() {
  static auto* worker = new Vendors::detail::WorkerThread("Firebase completion");
  return *worker;
}

constexpr double kLockstepWaitSeconds = 12.0;

struct FrameQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> jobs;
  bool attached = false;
  std::atomic<bool> lockstep{false};
  bool behind = false;  // a lockstep wait timed out; frames stop waiting until the thread is idle again
};

FrameQueue& Frame() {
  static FrameQueue* queue = new FrameQueue();
  return *queue;
}

}  // namespace

void CompletionThread::Post(std::function<void()> job) { TheWorker().Post(std::move(job)); }
void CompletionThread::WaitIdle() { TheWorker().WaitIdle(); }
bool CompletionThread::WaitIdleFor(double seconds) { return TheWorker().WaitIdleFor(seconds); }
bool CompletionThread::IsCurrent() { return TheWorker().IsCurrent(); }
void CompletionThread::Stop() { TheWorker().Stop(); }
bool CompletionThread::Stopping() { return TheWorker().Stopping(); }
const std::atomic<bool>& CompletionThread::StopFlag() { return TheWorker().StopFlag(); }

void MainThread::Post(std::function<void()> job) {
  std::lock_guard lock(Frame().mutex);
  Frame().jobs.push_back(std::move(job));
}

void MainThread::EnsureAttached() {
  {
    std::lock_guard lock(Frame().mutex);
    if (Frame().attached) return;
    Frame().attached = true;
  }
  // Early in the frame, so components see a completion in the same frame it is handed over.
  Engine::Runtime::AddSystem(Engine::FramePhase::EarlyUpdate, -1000, "Firebase main-thread queue", [] { Drain(); });
}

void MainThread::Drain() {
  // Lockstep keeps headless runs repeatable, but never at any price: a job that outlasts a web request's
  // own time-out no longer holds the frame.
  if (Frame().lockstep.load()) {
    FrameQueue& frame = Frame();
    // In slices, so a stop signal is not kept waiting behind a slow job.
    bool idle = CompletionThread::WaitIdleFor(0.0);
    for (double waited = 0;
         !idle && !frame.behind && waited < kLockstepWaitSeconds && !Engine::StopSignals::StopRequested();
         waited += 0.05)
      idle = CompletionThread::WaitIdleFor(0.05);
    if (!idle && !frame.behind && !Engine::StopSignals::StopRequested()) {
      Engine::Log::Warning("Firebase: a completion is still running; frames go on without waiting for it");
    }
    frame.behind = !idle;
  }
  std::vector<std::function<void()>> jobs;
  {
    std::lock_guard lock(Frame().mutex);
    jobs.swap(Frame().jobs);
  }
  for (auto& job : jobs) {
    try {
      job();
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("Firebase main-thread continuation failed: ") + e.what());
    }
  }
}

void MainThread::SetLockstep(bool on) { Frame().lockstep.store(on); }

void MainThread::Clear() {
  std::lock_guard lock(Frame().mutex);
  Frame().jobs.clear();
}

}  // namespace Vendors::Firebase::detail
