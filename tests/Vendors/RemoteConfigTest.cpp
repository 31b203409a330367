#include <string>

#include "FirebaseFixture.h"
#include "Platform/Engine/Calendar.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Storage.h"
#include "Platform/Vendors/Firebase/RemoteConfig.h"
#include "Support/LoopbackHttpServer.h"

namespace FirebaseTests {
namespace {

using namespace Vendors::Firebase;

RemoteConfig& Service() { return RemoteConfig::DefaultInstance(); }

// Fetch, wait, activate: what the store does, in one call for tests.
Task<> FetchAndActivate() {
  // An expiration of 0 keeps an earlier fetch from being reused, so each call really fetches.
  Task<> fetch = Service().FetchAsync(0);
  EXPECT_TRUE(fetch.Wait(10.0));
  // Activation follows success alone. The fetch task is returned, so callers can still examine a
  // fault or a cancel; whether anything new was activated is not reported.
  if (fetch.IsCompletedSuccessfully()) Service().ActivateAsync();
  return fetch;
}

// Two components register their own default sets with the one service: the second adds and overrides keys,
// it never wipes the first one's.
TEST_F(FirebaseTest, ASecondSetOfDefaultsMergesByKeyAndTheLaterWins) {
  ASSERT_TRUE(Ends(Service().SetDefaultsAsync({{"moregameInfor", R"({"Moregames":[]})"}, {"Shared", "store"}})));
  // Shared is in both sets and must end as "sdk", while moregameInfor is missing from this one and
  // must survive it.
  ASSERT_TRUE(Ends(Service().SetDefaultsAsync({{"Shared", "sdk"}, {"GameRemote", R"({"NoInternetBlock":true})"}})));
  EXPECT_EQ(Service().GetValue("moregameInfor").StringValue(), R"({"Moregames":[]})");
  EXPECT_EQ(Service().GetValue("Shared").StringValue(), "sdk");
  EXPECT_EQ(Service().GetValue("GameRemote").Source, ValueSource::DefaultValue);
}

TEST_F(FirebaseTest, WithoutFileOrAddressTheFetchSucceedsEmptyAndDefaultsApply) {
  ASSERT_TRUE(Ends(Service().SetDefaultsAsync({{"ShowAdConfig", R"({"InterResetBeat":true})"}, {"Count", 3}})));
  // No file, address or test document is set up here, and that counts as an empty success, not as
  // a fault.
  Task<> fetch = FetchAndActivate();
  EXPECT_TRUE(fetch.IsCompletedSuccessfully());
  EXPECT_EQ(Service().Info().LastFetchStatus, FetchStatus::Success);

  ConfigValue value = Service().GetValue("ShowAdConfig");
  EXPECT_EQ(value.StringValue(), R"({"InterResetBeat":true})");
  EXPECT_EQ(value.Source, ValueSource::DefaultValue);
  EXPECT_EQ(Service().GetValue("Count").LongValue(), 3) << "a non-text default is kept as its JSON text";
  ConfigValue missing = Service().GetValue("Nothing");
  // An unknown key does not throw; its source is what tells it apart from a key whose text is
  // really empty.
  EXPECT_EQ(missing.Source, ValueSource::StaticValue);
  EXPECT_EQ(missing.StringValue(), "");
}

TEST_F(FirebaseTest, FileValuesArriveOnlyOnActivationAndOverDefaults) {
  // Three ways to write a value: RateConfig is text that itself holds JSON, ShowAdConfig is an
  // inline object and Flag is a bare boolean. All three are read back through the same text-based
  // ConfigValue.
  ASSERT_TRUE(Engine::Storage::WriteAllText(
      kRemoteConfigFile,
      R"({"RateConfig": "{\"CanShow\":false}", "ShowAdConfig": {"InterResetBeat": false}, "Flag": true})"));
  ASSERT_TRUE(Ends(Service().SetDefaultsAsync({{"RateConfig", R"({"CanShow":true})"}})));

  Task<> fetch = Service().FetchAsync(0);
  ASSERT_TRUE(Ends(fetch));
  ASSERT_TRUE(fetch.IsCompletedSuccessfully());
  EXPECT_EQ(Service().GetValue("RateConfig").StringValue(), R"({"CanShow":true})") << "fetched is not yet active";

  Task<bool> activate = Service().ActivateAsync();
  // Checked without waiting: activation is complete when the call returns, which is why other
  // tests read values right after it.
  ASSERT_TRUE(activate.IsCompleted());
  EXPECT_TRUE(activate.Result());
  EXPECT_EQ(Service().GetValue("RateConfig").StringValue(), R"({"CanShow":false})");
  EXPECT_EQ(Service().GetValue("RateConfig").Source, ValueSource::RemoteValue);
  EXPECT_EQ(Service().GetValue("ShowAdConfig").StringValue(), R"({"InterResetBeat":false})")
      << "a record written inline travels as its JSON text";
  EXPECT_TRUE(Service().GetValue("Flag").BooleanValue());
  EXPECT_FALSE(Service().ActivateAsync().Result()) << "nothing new to activate";

  const ConfigInfo info = Service().Info();
  // A date that was never set would not pass as a year after 2000.
  EXPECT_GT(info.FetchTime.year, 2000);
  // The keys come back sorted, not in file order, and RateConfig is listed once although it also
  // has a default.
  EXPECT_EQ(Service().Keys(), (std::vector<std::string>{"Flag", "RateConfig", "ShowAdConfig"}));
}

TEST_F(FirebaseTest, AnAnswerThatIsNotAnObjectFaultsTheFetchAndKeepsTheActiveValues) {
  ASSERT_TRUE(Engine::Storage::WriteAllText(kRemoteConfigFile, R"({"A": "1"})"));
  // Makes A active first, so the loop can show that a failed fetch leaves it alone.
  FetchAndActivate();
  // The first and last texts are valid JSON but not objects; the middle one does not parse at all.
  // All three must fault in the same way.
  for (const char* bad : {"[1, 2]", "{ not json", "\"text\""}) {
    ASSERT_TRUE(Engine::Storage::WriteAllText(kRemoteConfigFile, bad));
    // A new capture in each round, so a log line from an earlier bad text cannot satisfy the check
    // for this one.
    Engine::LogCapture log;
    Task<> fetch = FetchAndActivate();
    EXPECT_TRUE(fetch.IsFaulted()) << bad;
    EXPECT_NE(fetch.ErrorMessage().find("remote_config.json"), std::string::npos) << fetch.ErrorMessage();
    EXPECT_EQ(Service().Info().LastFetchStatus, FetchStatus::Failure);
    EXPECT_EQ(Service().Info().LastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_EQ(Service().GetValue("A").StringValue(), "1") << bad;
    EXPECT_TRUE(log.ContainsSubstring("Remote Config fetch from")) << bad;
  }
}

TEST_F(FirebaseTest, TestOutcomesFaultCancelHoldAndThrottle) {
  Testing::SetFetchOutcome(Testing::FetchOutcome::Fault);
  EXPECT_TRUE(FetchAndActivate().IsFaulted());

  Testing::SetFetchOutcome(Testing::FetchOutcome::Cancel);
  EXPECT_TRUE(FetchAndActivate().IsCanceled());

  // The task's ending and the reported status are separate: here the task succeeds while Info
  // still says Pending.
  Testing::SetFetchOutcome(Testing::FetchOutcome::FinishPending);
  EXPECT_TRUE(FetchAndActivate().IsCompletedSuccessfully());
  EXPECT_EQ(Service().Info().LastFetchStatus, FetchStatus::Pending);

  Testing::SetFetchOutcome(Testing::FetchOutcome::Hold);
  Testing::SetServerDocument(R"({"K": "held"})");
  Task<> held = Service().FetchAsync(0);
  // A held fetch stays open, so this short wait must run out. The completion thread can still go
  // idle below, because the held fetch does not occupy it.
  EXPECT_FALSE(held.Wait(0.05));
  Testing::WaitForCompletions();
  EXPECT_EQ(Testing::HeldFetchCount(), 1);
  EXPECT_EQ(Service().Info().LastFetchStatus, FetchStatus::Pending);
  Testing::ReleaseHeldFetches();
  ASSERT_TRUE(Ends(held));
  EXPECT_TRUE(held.IsCompletedSuccessfully());
  Service().ActivateAsync();
  EXPECT_EQ(Service().GetValue("K").StringValue(), "held");

  Testing::SetFetchOutcome(Testing::FetchOutcome::Server);
  // The outcome goes back to Server first; otherwise Hold would still apply and the fetch would
  // not end by itself.
  Testing::ThrottleFor(120);
  // This is simply 0, so the check below asks for an end time beyond 1.0e9 seconds after the
  // epoch, which falls in 2001; an unset time would fail it.
  double before = Engine::DateTime::FromEpochSeconds(0).epochSeconds();
  Task<> throttled = FetchAndActivate();
  EXPECT_TRUE(throttled.IsFaulted());
  ConfigInfo info = Service().Info();
  EXPECT_EQ(info.LastFetchStatus, FetchStatus::Failure);
  EXPECT_EQ(info.LastFetchFailureReason, FetchFailureReason::Throttled);
  EXPECT_GT(info.ThrottledEndTime.epochSeconds(), before + 1.0e9) << "an instant in the future, not unset";
  Testing::ThrottleFor(0);
  EXPECT_TRUE(FetchAndActivate().IsCompletedSuccessfully());
  // Fault, Cancel, FinishPending, Hold, the throttled fetch and the last one make six, so a
  // throttled fetch is counted too.
  EXPECT_EQ(Testing::FetchCount(), 6);
}

TEST_F(FirebaseTest, AFetchYoungerThanTheCacheExpirationIsReused) {
  Testing::SetServerDocument(R"({"V": "1"})");
  ASSERT_TRUE(Ends(Service().FetchAsync(3600)));
  Service().ActivateAsync();
  Testing::SetServerDocument(R"({"V": "2"})");
  // The first fetch is far younger than 3600 seconds, so it is reused: the task succeeds, but "2"
  // is not brought in and there is nothing new to activate.
  ASSERT_TRUE(Ends(Service().FetchAsync(3600)));
  EXPECT_FALSE(Service().ActivateAsync().Result());
  EXPECT_EQ(Service().GetValue("V").StringValue(), "1");
  // With an expiration of 0 the same call goes back to the source and finds "2".
  ASSERT_TRUE(Ends(Service().FetchAsync(0)));
  EXPECT_TRUE(Service().ActivateAsync().Result());
  EXPECT_EQ(Service().GetValue("V").StringValue(), "2");
}

TEST_F(FirebaseTest, ValueConversionsRefuseWhatTheyCannotRead) {
  struct Case {
    std::string text;
    bool boolOk;
    // Compared only when boolOk is set; longValue depends on longOk in the same way.
    bool boolValue;
    bool longOk;
    long long longValue;
  };
  // "0" reads as both false and zero, but "42" is a number and not a boolean. "4x" is refused
  // outright, not read as 4 up to the stray letter.
  const Case cases[] = {
      {"true", true, true, false, 0}, {"0", true, false, true, 0},    {"On", true, true, false, 0},
      {"42", false, false, true, 42}, {"-7", false, false, true, -7}, {"4x", false, false, false, 0},
  };
  for (const Case& c : cases) {
    ConfigValue value{c.text, ValueSource::RemoteValue};
    if (c.boolOk) {
      EXPECT_EQ(value.BooleanValue(), c.boolValue) << c.text;
    } else {
      EXPECT_THROW(value.BooleanValue(), std::invalid_argument) << c.text;
    }
    if (c.longOk) {
      EXPECT_EQ(value.LongValue(), c.longValue) << c.text;
    } else {
      EXPECT_THROW(value.LongValue(), std::invalid_argument) << c.text;
    }
  }
  // The inner parentheses are needed: the preprocessor would otherwise split the macro's arguments
  // at the comma inside the braces.
  EXPECT_DOUBLE_EQ((ConfigValue{"2.5", ValueSource::RemoteValue}.DoubleValue()), 2.5);
}

// The address path end to end, against a real server on the loopback address.
class RemoteConfigHttpTest : public FirebaseTest {
 protected:
  void SetUp() override {
    FirebaseTest::SetUp();
    server.Serve("/good", 200, R"({"ShowAdConfig": "{\"InterResetBeat\":false}", "Inline": {"CanShow": true}})");
    server.Serve("/garbage", 200, "<html><body>It works!</body></html>", "text/html");
    server.Serve("/array", 200, "[1,2,3]");
    // 200 * 1024 is 204800 characters of filler, well over the limit of 64 * 1024 = 65536 bytes
    // set below.
    server.Serve("/huge", 200, "{\"Big\": \"" + std::string(200 * 1024, 'x') + "\"}");
    server.Serve("/missing", 404, "not here", "text/plain");
    // 30000 opening and 30000 closing brackets plus 10 other characters make 60010 bytes. That
    // stays under the 65536 limit, so it is the nesting that gets refused and not the size.
    server.Serve("/deep", 200, "{\"Deep\": " + std::string(30000, '[') + std::string(30000, ']') + "}");
    server.ServeSlow("/slow", 1.0, R"({"Late": "1"})");
    // The 0.3 limit is shorter than the 1.0 delay of /slow, so that path must time out.
    Testing::SetHttpLimits(0.3, 64 * 1024);
  }
  TestSupport::LoopbackHttpServer server;
};

TEST_F(RemoteConfigHttpTest, ServedValuesReachTheActiveConfig) {
  // The file holds the same key with a different text, so the value read back shows which source
  // was used.
  ASSERT_TRUE(Engine::Storage::WriteAllText(kRemoteConfigFile, R"({"ShowAdConfig": "from the file"})"));
  SetRemoteConfigUrl(server.Url("/good"));
  Task<> fetch = FetchAndActivate();
  ASSERT_TRUE(fetch.IsCompletedSuccessfully()) << fetch.ErrorMessage();
  EXPECT_EQ(server.Hits("/good"), 1);
  EXPECT_EQ(Service().GetValue("ShowAdConfig").StringValue(), R"({"InterResetBeat":false})")
      << "the address wins over the file";
  EXPECT_EQ(Service().GetValue("Inline").StringValue(), R"({"CanShow":true})");
}

TEST_F(RemoteConfigHttpTest, ThePreferenceGivesTheAddressWhenNoFlagDoes) {
  Engine::PlayerPrefs::SetString(kRemoteConfigUrlPreference, server.Url("/good"));
  Task<> fetch = FetchAndActivate();
  // Removed before the assertion, because a failed ASSERT leaves the test at once and the
  // preference would stay set.
  Engine::PlayerPrefs::DeleteKey(kRemoteConfigUrlPreference);
  ASSERT_TRUE(fetch.IsCompletedSuccessfully()) << fetch.ErrorMessage();
  EXPECT_EQ(server.Hits("/good"), 1);
}

TEST_F(RemoteConfigHttpTest, BadAnswersFaultTheFetchAndChangeNothing) {
  // A good answer is activated first, so each bad one has a known value to leave unchanged.
  SetRemoteConfigUrl(server.Url("/good"));
  ASSERT_TRUE(FetchAndActivate().IsCompletedSuccessfully());

  struct Case {
    std::string url;
    std::string reason;  // a part of the fault's text
  };
  // Each row fails at its own stage: parsing, shape, size, depth, HTTP status, time, scheme and
  // connection. For the last row the check asks just that the message names the host.
  const Case cases[] = {
      {server.Url("/garbage"), "not JSON"},
      {server.Url("/array"), "not a JSON object"},
      {server.Url("/huge"), "larger than 65536 bytes"},
      {server.Url("/deep"), "nested deeper than 64 levels"},
      {server.Url("/missing"), "HTTP 404"},
      {server.Url("/slow"), "timed out"},
      {"ftp://127.0.0.1/config.json", "not an http or https address"},
      {"http://127.0.0.1:1/config.json", "127.0.0.1"},
  };
  for (const Case& c : cases) {
    SetRemoteConfigUrl(c.url);
    Task<> fetch = FetchAndActivate();
    EXPECT_TRUE(fetch.IsFaulted()) << c.url;
    EXPECT_NE(fetch.ErrorMessage().find(c.reason), std::string::npos) << c.url << ": " << fetch.ErrorMessage();
    // These faults must be reported as Error, which keeps them apart from Throttled.
    EXPECT_EQ(Service().Info().LastFetchFailureReason, FetchFailureReason::Error) << c.url;
    EXPECT_EQ(Service().GetValue("ShowAdConfig").StringValue(), R"({"InterResetBeat":false})") << c.url;
  }
}

}  // namespace
}  // namespace FirebaseTests
