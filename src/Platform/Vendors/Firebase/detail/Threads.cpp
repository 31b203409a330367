#include "Platform/Vendors/Firebase/detail/Threads.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"

namespace Vendors::Firebase::detail {
namespace {

// One long-lived worker, as the SDK has: completions arrive off the frame thread, one after another.
// It is never joined: jobs may touch other process-wide state, and a thread left parked on its
// condition variable at exit is harmless, whereas joining during static destruction is not.
class Worker {
 public:
  Worker() : thread_([this] { Run(); }) {
    id_ = thread_.get_id();
    thread_.detach();
  }

  void Post(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
  }

  void WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
  }

  bool IsCurrent() const { return std::this_thread::get_id() == id_; }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return !jobs_.empty(); });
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
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  std::thread::id id_;
  std::thread thread_;
};

Worker& TheWorker() {
  static Worker* worker = new Worker();
  return *worker;
}

struct FrameQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> jobs;
  bool attached = false;
  std::atomic<bool> lockstep{false};
};

FrameQueue& Frame() {
  static FrameQueue* queue = new FrameQueue();
  return *queue;
}

}  // namespace

void CompletionThread::Post(std::function<void()> job) { TheWorker().Post(std::move(job)); }
void CompletionThread::WaitIdle() { TheWorker().WaitIdle(); }
bool CompletionThread::IsCurrent() { return TheWorker().IsCurrent(); }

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
  if (Frame().lockstep.load()) CompletionThread::WaitIdle();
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
