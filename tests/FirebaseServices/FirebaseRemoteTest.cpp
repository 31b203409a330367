#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "FirebaseServices/FirebaseMessaging.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Storage.h"
#include "Platform/Vendors/Firebase/RemoteConfig.h"
#include "Platform/Vendors/detail/Sha256.h"
#include "RemoteStoreFixture.h"

namespace RemoteStoreTests {
namespace {

using namespace Korvel::FirebaseService;

TEST_F(RemoteStoreTest, WithoutServerValuesTheDefaultsBecomeTheLiveRecords) {
  Engine::LogCapture log;
  FirebaseRemote* store = MakeStore();
  EXPECT_TRUE(store->GetRateConfig().CanShow) << "defaults are in use from the start";
  ASSERT_TRUE(FramesUntilData());
  EXPECT_TRUE(FirebaseRemote::IsFirebaseInitCompleted);
  EXPECT_TRUE(store->IsFirebaseFetchCompleted());
  // The 5 here and the 90 and the link below come from MakeStore, which fills the default records
  // after adding the component.
  EXPECT_EQ(store->GetRateConfig().CountShowGuessVoiceMode, 5);
  EXPECT_FLOAT_EQ(store->GetShowAdConfig().TimeAutoShowInterGameBeat, 90);
  EXPECT_EQ(store->GetStoreConfig().GooglePlayLinkGame, "https://example.org/thrumbo");
  EXPECT_EQ(FirebaseRemote::Instance(), store);

  EXPECT_TRUE(log.Contains("Tag Korvel log Fetch completed successfully!"));
  EXPECT_TRUE(log.ContainsSubstring("Tag Korvel log Remote data loaded and ready (last fetch time "));
  EXPECT_TRUE(log.ContainsSubstring("Tag Korvel log  FirebaseRemote - key RateConfig:{"));
  // The count is exactly one, so the key is reported once per load and with the full text of its
  // record.
  EXPECT_EQ(log.Count("Tag Korvel log  FirebaseRemote - key NativeBannerConfig:" +
                      Engine::Json::ToText(store->nativeBannerConfigDF)),
            1);
}

TEST_F(RemoteStoreTest, AConfigurationFileChangesTheLiveRecordsOnlyOnceTheDataIsRead) {
  // The two keys show both accepted forms: ShowAdConfig is a plain object, RateConfig is a string
  // that itself holds JSON text.
  ASSERT_TRUE(Engine::Storage::WriteAllText(
      Firebase::kRemoteConfigFile,
      R"({"ShowAdConfig": {"InterResetBeat": false, "TimeAutoShowInterGameBeat": 45}, "RateConfig": "{\"CanShow\":false}"})"));
  // Set before the store exists, so its fetch cannot finish until the test releases it.
  Firebase::Testing::SetFetchOutcome(Firebase::Testing::FetchOutcome::Hold);
  FirebaseRemote* store = MakeStore();
  // Five frames are enough for initialisation to finish, which shows that the initialised flag and
  // the two data flags are separate stages.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(FirebaseRemote::IsFirebaseInitCompleted);
  EXPECT_FALSE(store->IsFirebaseFetchCompleted());
  EXPECT_FALSE(FirebaseRemote::IsFirebaseGetDataCompleted);
  EXPECT_TRUE(store->GetShowAdConfig().InterResetBeat) << "the default record until the data is read";

  // The held fetch ends here, and the frames that follow let the store read the values and raise
  // its flag.
  Firebase::Testing::ReleaseHeldFetches();
  ASSERT_TRUE(FramesUntilData());
  EXPECT_FALSE(store->GetShowAdConfig().InterResetBeat);
  EXPECT_FLOAT_EQ(store->GetShowAdConfig().TimeAutoShowInterGameBeat, 45);
  // Only CanShow was sent: the counts are a fresh record's, not the default record's 3, 4 and 5.
  const RateConfig& rate = store->GetRateConfig();
  EXPECT_FALSE(rate.CanShow);
  EXPECT_EQ(rate.CountShowBeatMode, 0);
  EXPECT_EQ(rate.CountShowGuessEmojiMode, 0);
  EXPECT_EQ(rate.CountShowGuessVoiceMode, 0);
  EXPECT_FLOAT_EQ(store->GetApiInfor().InterstitialInterval, 30) << "keys not served keep their defaults";
}

TEST_F(RemoteStoreTest, WindowsLineEndsReadTheSameAsPlainOnes) {
  Serve(
      R"({"StoreConfig": "{\r\n  \"GooglePlayLinkGame\": \"https://example.org/a\r\",\r\n  \"ListVersion\": [\"0.1.0\"]\r\n}\r\n"})");
  FirebaseRemote* store = MakeStore();
  ASSERT_TRUE(FramesUntilData());
  EXPECT_EQ(store->GetStoreConfig().GooglePlayLinkGame, "https://example.org/a");
  EXPECT_EQ(store->GetStoreConfig().ListVersion, (std::vector<std::string>{"0.1.0"}));
}

TEST_F(RemoteStoreTest, AMalformedKeyKeepsItsDefaultWhileLaterKeysAreRead) {
  // Three keys are bad in different ways: ShowAdConfig is cut off mid-word, NativeAdFullConfig is
  // empty and NativeBannerConfig is a list instead of an object. RateConfig comes after
  // ShowAdConfig in the table, so its value shows that one failure does not stop the pass.
  Serve(R"({"ApiInfor": "{\"InterstitialInterval\": 12}",
            "ShowAdConfig": "{ \"InterResetBeat\": fals",
            "RateConfig": "{\"CanShow\": false, \"CountShowGuessVoiceMode\": 2}",
            "NativeAdFullConfig": "",
            "NativeBannerConfig": "[1, 2]"})");
  Engine::LogCapture log;
  FirebaseRemote* store = MakeStore();
  ASSERT_TRUE(FramesUntilData()) << "the completed flag is set despite the bad keys";
  EXPECT_FLOAT_EQ(store->GetApiInfor().InterstitialInterval, 12);
  EXPECT_TRUE(store->GetShowAdConfig().InterResetBeat) << "malformed: the default stays";
  EXPECT_FLOAT_EQ(store->GetShowAdConfig().TimeAutoShowInterGameBeat, 90);
  EXPECT_EQ(store->GetRateConfig().CountShowGuessVoiceMode, 2) << "a later key is still read";
  EXPECT_FLOAT_EQ(store->GetNativeBannerConfig().RefreshTimeInterval, 20) << "not an object: the default stays";
  // The received text is logged as it came, even when it cannot be parsed.
  EXPECT_TRUE(log.Contains("Tag Korvel log  FirebaseRemote - key ShowAdConfig:{ \"InterResetBeat\": fals"));
}

// A value that cannot become its record is named once in the log, whatever is wrong with it; a value
// nested too deep to read safely is one of those, and a huge one reaches the log cut short.
TEST_F(RemoteStoreTest, AnUnreadableValueIsLoggedOnceAndKeepsItsDefault) {
  // 70000 brackets deep and properly closed, so the depth is what makes it unreadable. It travels
  // as a string, which keeps the outer document itself shallow.
  const std::string deep = std::string(70000, '[') + std::string(70000, ']');
  const std::string huge = std::string(3 * 1024 * 1024, 'x');
  nlohmann::json document = {{"ShowAdConfig", R"({"InterResetBeat": "yes please"})"},
                             {"NativeBannerConfig", deep},
                             {"ApiInfor", huge},
                             {"RateConfig", R"({"CanShow": false})"}};
  // dump escapes the inner texts, so quotes inside them cannot break the document.
  Serve(document.dump());
  Engine::LogCapture log;
  FirebaseRemote* store = MakeStore();
  ASSERT_TRUE(FramesUntilData());
  EXPECT_TRUE(store->GetShowAdConfig().InterResetBeat) << "a member of the wrong type: the default stays";
  EXPECT_FLOAT_EQ(store->GetNativeBannerConfig().RefreshTimeInterval, 20) << "too deep: the default stays";
  EXPECT_FLOAT_EQ(store->GetApiInfor().InterstitialInterval, 30);
  EXPECT_FALSE(store->GetRateConfig().CanShow) << "the keys around them are still read";

  for (const char* key : {"ShowAdConfig", "NativeBannerConfig", "ApiInfor"}) {
    int lines = 0;
    for (const Engine::LogLine& line : log.Lines()) {
      // rfind with position 0 tries a match at the start alone, so this is a prefix test that does
      // not scan the rest of a long line.
      if (line.level == Engine::LogLevel::Warning &&
          line.text.rfind(std::string("FirebaseRemote - key ") + key + " keeps its value", 0) == 0)
        ++lines;
    }
    EXPECT_EQ(lines, 1) << key;
  }
  EXPECT_TRUE(log.ContainsSubstring("nested deeper than"));
  for (const Engine::LogLine& line : log.Lines()) {
    // The limit of 8192 bytes is checked on every captured line whatever its level, so the 3 MiB
    // value may not slip through in an ordinary message either.
    EXPECT_LT(line.text.size(), 8u * 1024) << "a remote value is logged capped";
  }
  // The shortened line still states the full length, here 3145728 bytes.
  EXPECT_TRUE(log.ContainsSubstring(std::to_string(huge.size()) + " bytes in all"));
}

// Every way a fetch can end is logged, and the store goes on with the defaults.
TEST_F(RemoteStoreTest, FetchOutcomesAreLoggedAndTheDefaultsStillApply) {
  // One way for a fetch to end, with the log lines it must leave. The throttle time matters to the
  // Server case, which uses 600 seconds; the others pass 0.
  struct Case {
    Firebase::Testing::FetchOutcome outcome;
    double throttleSeconds;
    std::vector<std::string> lines;  // exact lines, or a prefix ending in "..."
  };
  const Case cases[] = {
      {Firebase::Testing::FetchOutcome::Fault,
       0,
       {"Tag Korvel log Fetch encountered an error.", "Tag Korvel log Fetch failed for unknown reason"}},
      {Firebase::Testing::FetchOutcome::Cancel, 0, {"Tag Korvel log Fetch canceled."}},
      {Firebase::Testing::FetchOutcome::FinishPending,
       0,
       {"Tag Korvel log Fetch completed successfully!", "Tag Korvel log Latest Fetch call still pending."}},
      {Firebase::Testing::FetchOutcome::Server,
       600,
       {"Tag Korvel log Fetch encountered an error.", "Tag Korvel log Fetch throttled until ..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::EnumName(c.outcome));
    // The cases share one test body, so the engine is reset by hand for each. The document,
    // outcome and throttle are set after the reset and before MakeStore, so the new store's fetch
    // meets them.
    Engine::Runtime::ResetAll();
    // The served CanShow is false and the default is true, so a true reading at the end proves the
    // served value did not get through.
    Serve(R"({"RateConfig": "{\"CanShow\": false}"})");
    Firebase::Testing::SetFetchOutcome(c.outcome);
    Firebase::Testing::ThrottleFor(c.throttleSeconds);
    Engine::LogCapture log;
    FirebaseRemote* store = MakeStore();
    ASSERT_TRUE(FramesUntilData());
    for (const std::string& line : c.lines) {
      // The throttle line ends in a time that depends on the clock, so the three dots are cut off
      // and the rest is searched for as a substring.
      if (line.ends_with("...")) {
        EXPECT_TRUE(log.ContainsSubstring(line.substr(0, line.size() - 3))) << line;
      } else {
        EXPECT_TRUE(log.Contains(line)) << line;
      }
    }
    EXPECT_FALSE(log.ContainsSubstring("Remote data loaded and ready"));
    EXPECT_TRUE(store->GetRateConfig().CanShow) << "nothing fetched was activated";
  }
}

// A bad dependency status does not block start-up: the initialised flag is still set, and the
// served false replaces the default true.
TEST_F(RemoteStoreTest, AFailedDependencyCheckStillFetches) {
  Firebase::Testing::SetDependencyStatus(Firebase::DependencyStatus::UnavailableOther);
  Serve(R"({"RateConfig": "{\"CanShow\": false}"})");
  FirebaseRemote* store = MakeStore();
  ASSERT_TRUE(FramesUntilData());
  EXPECT_TRUE(FirebaseRemote::IsFirebaseInitCompleted);
  EXPECT_FALSE(store->GetRateConfig().CanShow);
}

TEST_F(RemoteStoreTest, AFetchThatNeverEndsLeavesEveryRecordAtItsDefault) {
  Firebase::Testing::SetFetchOutcome(Firebase::Testing::FetchOutcome::Hold);
  Serve(R"({"RateConfig": "{\"CanShow\": false}"})");
  FirebaseRemote* store = MakeStore();
  // Thirty frames pass without the data flag, so the helper gives up and returns false. The
  // getters remain usable meanwhile and answer from the defaults.
  EXPECT_FALSE(FramesUntilData(30));
  EXPECT_FALSE(store->IsFirebaseFetchCompleted());
  EXPECT_TRUE(store->GetRateConfig().CanShow);
}

TEST_F(RemoteStoreTest, OnSetDefaultSeesEveryKeyInTableOrderAndMayAddItsOwn) {
  std::vector<std::string> seen;
  // Added before the store is made, because the event is raised during its start-up. The handler
  // captures seen by reference, so seen has to outlive the frames that may call it.
  FirebaseRemote::OnSetDefault.Add([&](Firebase::ConfigDefaults& defaults) {
    for (const auto& [key, value] : defaults) seen.push_back(key);
    // Added after the loop, since inserting while iterating could invalidate the iterator, and so
    // the extra key stays out of seen.
    defaults["moregameInfor"] = R"({"Moregames":[]})";
  });
  FirebaseRemote* store = MakeStore();
  ASSERT_TRUE(FramesUntilData());
  // Compared in order, so adding, removing or moving a record in the table means changing this
  // list; the --print-remote tests also count its 18 entries.
  const std::vector<std::string> expected = {"ApiInfor",
                                             "FirebaseConfig",
                                             "StoreConfig",
                                             "GameRemote",
                                             "SpinConfig",
                                             "DailyRewardConfig",
                                             "SkinConfig",
                                             "IAPConfig",
                                             "IAPId",
                                             "BannerConfig",
                                             "AudioAdsConfig",
                                             "ItemBeatCharacterConfig",
                                             "ItemBeatHorrorCharacterConfig",
                                             "ShowAdConfig",
                                             "MoreGameInPubScale",
                                             "RateConfig",
                                             "NativeAdFullConfig",
                                             "NativeBannerConfig"};
  EXPECT_EQ(seen, expected);
  // The key added by the handler has no record of its own, yet it can be fetched from the
  // configuration. Its source is the defaults because the server sent nothing for it.
  Firebase::ConfigValue added = Firebase::RemoteConfig::DefaultInstance().GetValue("moregameInfor");
  EXPECT_EQ(added.StringValue(), R"({"Moregames":[]})");
  EXPECT_EQ(added.Source, Firebase::ValueSource::DefaultValue);
  EXPECT_EQ(Firebase::RemoteConfig::DefaultInstance().GetValue("RateConfig").StringValue(),
            Engine::Json::ToText(store->rateConfigDF));
}

TEST_F(RemoteStoreTest, TheMessagingTokenIsLoggedOnlyWhenTheConfigAsksForIt) {
  for (bool wanted : {false, true}) {
    SCOPED_TRACE(wanted);
    Engine::Runtime::ResetAll();
    Serve(wanted ? R"({"FirebaseConfig": "{\"LogFirebaseMessagingToken\": true}"})" : "{}");
    Engine::LogCapture log;
    MakeStore();
    ASSERT_TRUE(FramesUntilData());
    // The token is requested asynchronously, so a few more frames after the data let its log line
    // appear, or show that none does.
    for (int i = 0; i < 4; ++i) Frame();
    const std::string device = Engine::SystemInfo::deviceUniqueIdentifier();
    // The expected token is rebuilt from an id derived from the device's identifier, so the test
    // can demand the exact line: once when asked for, otherwise not at all.
    EXPECT_EQ(log.Count("Firebase token async: desktop:" + Vendors::detail::DerivedId("messaging", device)),
              wanted ? 1 : 0);
    EXPECT_FALSE(log.ContainsSubstring(device)) << "the save files' key must never be logged";
  }
}

TEST_F(RemoteStoreTest, TheMessagingListenerStoresTheTokenAndForwardsMessages) {
  Engine::GameObject* object = Engine::GameObject::Create("Messaging");
  object->AddComponent<FirebaseMessaging>();
  std::vector<std::string> tokens, messages;
  FirebaseMessaging::EventOnTokenReceived.Add(
      [&](const Firebase::TokenReceivedEventArgs& e) { tokens.push_back(e.Token); });
  FirebaseMessaging::EventOnMessageReceived.Add(
      [&](const Firebase::MessageReceivedEventArgs& e) { messages.push_back(e.Message.MessageId); });
  for (int i = 0; i < 4; ++i) Frame();
  // Asserted rather than expected, because tokens[0] below is undefined on an empty list.
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(FirebaseMessaging::FirebaseMessagingToken, tokens[0]);

  Firebase::FirebaseMessage message;
  message.MessageId = "welcome";
  Firebase::Testing::DeliverMessage(message);
  Frame();
  EXPECT_EQ(messages, (std::vector<std::string>{"welcome"}));

  // Destruction gets a frame to take effect before the second delivery. The test's own handler
  // stays attached, so a count still at 1 means the component no longer forwards.
  Engine::Destroy(object);
  Frame();
  Firebase::Testing::DeliverMessage(message);
  Frame();
  EXPECT_EQ(messages.size(), 1u) << "the subscription ended with the component";
}

// The completion thread replaces the records while the frame thread reads them every frame: a reader
// sees the defaults until the flag, then every final record (run this one under ThreadSanitizer too).
TEST_F(RemoteStoreTest, FrameReadersSeeDefaultsUntilTheFlagThenEveryFinalRecord) {
  // Twenty fresh starts give the two threads different interleavings, as a single run could easily
  // miss a bad one.
  for (int run = 0; run < 20; ++run) {
    SCOPED_TRACE(run);
    Engine::Runtime::ResetAll();
    Serve(R"({"RateConfig": "{\"CanShow\": false, \"CountShowGuessVoiceMode\": 7}",
              "ShowAdConfig": "{\"TimeAutoShowInterGameBeat\": 33}",
              "NativeBannerConfig": "{\"RefreshTimeInterval\": 44}"})");
    FirebaseRemote* store = MakeStore();
    bool done = false;
    // A flag that is never set ends the run after ten seconds with a failure instead of hanging
    // the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < deadline) {
      // The flag may turn between two reads; a frame that saw it set before reading must see every final
      // record, one that still sees it clear after reading must see every default.
      const bool before = FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire);
      const int count = store->GetRateConfig().CountShowGuessVoiceMode;
      const float period = store->GetShowAdConfig().TimeAutoShowInterGameBeat;
      const float refresh = store->GetNativeBannerConfig().RefreshTimeInterval;
      const bool after = FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire);
      // A pass where the flag turned between the two loads matches neither branch, since a mix of
      // old and new records is allowed then: for example a count of 5 with a refresh of 44.
      if (before) {
        EXPECT_EQ(count, 7);
        EXPECT_FLOAT_EQ(period, 33);
        EXPECT_FLOAT_EQ(refresh, 44);
      } else if (!after) {
        EXPECT_EQ(count, 5);
        EXPECT_FLOAT_EQ(period, 90);
        EXPECT_FLOAT_EQ(refresh, 20);
      }
      // The loop stops at the first pass that ends with the flag set. The final values are checked
      // when the flag turned during the step or sleep that closed the previous pass.
      done = after;
      Engine::Runtime::Step(1.0 / 60.0);  // no waiting for the completion thread: it runs alongside
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    EXPECT_TRUE(done);
  }
}

}  // namespace
}  // namespace RemoteStoreTests
