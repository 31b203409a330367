#pragma once
// Task — the result of an asynchronous Firebase call, completed later on the SDK's completion thread.
//
//   task.Status()                    Pending, then one of Completed, Faulted, Canceled
//   task.IsCompleted()               it has ended, whatever the outcome
//   task.IsFaulted() / IsCanceled() / IsCompletedSuccessfully()
//   task.Result()                    the value (Task<T> only); valid once completed successfully
//   task.ErrorMessage()              why it faulted ("" otherwise)
//   task.ContinueWith(fn)            fn(task) on the completion thread once it has ended
//   task.ContinueWithOnMainThread(fn)  fn(task) on the frame thread, at the start of a frame after it ended
//   task.Wait(seconds)               blocks until it ends or the time is up; answers whether it ended
//
//   TaskCompletionSource<T>          the completing side: Task(), SetResult(v), SetException(text), SetCanceled()
//                                    (the first of them wins; later ones are ignored)
//
// Continuations never run inside the call that attaches them, even on an ended task: like the SDK's,
// they are always handed to their thread, so a caller's own state is settled before they run.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Engine/Json.h"
#include "Platform/Vendors/Firebase/detail/Threads.h"

namespace Vendors::Firebase {

#define VENDORS_FIREBASE_TASK_STATUS_VALUES(X) X(Pending, 0) X(Completed, 1) X(Faulted, 2) X(Canceled, 3)
THRUMBO_ENUM(TaskStatus, int, VENDORS_FIREBASE_TASK_STATUS_VALUES)

template <class T = void>
class Task {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  using Continuation = std::function<void(const Task&)>;

  Task() : state_(std::make_shared<State>()) {}

  TaskStatus Status() const {
    std::lock_guard lock(state_->mutex);
    return state_->status;
  }
  bool IsCompleted() const { return Status() != TaskStatus::Pending; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Completed; }

  // The value is written once, before the status leaves Pending, and never again.
  const Value& Result() const {
    std::lock_guard lock(state_->mutex);
    return state_->value;
  }
  std::string ErrorMessage() const {
    std::lock_guard lock(state_->mutex);
    return state_->error;
  }

  void ContinueWith(Continuation fn) const { Attach(std::move(fn), false); }
  void ContinueWithOnMainThread(Continuation fn) const {
    detail::MainThread::EnsureAttached();
    Attach(std::move(fn), true);
  }

  bool Wait(double seconds) const {
    std::unique_lock lock(state_->mutex);
    return state_->ended.wait_for(lock, std::chrono::duration<double>(seconds),
                                  [&] { return state_->status != TaskStatus::Pending; });
  }

 private:
  template <class>
  friend class TaskCompletionSource;

  struct Pending {
    Continuation fn;
    bool onMainThread;
  };
  struct State {
    std::mutex mutex;
    std::condition_variable ended;
    TaskStatus status = TaskStatus::Pending;
    Value value{};
    std::string error;
    std::vector<Pending> continuations;
  };

  static void Dispatch(const Task& task, Continuation fn, bool onMainThread) {
    auto job = [task, fn = std::move(fn)] { fn(task); };
    if (onMainThread) {
      detail::MainThread::Post(std::move(job));
    } else {
      detail::CompletionThread::Post(std::move(job));
    }
  }

  void Attach(Continuation fn, bool onMainThread) const {
    {
      std::lock_guard lock(state_->mutex);
      if (state_->status == TaskStatus::Pending) {
        state_->continuations.push_back({std::move(fn), onMainThread});
        return;
      }
    }
    Dispatch(*this, std::move(fn), onMainThread);
  }

  // Answers false when the task had already ended.
  bool End(TaskStatus status, Value value, std::string error) const {
    std::vector<Pending> continuations;
    {
      std::lock_guard lock(state_->mutex);
      if (state_->status != TaskStatus::Pending) return false;
      state_->status = status;
      state_->value = std::move(value);
      state_->error = std::move(error);
      continuations.swap(state_->continuations);
    }
    state_->ended.notify_all();
    for (auto& c : continuations) Dispatch(*this, std::move(c.fn), c.onMainThread);
    return true;
  }

  std::shared_ptr<State> state_;
};

template <class T = void>
class TaskCompletionSource {
 public:
  using Value = typename Task<T>::Value;

  const Task<T>& GetTask() const { return task_; }

  bool SetResult(Value value = Value{}) const { return task_.End(TaskStatus::Completed, std::move(value), {}); }
  bool SetException(std::string message) const { return task_.End(TaskStatus::Faulted, Value{}, std::move(message)); }
  bool SetCanceled() const { return task_.End(TaskStatus::Canceled, Value{}, {}); }

 private:
  Task<T> task_;
};

}  // namespace Vendors::Firebase
