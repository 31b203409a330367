/*
 * Holds callers back until a single asynchronous dependency check has ended. TryCall picks one of
 * three paths from the shared Gate: run now, join the queue, or queue and start the check.
 * OnDependencyCheck settles the Gate's state first and then drains the queue through Run.
 */
#include "FirebaseServices/Core/FirebaseInstance.h"

#include <exception>
#include <string>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Vendors/Firebase/App.h"

namespace KorvelSDK::Runtime::Core {
namespace {

namespace Firebase = Vendors::Firebase;

// A non-null app means Firebase is up; with app null, initializing tells a running check from
// none.
struct Gate {
  Firebase::FirebaseApp* app = nullptr;
  bool initializing = false;
  std::vector<std::function<void()>> pending;
};

// Built on first use, so it does not depend on the order of static initialisation across files.
Gate& G() {
  static Gate gate;
  return gate;
}

// Catches per callback, so one that throws a std::exception does not keep the later ones from
// running.
void Run(const std::function<void()>& callback) {
  try {
    if (callback) callback();
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("Firebase callback failed: ") + e.what());
  }
}

// The queue is taken whole before running it, so a callback that calls TryCall again is handled by the
// state the check left (run at once when Firebase is up, a fresh check otherwise), never lost.
void RunPending() {
  std::vector<std::function<void()>> pending;
  pending.swap(G().pending);
  for (const auto& callback : pending) Run(callback);
}

void OnDependencyCheck(const Firebase::Task<Firebase::DependencyStatus>& task) {
  // Result is read only from a successful task; a failed or cancelled one counts as unavailable.
  Firebase::DependencyStatus status =
      task.IsCompletedSuccessfully() ? task.Result() : Firebase::DependencyStatus::UnavailableOther;
  // Cleared before the queue runs: a nested TryCall would otherwise join a queue that no check is
  // left to drain.
  G().initializing = false;
  if (status == Firebase::DependencyStatus::Available) {
    G().app = Firebase::FirebaseApp::DefaultInstance();
    Firebase::SetAnalyticsCollectionEnabled(true);
    RunPending();
    Engine::Log::Info("Firebase Available!");
  } else {
    // app is still null here, so a callback cannot take being called as proof that Firebase is up;
    // HasInstance tells.
    RunPending();
    Engine::Log::Error(
        Engine::Log::Format("Could not resolve all Firebase dependencies: {0}", Engine::EnumName(status)));
  }
}

}  // namespace

bool FirebaseInstance::HasInstance() { return G().app != nullptr; }

bool FirebaseInstance::IsInitializing() { return G().initializing; }

void FirebaseInstance::TryCall(std::function<void()> callback) {
  if (G().app) {
    Engine::Log::Info("Instance already exists. Call event");
    Run(callback);
    return;
  }
  if (G().initializing) {
    Engine::Log::Info("Instance is initializing. Push event to pending stack");
    G().pending.push_back(std::move(callback));
    return;
  }
  Engine::Log::Info("Initializing Firebase Instance");
  G().initializing = true;
  // Queued before the check starts, so the completion finds it however soon it comes.
  G().pending.push_back(std::move(callback));
  try {
    Firebase::FirebaseApp::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(&OnDependencyCheck);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("Firebase initialization failed: ") + e.what());
    G().initializing = false;
  }
}

void FirebaseInstance::ResetForTests() { G() = Gate{}; }

}  // namespace KorvelSDK::Runtime::Core

namespace {
const int kReset = Engine::Runtime::AddResetHook("FirebaseInstance", Engine::Runtime::kResetServices,
                                                 [] { KorvelSDK::Runtime::Core::FirebaseInstance::ResetForTests(); });
}  // namespace
