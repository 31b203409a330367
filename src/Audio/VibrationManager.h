#pragma once
// VibrationManager — the vibration service: one vibration per haptic step, obeying the profile's switch.
//
//   Start()          Vibration::Init()
//   Vibrate(type)    nothing while the profile's Vibrate is off, or for None; otherwise one vibration of
//                    the step's length (HapticType.h)
#include "Audio/HapticType.h"
#include "Foundation/SingletonBehaviour.h"

namespace Korvel {

class VibrationManager : public SingletonBehaviour<VibrationManager> {
 public:
  void Start() override;
  void Vibrate(HapticType type);
};

}  // namespace Korvel
