#pragma once
// FirebaseInstance (SDK) — the start-up gate every Firebase user goes through.
//
//   HasInstance()        true once the dependency check found Firebase available (the default app exists)
//   TryCall(callback)    runs callback now when Firebase is up; while the check runs, queues it behind the
//                        earlier ones; otherwise starts the check and queues it. When the check ends every
//                        queued callback runs once, in order, on the frame thread — also when the check
//                        failed (HasInstance then stays false)
//   ResetForTests()      forgets the app, the queue and the in-progress mark
//
// Frame thread only.
#include <functional>

namespace KorvelSDK::Runtime::Core {

class FirebaseInstance {
 public:
  FirebaseInstance() = delete;

  static bool HasInstance();
  static void TryCall(std::function<void()> callback);
  static bool IsInitializing();
  static void ResetForTests();
};

}  // namespace KorvelSDK::Runtime::Core
