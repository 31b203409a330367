#include "Platform/Vendors/Firebase/detail/Threads.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/StopSignals.h"

namespace Vendors::Firebase::detail {
namespace {

// One long-lived worker, as the SDK has: completions arrive off the frame thread, one after another.
// Stop() joins it before the services its jobs use are torn down; at exit nothing may still be running
// and logging while static objects are destroyed.
class Worker {
 public:
  void Post(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;  // shutting down: the job is dropped, as queued ones are
      if (!running_) Start();
      jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
  }

  void WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return IdleLocked(); });
  }

  bool WaitIdleFor(double seconds) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return IdleLocked(); });
  }

  bool IsCurrent() const { return std::this_thread::get_id() == id_.load(); }

  void Stop() {
    std::deque<std::function<void()>> dropped;
    std::thread thread;
    if (IsCurrent()) return;  // a job cannot join its own thread
    {
      std::lock_guard lock(mutex_);
      if (!running_) return;
      stopping_ = true;
      stopFlag_.store(true);
      dropped.swap(jobs_);
      thread = std::move(thread_);
    }
    wake_.notify_all();
    dropped.clear();  // their tasks stay pending, as requests that never answer
    if (thread.joinable()) thread.join();
    std::lock_guard lock(mutex_);
    running_ = false;
    busy_ = false;
    stopping_ = false;
    stopFlag_.store(false);
    id_.store(std::thread::id{});
    idle_.notify_all();
  }

  bool Stopping() const { return stopFlag_.load(); }
  const std::atomic<bool>& StopFlag() const { return stopFlag_; }

 private:
  bool IdleLocked() const { return (jobs_.empty() && !busy_) || stopping_; }

  void Start() {
    running_ = true;
    thread_ = std::thread([this] { Run(); });
    id_.store(thread_.get_id());
  }

  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
      if (stopping_) break;
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
      lock.unlock();
      try {
        job();
      } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Firebase completion failed: ") + e.what());
      } catch (...) {
        Engine::Log::Error("Firebase completion failed");
      }
      job = nullptr;
      lock.lock();
      busy_ = false;
      if (jobs_.empty()) idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool running_ = false;
  bool stopping_ = false;
  std::atomic<bool> stopFlag_{false};
  std::atomic<std::thread::id> id_{};
  std::thread thread_;
};

Worker& TheWorker() {
  static Worker* worker = new Worker();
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
