/*
 * Sends vibration lengths to the Android bridge, or to a log and a record on other platforms. All
 * calls share one static state. On Android a bridge must be installed and then Init run, since
 * Init sets the flags that choose between the effect call, the plain call and nothing.
 */
#include "Audio/Vibration.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

namespace Korvel {
namespace {

struct State {
  std::unique_ptr<Vibration::AndroidBridge> bridge;
  bool vibrator = false;  // Init found the vibrator service
  bool effects = false;   // … and the effect class (API level 26 or later)
  std::vector<int64_t> desktop;
};

State& S() {
  static State state;
  return state;
}

bool OnAndroid() { return Engine::Application::platform() == Engine::RuntimePlatform::Android; }

}  // namespace

void Vibration::SetAndroidBridge(std::unique_ptr<AndroidBridge> bridge) {
  // A new bridge clears what Init learned from the old one, so Android stays still until Init runs
  // again.
  S().bridge = std::move(bridge);
  S().vibrator = false;
  S().effects = false;
}

void Vibration::Init() {
  State& s = S();
  s.vibrator = false;
  s.effects = false;
  if (!OnAndroid()) return;
  if (!s.bridge) {
    Engine::Log::Warning("Vibration: no Android bridge in this build; the device will not vibrate");
    return;
  }
  s.vibrator = s.bridge->GetVibrator();
  if (s.vibrator && s.bridge->SdkInt() >= kEffectApiLevel)
    s.effects = s.bridge->LoadClass("android.os.VibrationEffect");
}

void Vibration::VibrateAndroid(int64_t milliseconds) {
  State& s = S();
  if (!OnAndroid()) {
    s.desktop.push_back(milliseconds);
    Engine::Log::Info(Engine::Log::Format("Vibration: {0} ms", milliseconds));
    return;
  }
  if (!s.bridge || !s.vibrator) return;
  if (s.effects) {
    s.bridge->VibrateOneShot(milliseconds, kDefaultAmplitude);
  } else {
    s.bridge->Vibrate(milliseconds);
  }
}

void Vibration::Vibrate(HapticType type) {
  const int64_t length = HapticLength(type);
  // A zero length stops here, so None reaches neither the device nor the desktop record.
  if (length > 0) VibrateAndroid(length);
}

const std::vector<int64_t>& Vibration::DesktopVibrations() { return S().desktop; }
void Vibration::ClearDesktopVibrations() { S().desktop.clear(); }

}  // namespace Korvel
