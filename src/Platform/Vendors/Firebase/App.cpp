/*
 * Holds the process-wide state behind the app object, its dependency check and the analytics
 * switch, and drives the completion thread and main-thread queue at shutdown and reset. The
 * check's answer is picked on the calling thread and delivered by a job on the completion thread.
 * A mutex guards the state except the collection switch, which is atomic so that analytics calls
 * can read it without locking.
 */
#include "Platform/Vendors/Firebase/App.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "Platform/Engine/Runtime.h"
#include "Platform/Vendors/Firebase/Testing.h"

namespace Vendors::Firebase {
namespace {

struct AppState {
  std::mutex mutex;
  FirebaseApp* defaultApp = nullptr;  // never freed: the SDK's app lives as long as the process
  DependencyStatus answer = DependencyStatus::Available;
  bool checkThrows = false;
  std::atomic<bool> collectionEnabled{false};
};

AppState& A() {
  static AppState* state = new AppState();
  return *state;
}

}  // namespace

Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
  detail::MainThread::EnsureAttached();
  DependencyStatus answer;
  {
    std::lock_guard lock(A().mutex);
    // Thrown before a task exists, so the caller gets the exception from the call itself and not a
    // failed task.
    if (A().checkThrows) throw std::runtime_error("the dependency check could not start");
    answer = A().answer;
  }
  TaskCompletionSource<DependencyStatus> source;
  detail::CompletionThread::Post([source, answer] { source.SetResult(answer); });
  return source.GetTask();
}

FirebaseApp* FirebaseApp::DefaultInstance() {
  std::lock_guard lock(A().mutex);
  if (!A().defaultApp) A().defaultApp = new FirebaseApp("[DEFAULT]");
  return A().defaultApp;
}

void SetLockstepCompletions(bool on) {
  detail::MainThread::EnsureAttached();
  detail::MainThread::SetLockstep(on);
}

// Lockstep goes off first, so no later frame waits for a thread about to stop; the queue is
// cleared last, once that thread can no longer add to it.
void Shutdown() {
  detail::MainThread::SetLockstep(false);
  detail::CompletionThread::Stop();
  detail::MainThread::Clear();
}

void SetAnalyticsCollectionEnabled(bool enabled) { A().collectionEnabled.store(enabled); }
bool IsAnalyticsCollectionEnabled() { return A().collectionEnabled.load(); }

namespace Testing {

void ResetApp() {
  std::lock_guard lock(A().mutex);
  A().answer = DependencyStatus::Available;
  A().checkThrows = false;
  A().collectionEnabled.store(false);
  detail::MainThread::SetLockstep(false);
}

void SetDependencyStatus(DependencyStatus status) {
  std::lock_guard lock(A().mutex);
  A().answer = status;
}

void SetDependencyCheckThrows(bool throws) {
  std::lock_guard lock(A().mutex);
  A().checkThrows = throws;
}

// Waiting comes first: a job still running could otherwise write its result into state that was
// just reset.
void Reset() {
  detail::CompletionThread::WaitIdle();
  detail::MainThread::Clear();
  ResetApp();
  ResetRemoteConfig();
  ResetMessaging();
}

void WaitForCompletions() { detail::CompletionThread::WaitIdle(); }

}  // namespace Testing
}  // namespace Vendors::Firebase

namespace {
const int kReset = Engine::Runtime::AddResetHook("Firebase stand-in", Engine::Runtime::kResetVendors,
                                                 [] { Vendors::Firebase::Testing::Reset(); });
}  // namespace
