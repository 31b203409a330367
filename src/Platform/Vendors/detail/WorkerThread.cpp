#include "Platform/Vendors/detail/WorkerThread.h"

#include <chrono>
#include <exception>

#include "Platform/Engine/Log.h"

namespace Vendors::detail {

void WorkerThread::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;  // shutting down: the job is dropped, as queued ones are
    if (!running_) {
      running_ = true;
      thread_ = std::thread([this] { Run(); });
      id_.store(thread_.get_id());
    }
    jobs_.push_back(std::move(job));
  }
  wake_.notify_all();
}

void WorkerThread::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return IdleLocked(); });
}

bool WorkerThread::WaitIdleFor(double seconds) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return IdleLocked(); });
}

void WorkerThread::Stop() {
  if (IsCurrent()) return;  // a job cannot join its own thread
  std::deque<std::function<void()>> dropped;
  std::thread thread;
  {
    std::lock_guard lock(mutex_);
    if (!running_) return;
    stopping_ = true;
    stopFlag_.store(true);
    dropped.swap(jobs_);
    thread = std::move(thread_);
  }
  wake_.notify_all();
  dropped.clear();  // outside the lock: a job's captures may post or wait when they go
  if (thread.joinable()) thread.join();
  std::lock_guard lock(mutex_);
  running_ = false;
  busy_ = false;
  stopping_ = false;
  stopFlag_.store(false);
  id_.store(std::thread::id{});
  idle_.notify_all();
}

void WorkerThread::Run() {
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
      Engine::Log::Error(name_ + " failed: " + e.what());
    } catch (...) {
      Engine::Log::Error(name_ + " failed");
    }
    job = nullptr;  // its captures go on this thread, before the frame hears it is idle
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
  busy_ = false;
  idle_.notify_all();
}

}  // namespace Vendors::detail
