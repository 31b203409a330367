/*
 * Gives analytics tests a known starting state and two ways to see results: the recorder shows
 * what the hub passes to a back-end, and Lines() shows what the vendors wrote to the log in the
 * test's data folder. Much of the state is static and outlives a test, so the fixture resets it
 * both before and after. A test that wants only the recorder calls RecordOnly before it drives the
 * hub. Firebase finishes work on another thread, so waiting for it takes both frames and
 * completions.
 */
#pragma once
// A fresh hub, facade, vendors, preferences and data folder per test, and a back-end that records what the
// hub hands it (names, parameters with their types) so tests read exactly what a back-end receives.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Analytics/Sdk/TrackingManager.h"
#include "Analytics/TrackingManager.h"
#include "Analytics/TrackingManagerCustom.h"
#include "FirebaseServices/Core/FirebaseInstance.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Platform/Engine/Calendar.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Vendors/Adjust/AdjustTesting.h"
#include "Platform/Vendors/AnalyticsLog/AnalyticsLog.h"
#include "Platform/Vendors/Firebase/FirebaseAnalyticsTesting.h"
#include "Platform/Vendors/Firebase/Testing.h"
#include "Support/AnalyticsLines.h"
#include "Support/EngineFixture.h"
#include "Support/TempDataDir.h"

namespace AnalyticsTests {

namespace Sdk = KorvelSDK::Runtime::Analytics;
using Hub = Sdk::TrackingManager;

// "name" or "name:type" texts of a parameter list, e.g. "level=3:int", "play_mode=none:text".
inline std::string Describe(const std::string& key, const Sdk::TrackingValue& value) {
  // The table is indexed by the variant's active alternative, so its order must follow the
  // alternatives of TrackingValue. An int 3 has index 2 and gives "level=3:int". An alternative
  // added there without a name here would read past the end of the array.
  static const char* kTypes[] = {"absent", "bool", "int", "int64", "float", "double", "text"};
  return key + "=" + Sdk::TrackingValueText(value) + ":" + kTypes[value.index()];
}

// The meaning of the parameters depends on the call: described "key=value:type" texts for an
// event, the bare value for a property, the amount and currency for "iap", the amount and network
// for "adrevenue". The name is then the event, the property key, the product or the ad source.
struct Received {
  std::string call;  // "event", "property", "iap", "adrevenue"
  std::string name;
  std::vector<std::string> parameters;
};

class RecordingAdapter : public Sdk::MmpAdapter {
 public:
  // A non-empty text turns the recorder into a back-end that fails: each call then throws a
  // runtime_error with that text and records nothing.
  explicit RecordingAdapter(std::string throwWith = {}) : throwWith_(std::move(throwWith)) {}

  std::vector<Received> received;

  void LogEvent(const std::string& name) override { Record({"event", name, {}}); }
  void LogEvent(const std::string& name, const Sdk::TrackingMap& parameters) override {
    Received r{"event", name, {}};
    for (const auto& [key, value] : parameters) r.parameters.push_back(Describe(key, value));
    Record(std::move(r));
  }
  void LogEvent(const std::string& name, const Sdk::TrackingPairs& parameters) override {
    Received r{"event", name, {}};
    for (const auto& [key, value] : parameters) r.parameters.push_back(Describe(key, value));
    Record(std::move(r));
  }
  void SetUserProperty(const std::string& key, const std::string& value) override {
    Record({"property", key, {value}});
  }
  // The last two arguments are dropped, so a test cannot check them through the recorder.
  void TrackIAPRevenue(double revenue, const std::string& currency, const std::string& product, const std::string&,
                       const std::string&) override {
    Record({"iap", product, {Sdk::TrackingValueText(revenue), currency}});
  }
  void TrackAdRevenue(KorvelSDK::Runtime::Ads::AdNetworkType source, double revenue, const std::string& network,
                      const std::string&, const std::string&) override {
    // The enumerator is stored by its name, so this overload and the one taking a text source
    // leave records of the same form.
    Record({"adrevenue", Engine::EnumName(source), {Sdk::TrackingValueText(revenue), network}});
  }
  void TrackAdRevenue(const std::string& source, double revenue, const std::string& network, const std::string&,
                      const std::string&) override {
    Record({"adrevenue", source, {Sdk::TrackingValueText(revenue), network}});
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& r : received) out.push_back(r.name);
    return out;
  }

 private:
  // Every override ends here, so the scripted failure applies to all of them alike, and it is
  // thrown before anything is stored.
  void Record(Received r) {
    if (!throwWith_.empty()) throw std::runtime_error(throwWith_);
    received.push_back(std::move(r));
  }
  std::string throwWith_;
};

// Distinct classes, for the registration rules that compare classes.
class OtherRecordingAdapter : public RecordingAdapter {};

class AnalyticsTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetAll();
  }
  void TearDown() override {
    // The log is shut down while the data folder still exists: dataDir is a member, so it is
    // destroyed only after TearDown has returned.
    Vendors::AnalyticsLog::Shutdown();
    ResetAll();
    Engine::Calendar::ClearFixedStart();
    EngineTest::TearDown();
  }
  // Goes from the vendors up to the services built on them and then to the hub and facade.
  // Unloading the preferences keeps one test's values from staying in memory for the next.
  static void ResetAll() {
    Vendors::Firebase::Testing::Reset();
    Vendors::Firebase::Testing::ResetAnalytics();
    Vendors::Adjust::Testing::Reset();
    KorvelSDK::Runtime::Core::FirebaseInstance::ResetForTests();
    Korvel::FirebaseService::FirebaseRemote::ResetProcessStateForTests();
    Hub::ResetForTests();
    TrackingManagerCustom::ResetForTests();
    Korvel::Analytics::TrackingManager::AdjustAppTokenSource = nullptr;
    Engine::PlayerPrefs::Unload();
  }

  // A hub with no back-end but the recorder (settings asking for none).
  std::shared_ptr<RecordingAdapter> RecordOnly() {
    auto settings = std::make_shared<Sdk::GdkTrackingSettings>();
    // The settings are in place before the first adapter is added. The hub and the test share the
    // returned recorder, so the test can read it after driving the hub.
    Hub::UseSettingsForTests(settings);
    auto recorder = std::make_shared<RecordingAdapter>();
    Hub::AddAdapter(recorder);
    return recorder;
  }

  // Steps frames, letting the Firebase completion thread finish between them, until Firebase is up.
  static bool FramesUntilFirebaseUp(int maxFrames = 30) {
    for (int i = 0; i < maxFrames; ++i) {
      if (KorvelSDK::Runtime::Core::FirebaseInstance::HasInstance()) return true;
      // Completions are waited for before the step, so the frame that follows can act on them.
      Vendors::Firebase::Testing::WaitForCompletions();
      Engine::Runtime::Step(1.0 / 60.0);
    }
    // The last step of the loop may be the one that brings Firebase up, so it is asked once more
    // before giving up.
    return KorvelSDK::Runtime::Core::FirebaseInstance::HasInstance();
  }

  std::vector<nlohmann::ordered_json> Lines() const { return TestSupport::AnalyticsLines(dataDir.path()); }

  TestSupport::TempDataDir dataDir;
};

}  // namespace AnalyticsTests
