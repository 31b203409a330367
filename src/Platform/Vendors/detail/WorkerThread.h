#pragma once
// WorkerThread — one long-lived thread on which a vendor's SDK answers, one job after another, as the real
// SDKs' callback and completion threads do. Started by the first Post; Stop joins it (a later Post starts a
// new one), so a stand-in's jobs end before the services they use are torn down.
//
//   WorkerThread worker("Firebase completion")   the name its error lines carry ("... failed: why")
//   worker.Post(job)          runs job on the thread, in posting order (any thread); dropped while stopping
//   worker.WaitIdle()         blocks until no job is queued or running (not from the thread itself)
//   worker.WaitIdleFor(s)     the same with a bound; answers whether it went idle
//   worker.IsCurrent()        whether the caller is the thread
//   worker.Stop()             drops queued jobs, raises the stop flag for the running one, joins the thread
//                             (not from the thread itself: then it does nothing)
//   worker.Stopping(), worker.StopFlag()   the stop flag, for long jobs to poll or web requests to watch
//
// A job that throws is logged and the next one runs.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Vendors::detail {

class WorkerThread {
 public:
  explicit WorkerThread(std::string name) : name_(std::move(name)) {}
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void Post(std::function<void()> job);
  void WaitIdle();
  bool WaitIdleFor(double seconds);
  bool IsCurrent() const { return std::this_thread::get_id() == id_.load(); }
  void Stop();
  bool Stopping() const { return stopFlag_.load(); }
  const std::atomic<bool>& StopFlag() const { return stopFlag_; }

 private:
  bool IdleLocked() const { return (jobs_.empty() && !busy_) || stopping_; }
  void Run();

  std::string name_;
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

}  // namespace Vendors::detail
