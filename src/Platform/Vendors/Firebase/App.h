#pragma once
// FirebaseApp — the Firebase app and its dependency check, as the SDK offers them.
//
//   FirebaseApp::CheckAndFixDependenciesAsync()   Task<DependencyStatus>, ended on the completion thread;
//                                                 on the desktop the dependencies are always Available
//                                                 (tests can answer another status, or make the call throw)
//   FirebaseApp::DefaultInstance()                the default app ("[DEFAULT]"), created on first call;
//                                                 lives for the whole process
//   app->Name()
//
//   SetLockstepCompletions(on)   headless runs: every frame first waits until the completion thread is idle, so
//                                stepped frames see completions at the same frame on every run (a fetch over
//                                the network then holds its frame until it ends)
//
//   Shutdown()                   at exit, before the services its jobs use go: drops queued completions, ends
//                                a running web request early and joins the completion thread (frame thread)
//
//   Analytics collection: SetAnalyticsCollectionEnabled(bool) / IsAnalyticsCollectionEnabled()
//   (the start-up gate turns it on once the app is up; nothing is collected before)
#include <string>

#include "Platform/Engine/Json.h"
#include "Platform/Vendors/Firebase/Task.h"

namespace Vendors::Firebase {

#define VENDORS_FIREBASE_DEPENDENCY_STATUS_VALUES(X) \
  X(Available, 0)                                    \
  X(UnavailableMissing, 1)                           \
  X(UnavailableDisabled, 2)                          \
  X(UnavailableUpdating, 3)                          \
  X(UnavailableOther, 4)
THRUMBO_ENUM(DependencyStatus, int, VENDORS_FIREBASE_DEPENDENCY_STATUS_VALUES)

class FirebaseApp {
 public:
  // Throws std::runtime_error when a test asked the check to fail to start.
  static Task<DependencyStatus> CheckAndFixDependenciesAsync();
  static FirebaseApp* DefaultInstance();

  const std::string& Name() const { return name_; }

 private:
  explicit FirebaseApp(std::string name) : name_(std::move(name)) {}
  std::string name_;
};

void SetLockstepCompletions(bool on);
void Shutdown();

void SetAnalyticsCollectionEnabled(bool enabled);
bool IsAnalyticsCollectionEnabled();

}  // namespace Vendors::Firebase
