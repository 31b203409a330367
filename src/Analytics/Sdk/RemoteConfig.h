#pragma once
// KorvelSDK::Runtime::RemoteConfig::RemoteConfig — the maker SDK's own remote-configuration component (an SDK
// singleton, placed in "SPL"). It fetches through the Firebase start-up gate, registers its own defaults beside
// the store's (the service merges them by key), and offers typed getters by key. The game reads its settings
// through FirebaseRemote; this component only has to run its sequence without disturbing the store.
//
//   GetString / GetLong / GetDouble / GetBoolean(key)   the service's value in that type; on an error it logs
//                                      "Failed to load remote data: <message>" and answers "", 0, 0.0, false
//   AddData(key, value)                before loading: into the additional data of both records (replacing the
//                                      key); after: the warning "Remote data already loaded." and nothing else
//   IsLoaded()                         the fetch was handled and the defaults' registration asked for
//   OnSetDefaultValues                 raised before the defaults are built, on the completion thread (set it
//                                      before the component starts)
//   GetDefaultData()                   the default map: the five records, then the additional data over them
//
// Threads: the fetch and registration completions run on the service's completion thread, on a shared state the
// completions hold (a component destroyed meanwhile is never touched). That state's additional data is shared
// with AddData on the frame thread, so it sits behind a lock, and the loaded flag is atomic.
#include <functional>
#include <memory>
#include <string>

#include "Analytics/Sdk/RemoteConfigData.h"
#include "Foundation/SdkSingletonBehaviour.h"
#include "Platform/Vendors/Firebase/RemoteConfig.h"

namespace KorvelSDK::Runtime::RemoteConfig {

class RemoteConfig : public Singleton::SingletonBehaviour<RemoteConfig> {
 public:
  std::function<void()> OnRemoteConfigLoaded;  // never raised
  std::function<void()> OnSetDefaultValues;
  RemoteConfigData remoteConfigData;
  RemoteConfigData defaultRemoteConfigData;

  RemoteConfig();
  bool IsLoaded() const;

  std::string GetString(const std::string& key) const;
  long long GetLong(const std::string& key) const;
  double GetDouble(const std::string& key) const;
  bool GetBoolean(const std::string& key) const;
  void AddData(const std::string& key, nlohmann::json value);
  Vendors::Firebase::ConfigDefaults GetDefaultData() const;

  struct State;

 protected:
  void Start() override;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace KorvelSDK::Runtime::RemoteConfig
