#pragma once
// InitSDK — the SDK start-up component (scene singleton, kept with the services): registers the Adjust
// back-end with the tracking hub (which starts the Adjust SDK), then learns the Firebase Analytics
// app-instance id once Firebase is up and logs "Firebase App Instance Id: " + id.
//
//   firebaseAppInstanceId   the id once known, process-wide (the IronSource manager's user id); empty until
//                           then, and for good when Firebase never starts
//
// The work is the analytics layer's attribution start-up, which this component carries in the scene.
#include <string>

#include "Analytics/Sdk/AdjustInitializer.h"
#include "Foundation/SingletonBehaviour.h"

class InitSDK : public SingletonBehaviour<InitSDK> {
 public:
  static inline std::string& firebaseAppInstanceId =
      KorvelSDK::Runtime::Analytics::AdjustInitializer::firebaseAppInstanceId;

  void Awake() override;
};
