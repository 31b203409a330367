#pragma once
// FirebaseRemote — the store of remotely tunable settings: eighteen records fed by Remote Config.
//
//   FirebaseRemote::Instance()                 the scene singleton (kept on the splash scene's service root)
//   GetApiInfor() ... GetNativeBannerConfig()  the live record of each key (FIREBASE_REMOTE_KEYS); the default
//                                              record until IsFirebaseGetDataCompleted, final after it. Valid
//                                              while the store lives; callers read, never write
//   apiInforDF ... nativeBannerConfigDF        the shipped default records; set before the object wakes
//                                              (LoadRemoteDefaults does it from Resources/RemoteDefaults/)
//   IsFirebaseInitCompleted                    the start-up gate has called the store back (process-wide)
//   IsFirebaseFetchCompleted()                 this store's fetch has ended, whatever its outcome
//   IsFirebaseGetDataCompleted                 every key was read into its live record (process-wide)
//   OnSetDefault                               raised once with the defaults just before they are
//                                              registered; handlers may add keys of their own
//   RequestPermissionAsync()                   asks for notification permission, then waits to log the token
//
// Start-up, once per process: the object wakes → defaults in use → gate passed (Init: flag, fetch, token
// wait) → fetch ended → defaults registered → keys read → IsFirebaseGetDataCompleted.
//
// Threads: the fetch completion and the read of the keys run on the Remote Config completion thread. Their
// state lives in a shared block the completions hold, so a store destroyed meanwhile is never touched. The
// live records are written there and published by a release store of IsFirebaseGetDataCompleted after the
// last one; getters load the flag with acquire and hand out the live record only when it is set, so the
// frame thread never reads a record while it is being replaced.
#include <atomic>
#include <memory>

#include "FirebaseServices/RemoteRecords.h"
#include "FirebaseServices/ServiceEvent.h"
#include "Foundation/SingletonBehaviour.h"
#include "Platform/Vendors/Firebase/RemoteConfig.h"

namespace Korvel::FirebaseService {

namespace detail {
struct RemoteStoreState;
}

class FirebaseRemote : public SingletonBehaviour<FirebaseRemote> {
 public:
  FirebaseRemote();
  ~FirebaseRemote() override;

#define FIREBASE_REMOTE_DECLARE_(Record, live) \
  Record live##DF;                             \
  const Record& Get##Record() const;
  FIREBASE_REMOTE_KEYS(FIREBASE_REMOTE_DECLARE_)
#undef FIREBASE_REMOTE_DECLARE_

  static inline std::atomic<bool> IsFirebaseInitCompleted{false};
  static inline std::atomic<bool> IsFirebaseGetDataCompleted{false};
  bool IsFirebaseFetchCompleted() const;

  static inline ServiceEvent<Vendors::Firebase::ConfigDefaults&> OnSetDefault;

  void RequestPermissionAsync();

  // Tests: the process-wide flags and handlers back to their start.
  static void ResetProcessStateForTests();

 protected:
  void Awake() override;

 private:
  void Init();
  void Fetch();
  Engine::Routine WaitFetchThenRegisterDefaults();
  Engine::Routine WaitDataThenLogToken();

  std::shared_ptr<detail::RemoteStoreState> state_;
};

}  // namespace Korvel::FirebaseService
