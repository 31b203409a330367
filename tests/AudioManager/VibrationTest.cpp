// Vibration: the profile's switch, the length of each haptic step, the desktop record, and the Android
// path (behind the platform check) through a bridge that records the Java calls it would make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Audio/Vibration.h"
#include "Audio/VibrationManager.h"
#include "AudioFixture.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

using namespace AudioManagerTest;
using Korvel::HapticType;
using Korvel::Vibration;
using Korvel::VibrationManager;

namespace {

class VibrationTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    Vibration::ClearDesktopVibrations();
    MakeServices();
    vibration = VibrationManager::Instance();
    ASSERT_NE(vibration, nullptr);
  }
  void TearDown() override {
    Engine::Application::SetPlatformForTests(std::nullopt);
    Vibration::SetAndroidBridge(nullptr);
    Vibration::ClearDesktopVibrations();
    AudioTest::TearDown();
  }
  VibrationManager* vibration = nullptr;
};

struct LengthCase {
  HapticType type;
  int64_t milliseconds;
};

class HapticLengths : public VibrationTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(HapticLengths, OneVibrationOfTheStepsLengthIsRecordedAndLogged) {
  Engine::LogCapture log;
  vibration->Vibrate(GetParam().type);
  EXPECT_EQ(Vibration::DesktopVibrations(), std::vector<int64_t>{GetParam().milliseconds});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Vibration: " + std::to_string(GetParam().milliseconds) + " ms"));
}

INSTANTIATE_TEST_SUITE_P(Steps, HapticLengths,
                         ::testing::Values(LengthCase{HapticType::VerySmall, 35}, LengthCase{HapticType::Tiny, 40},
                                           LengthCase{HapticType::Small, 45}, LengthCase{HapticType::Medium, 50},
                                           LengthCase{HapticType::Large, 60}, LengthCase{HapticType::VeryLarge, 70},
                                           LengthCase{HapticType::Huge, 80}, LengthCase{HapticType::Gigantic, 90},
                                           LengthCase{HapticType::Enormous, 100}, LengthCase{HapticType::Immense, 150}),
                         [](const auto& info) { return Engine::EnumName(info.param.type); });

TEST_F(VibrationTest, SwitchedOffInTheProfileOrNoneDoesNothing) {
  vibration->Vibrate(HapticType::None);
  EXPECT_TRUE(Vibration::DesktopVibrations().empty());
  profile->SetVibrate(false);
  Engine::LogCapture log;
  vibration->Vibrate(HapticType::Medium);
  vibration->Vibrate(HapticType::Immense);
  EXPECT_TRUE(Vibration::DesktopVibrations().empty());
  EXPECT_FALSE(log.ContainsSubstring("Vibration"));
  profile->SetVibrate(true);
  vibration->Vibrate(HapticType::Medium);
  EXPECT_EQ(Vibration::DesktopVibrations(), std::vector<int64_t>{50});
}

// The Java calls the Android path makes, in order.
class RecordingBridge : public Vibration::AndroidBridge {
 public:
  RecordingBridge(int sdk, bool hasVibrator, std::vector<std::string>* calls)
      : sdk_(sdk), hasVibrator_(hasVibrator), calls_(calls) {}
  int SdkInt() override { return sdk_; }
  bool GetVibrator() override {
    calls_->push_back("getSystemService(vibrator)");
    return hasVibrator_;
  }
  bool LoadClass(std::string_view name) override {
    calls_->push_back("class " + std::string(name));
    return true;
  }
  void VibrateOneShot(int64_t ms, int amplitude) override {
    calls_->push_back("vibrate(createOneShot(" + std::to_string(ms) + ", " + std::to_string(amplitude) + "))");
  }
  void Vibrate(int64_t ms) override { calls_->push_back("vibrate(" + std::to_string(ms) + ")"); }

 private:
  int sdk_;
  bool hasVibrator_;
  std::vector<std::string>* calls_;
};

struct AndroidCase {
  const char* name;
  int sdk;
  bool hasVibrator;
  std::vector<std::string> calls;
};

void PrintTo(const AndroidCase& c, std::ostream* os) { *os << c.name; }

class AndroidPath : public VibrationTest, public ::testing::WithParamInterface<AndroidCase> {};

TEST_P(AndroidPath, InitThenAMediumVibrationMakesTheseJavaCalls) {
  const AndroidCase& c = GetParam();
  std::vector<std::string> calls;
  Engine::Application::SetPlatformForTests(Engine::RuntimePlatform::Android);
  Vibration::SetAndroidBridge(std::make_unique<RecordingBridge>(c.sdk, c.hasVibrator, &calls));
  Vibration::Init();
  vibration->Vibrate(HapticType::Medium);
  EXPECT_EQ(calls, c.calls);
  EXPECT_TRUE(Vibration::DesktopVibrations().empty()) << "the desktop record is for the desktop only";
}

INSTANTIATE_TEST_SUITE_P(
    Devices, AndroidPath,
    ::testing::Values(AndroidCase{"Api26",
                                  26,
                                  true,
                                  {"getSystemService(vibrator)", "class android.os.VibrationEffect",
                                   "vibrate(createOneShot(50, -1))"}},
                      AndroidCase{"Api25", 25, true, {"getSystemService(vibrator)", "vibrate(50)"}},
                      AndroidCase{"NoVibrator", 30, false, {"getSystemService(vibrator)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VibrationTest, OnAndroidWithoutABridgeNothingVibratesAndInitSaysWhy) {
  Engine::Application::SetPlatformForTests(Engine::RuntimePlatform::Android);
  Engine::LogCapture log;
  Vibration::Init();
  vibration->Vibrate(HapticType::Large);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                           "Vibration: no Android bridge in this build; the device will not vibrate"));
  EXPECT_TRUE(Vibration::DesktopVibrations().empty());
}

}  // namespace
