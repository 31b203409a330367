#pragma once
// AdjustInitializer — a start-up component: registers the Adjust back-end with the hub (which starts the
// Adjust SDK), then learns the Firebase Analytics app-instance id once Firebase is up.
//
//   Start()                  AddMmpAdapter(new AdjustAdapter(hub settings)); then the instance-id wait
//   firebaseAppInstanceId    the id once known (process-wide; the IronSource manager's user id);
//                            logged as "Firebase App Instance Id: " + id
//
// The start-up services' InitSDK adds it in the splash scene; add no second one (a second Adjust back-end is refused).
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Routine.h"

namespace KorvelSDK::Runtime::Analytics {

class AdjustInitializer : public Engine::Component {
 public:
  static inline std::string firebaseAppInstanceId;

  void Start() override;

 private:
  Engine::Routine WaitForAppInstanceId();
};

}  // namespace KorvelSDK::Runtime::Analytics
