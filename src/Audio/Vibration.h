#pragma once
// Vibration — the device layer of the vibration service (static).
//
//   Init()                        Android: finds the vibrator service through the Java bridge (and, on API
//                                 level 26 or later, the class "android.os.VibrationEffect"); elsewhere nothing
//   VibrateAndroid(ms)            one vibration of `ms` milliseconds
//   VibrateVerySmall() … VibrateImmense()   one per haptic step (lengths in HapticType.h)
//
// Where it goes: on Android (Engine::Application::platform()) to the vibrator: "vibrate" with an effect
// from "createOneShot"(ms, -1) on API level 26 or later, "vibrate"(ms) below; without an Android bridge
// installed, nothing. Anywhere else the desktop bridge records each length and logs it
// ("Vibration: <ms> ms"), so a developer sees what the player would have felt.
//
//   SetAndroidBridge(bridge)      the Java side; the Android build (and tests) install one
//   DesktopVibrations() / ClearDesktopVibrations()   the desktop record, oldest first
//
// Frame thread only.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Audio/HapticType.h"

namespace Korvel {

class Vibration {
 public:
  Vibration() = delete;

  // The Java calls the vibration needs, as the engine's Android bridge makes them.
  class AndroidBridge {
   public:
    virtual ~AndroidBridge() = default;
    virtual int SdkInt() = 0;  // android.os.Build.VERSION.SDK_INT
    // The player class's current activity, its "getSystemService"("vibrator") and its
    // "getApplicationContext"; false when any of them is missing.
    virtual bool GetVibrator() = 0;
    virtual bool LoadClass(std::string_view className) = 0;
    virtual void VibrateOneShot(int64_t milliseconds, int amplitude) = 0;  // vibrate(createOneShot(ms, amplitude))
    virtual void Vibrate(int64_t milliseconds) = 0;                        // vibrate(ms)
  };

  static constexpr int kEffectApiLevel = 26;
  static constexpr int kDefaultAmplitude = -1;

  static void SetAndroidBridge(std::unique_ptr<AndroidBridge> bridge);
  static void Init();
  static void VibrateAndroid(int64_t milliseconds);

  static void Vibrate(HapticType type);  // the step's length; None does nothing
  static void VibrateVerySmall() { Vibrate(HapticType::VerySmall); }
  static void VibrateTiny() { Vibrate(HapticType::Tiny); }
  static void VibrateSmall() { Vibrate(HapticType::Small); }
  static void VibrateMedium() { Vibrate(HapticType::Medium); }
  static void VibrateLarge() { Vibrate(HapticType::Large); }
  static void VibrateVeryLarge() { Vibrate(HapticType::VeryLarge); }
  static void VibrateHuge() { Vibrate(HapticType::Huge); }
  static void VibrateGigantic() { Vibrate(HapticType::Gigantic); }
  static void VibrateEnormous() { Vibrate(HapticType::Enormous); }
  static void VibrateImmense() { Vibrate(HapticType::Immense); }

  static const std::vector<int64_t>& DesktopVibrations();
  static void ClearDesktopVibrations();
};

}  // namespace Korvel
