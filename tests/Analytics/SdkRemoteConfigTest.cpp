/*
 * Checks how the remote config component gathers its default values, registers them with Firebase
 * and answers typed reads. Each test makes the component and may add data before the first frame;
 * running frames then builds and registers the defaults until the component reports itself loaded.
 * From that point on added data is refused with a warning. Registration finishes on another
 * thread, so the tests wait for completions as well as running frames, and the last one adds data
 * while that is going on.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Analytics/Sdk/RemoteConfig.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "FirebaseServices/RemoteDefaults.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Vendors/Firebase/Testing.h"
#include "Support/EngineFixture.h"
#include "Support/TempDataDir.h"

namespace AnalyticsTests {
namespace {

using KorvelSDK::Runtime::RemoteConfig::RemoteConfig;
namespace Firebase = Vendors::Firebase;

class SdkRemoteConfigTest : public TestSupport::EngineTest {
 protected:
  // No frame has run when this returns, so a test can still add data before the component starts.
  // The flag set here is a mark that a later test looks for in the registered JSON.
  RemoteConfig* Make() {
    auto* config = Engine::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
    config->defaultRemoteConfigData.gameRemote.ShowMoregameVictory = true;
    return config;
  }
  bool Load(RemoteConfig* config) {
    // Each try first waits for pending completions, then asks whether the component is loaded.
    // After 200 frames without success the result is false.
    return FramesUntil(
        [config] {
          Firebase::Testing::WaitForCompletions();
          return config->IsLoaded();
        },
        200);
  }
  TestSupport::TempDataDir dataDir;
};

TEST_F(SdkRemoteConfigTest, DefaultsAreTheFiveRecordsAsJsonTextWithTheAddedDataOverThem) {
  RemoteConfig* config = Make();
  // This key matches one of the five records. The added value takes the record's place in the map,
  // so GameRemote stays fourth and isn't appended at the end.
  config->AddData("GameRemote", R"({"override":1})");
  config->AddData("Extra", 7);
  config->AddData("Extra", 8);  // replaces
  Frames(1);
  Firebase::ConfigDefaults defaults = config->GetDefaultData();
  std::vector<std::string> keys;
  for (const auto& [key, value] : defaults) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"DailyRewardConfig", "FirebaseConfig", "IAPConfig", "GameRemote",
                                            "ItemInGameConfig", "Extra"}));
  EXPECT_EQ(defaults["GameRemote"], R"({"override":1})");
  EXPECT_EQ(defaults["Extra"], 8);
  ASSERT_TRUE(defaults["FirebaseConfig"].is_string()) << "records go to the service as JSON text";
  // Added data is written to both the current and the default set, so both must hold the later
  // value, 8.
  EXPECT_EQ(config->remoteConfigData._additionalData.at("Extra"), 8);
  EXPECT_EQ(config->defaultRemoteConfigData._additionalData.at("Extra"), 8);
}

TEST_F(SdkRemoteConfigTest, AfterLoadingAddDataOnlyWarnsAndTheStoreDefaultsSurvive) {
  // The store's own defaults are registered first; the component's set must not wipe them.
  ASSERT_TRUE(Firebase::RemoteConfig::DefaultInstance()
                  .SetDefaultsAsync({{"moregameInfor", R"({"Moregames":[]})"}, {"gdk_string_test", "hello"}})
                  .Wait(5));
  RemoteConfig* config = Make();
  Engine::LogCapture log;
  ASSERT_TRUE(Load(config));
  Firebase::Testing::WaitForCompletions();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "KORVEL SDK: Task was successfully."));
  EXPECT_TRUE(log.ContainsSubstring("KORVEL SDK: Remote data loaded at "));
  EXPECT_TRUE(log.Contains("hello"));  // "gdk_string_test", read once the registration ended
  EXPECT_EQ(config->GetString("moregameInfor"), R"({"Moregames":[]})");
  EXPECT_NE(config->GetString("GameRemote").find(R"("ShowMoregameVictory":true)"), std::string::npos);

  config->AddData("Late", 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "KORVEL SDK: Remote data already loaded."));
  // The refusal has to be complete: the late key is missing from the defaults and from the current
  // data alike.
  EXPECT_EQ(config->GetDefaultData().count("Late"), 0u);
  EXPECT_FALSE(config->remoteConfigData._additionalData.contains("Late"));
}

TEST_F(SdkRemoteConfigTest, TypedGettersAnswerZeroValuesAndLogTheError) {
  ASSERT_TRUE(Firebase::RemoteConfig::DefaultInstance()
                  .SetDefaultsAsync({{"word", "seven"}, {"number", 7}, {"ratio", 0.5}, {"flag", true}})
                  .Wait(5));
  // No frames are run here, so the getters are tested against the service's registered values
  // without the component having loaded.
  RemoteConfig* config = Make();
  EXPECT_EQ(config->GetLong("number"), 7);
  EXPECT_EQ(config->GetDouble("ratio"), 0.5);
  EXPECT_TRUE(config->GetBoolean("flag"));
  Engine::LogCapture log;
  EXPECT_EQ(config->GetLong("word"), 0);
  EXPECT_EQ(config->GetDouble("word"), 0.0);
  EXPECT_FALSE(config->GetBoolean("word"));
  // Each failed read logs one line. Only the whole-number message has this exact text, so it is
  // counted once among three lines.
  EXPECT_EQ(log.Count(R"(<color=red>Failed to load remote data: "seven" is not a whole number</color>)"), 1);
  EXPECT_EQ(log.Lines().size(), 3u);
}

// AddData on the frame thread while the completion thread builds and registers the defaults: every value is
// either in the registered map or refused with the warning, never half-seen (and ThreadSanitizer sees no race).
TEST_F(SdkRemoteConfigTest, AddDataRacingTheRegistrationIsEitherRegisteredOrRefused) {
  RemoteConfig* config = Make();
  Engine::LogCapture log;
  int added = 0;
  // Adds 25 values before each frame so that some are likely to meet the registration midway. The
  // limit of 400 frames keeps the loop from running forever if loading never ends.
  for (int frame = 0; frame < 400 && !config->IsLoaded(); ++frame) {
    for (int i = 0; i < 25; ++i, ++added) config->AddData("k" + std::to_string(added), added);
    Frames(1);
  }
  // One more batch after the loop makes sure that, once loaded, the refusing path is used too.
  for (int i = 0; i < 25; ++i, ++added) config->AddData("k" + std::to_string(added), added);
  ASSERT_TRUE(Load(config));
  Firebase::Testing::WaitForCompletions();
  int registered = 0;
  for (int i = 0; i < added; ++i) {
    // A key that reached the registered map is answered from the defaults, so its source tells it
    // apart from a key that was refused.
    if (Firebase::RemoteConfig::DefaultInstance().GetValue("k" + std::to_string(i)).Source ==
        Firebase::ValueSource::DefaultValue) {
      ++registered;
    }
  }
  const int refused = log.Count("KORVEL SDK: Remote data already loaded.");
  // With 50 values added and 25 registered, 25 warnings are expected. A value lost without a
  // warning makes the sum too small, and one both registered and refused makes it too large.
  EXPECT_EQ(registered + refused, added);
}

}  // namespace
}  // namespace AnalyticsTests
