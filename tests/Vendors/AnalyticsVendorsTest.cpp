// The Firebase Analytics and Adjust stand-ins as a developer reads them in the analytics log.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "FirebaseFixture.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Vendors/Adjust/Adjust.h"
#include "Platform/Vendors/Adjust/AdjustTesting.h"
#include "Platform/Vendors/AnalyticsLog/AnalyticsLog.h"
#include "Platform/Vendors/Firebase/Analytics.h"
#include "Platform/Vendors/Firebase/FirebaseAnalyticsTesting.h"
#include "Support/AnalyticsLines.h"

namespace {

using Vendors::Adjust::Adjust;
using Vendors::Adjust::AdjustAdRevenue;
using Vendors::Adjust::AdjustAttribution;
using Vendors::Adjust::AdjustConfig;
using Vendors::Adjust::AdjustEnvironment;
using Vendors::Adjust::AdjustEvent;
using Vendors::Adjust::AdjustSessionSuccess;
using Vendors::Firebase::FirebaseAnalytics;
using Vendors::Firebase::Parameter;
namespace AdjustTesting = Vendors::Adjust::Testing;

class AnalyticsVendorsTest : public FirebaseTests::FirebaseTest {
 protected:
  void SetUp() override {
    FirebaseTest::SetUp();
    AdjustTesting::Reset();
    Vendors::Firebase::Testing::ResetAnalytics();
  }
  // The log's writer is stopped first, while the data folder of the base fixture is still there,
  // and the base is torn down last.
  void TearDown() override {
    Vendors::AnalyticsLog::Shutdown();
    AdjustTesting::Reset();
    Vendors::Firebase::Testing::ResetAnalytics();
    FirebaseTest::TearDown();
  }
  // Gives the lines parsed, for checks on single members. FileText gives the same file as raw
  // text, for checks on spelling, on repeated keys and on what must not appear anywhere. It
  // flushes first, so lines still queued are included.
  std::vector<nlohmann::ordered_json> Lines() const { return TestSupport::AnalyticsLines(dataDir.path()); }
  std::string FileText() const {
    Vendors::AnalyticsLog::Flush();
    std::ifstream in(dataDir.File(std::string(Vendors::AnalyticsLog::FileName)), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
};

TEST_F(AnalyticsVendorsTest, FirebaseEventsKeepTheirParameterTypesOnceCollectionIsOn) {
  // These two calls are made with collection off and must leave no line, not even a late one once
  // the switch is turned on.
  FirebaseAnalytics::LogEvent("before_collection", "a", 1);
  FirebaseAnalytics::SetUserProperty("before", "x");
  FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
  FirebaseAnalytics::LogEvent("plain");
  FirebaseAnalytics::LogEvent("one_double", "v", 3.0);
  FirebaseAnalytics::LogEvent(
      "many", {Parameter("t", "text"), Parameter("i", int64_t(7)), Parameter("d", 0.5), Parameter("t", "again")});
  FirebaseAnalytics::SetUserProperty("session", "3");

  auto lines = Lines();
  EXPECT_EQ(TestSupport::Calls(lines, "firebase"),
            (std::vector<std::string>{"SetAnalyticsCollectionEnabled", "LogEvent plain", "LogEvent one_double",
                                      "LogEvent many", "SetUserProperty session"}))
      << "nothing is collected while the switch is off";
  ASSERT_EQ(lines.size(), 5u);
  // An event without parameters has nothing under "params".
  EXPECT_TRUE(lines[1]["params"].empty());
  EXPECT_TRUE(lines[2]["params"]["v"].is_number_float());
  const std::string text = FileText();
  // Looks at the raw text because a parsed object keeps a single value per key, and the second "t"
  // would hide the first.
  EXPECT_NE(text.find(R"("params":{"t":"text","i":7,"d":0.5,"t":"again"})"), std::string::npos)
      << "parameters in the order given, repeats kept: " << text;
  EXPECT_EQ(lines[4]["value"], "3");
}

TEST_F(AnalyticsVendorsTest, IdsAreStableHashesAndTheDeviceIdNeverReachesTheFile) {
  FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
  auto first = FirebaseAnalytics::GetAnalyticsInstanceIdAsync();
  auto second = FirebaseAnalytics::GetAnalyticsInstanceIdAsync();
  // Both requests must have ended before their results are read below.
  ASSERT_TRUE(Ends(first) && Ends(second));
  const std::string instanceId = first.Result();
  EXPECT_EQ(instanceId.size(), 32u);
  EXPECT_EQ(second.Result(), instanceId);

  std::string adid;
  // The callback writes into `adid`, which is already empty, so the check below holds whether it
  // is called with an empty id or not called at all.
  Adjust::GetAdid([&](const std::string& id) { adid = id; });
  Frames(2);
  EXPECT_EQ(adid, "") << "no device id before Adjust starts";
  AdjustConfig config("demo-app-token", AdjustEnvironment::Production);
  // From here the id comes from the session answer, which arrives in a frame after Start.
  config.sessionSuccessDelegate = [&](const AdjustSessionSuccess& s) { adid = s.Adid; };
  Adjust::Start(config);
  Frames(2);
  EXPECT_EQ(adid.size(), 32u);
  EXPECT_NE(adid, instanceId) << "each id is derived for its own purpose";

  const std::string device = Engine::SystemInfo::deviceUniqueIdentifier();
  const std::string text = FileText();
  EXPECT_NE(text.find(instanceId), std::string::npos);
  EXPECT_EQ(text.find(device), std::string::npos) << "the save files' key stays out of the log";
  // npos means that no character outside the lowercase hex digits was found.
  EXPECT_EQ(instanceId.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(adid.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(AnalyticsVendorsTest, AdjustWritesWhetherTokensAreSetNeverTheTokens) {
  AdjustConfig config("app-token-123", AdjustEnvironment::Sandbox);
  config.defaultTracker = "tracker-456";
  Adjust::Start(config);
  AdjustEvent event("event-789");
  event.SetRevenue(1.5, "EUR");
  event.SetProductId("coin_pack");
  event.AddCallbackParameter("level", "3");
  event.AddPartnerParameter("play_mode", "beat_normal");
  Adjust::TrackEvent(event);
  // An event with an empty token is still logged. Its line is the one at index 2, where
  // event_token_set is false.
  Adjust::TrackEvent(AdjustEvent(""));
  AdjustAdRevenue revenue("admob_sdk");
  revenue.SetRevenue(0.002, "USD");
  revenue.adRevenueNetwork = "admob";
  revenue.adRevenueUnit = "demo-admob-banner-1";
  revenue.adRevenuePlacement = "banner";
  Adjust::TrackAdRevenue(revenue);

  const std::string text = FileText();
  // The whole file is searched and not just the token members, so a token that slipped into any
  // other member would be found as well.
  for (const char* secret : {"app-token-123", "tracker-456", "event-789"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
  auto lines = Lines();
  ASSERT_EQ(TestSupport::Calls(lines, "adjust"),
            (std::vector<std::string>{"Start", "TrackEvent", "TrackEvent", "TrackAdRevenue"}));
  EXPECT_EQ(lines[0]["params"]["app_token_set"], true);
  EXPECT_EQ(lines[0]["params"]["default_tracker_set"], true);
  EXPECT_EQ(lines[0]["params"]["environment"], "Sandbox");
  const auto& tracked = lines[1]["params"];
  EXPECT_EQ(tracked["event_token_set"], true);
  EXPECT_EQ(tracked["revenue"], 1.5);
  EXPECT_EQ(tracked["currency"], "EUR");
  EXPECT_EQ(tracked["product_id"], "coin_pack");
  EXPECT_EQ(tracked["callback_params"]["level"], "3");
  EXPECT_EQ(tracked["partner_params"]["play_mode"], "beat_normal");
  EXPECT_EQ(lines[2]["params"]["event_token_set"], false);
  const auto& ad = lines[3]["params"];
  EXPECT_EQ(ad["source"], "admob_sdk");
  EXPECT_TRUE(ad["revenue"].is_number_float());
  EXPECT_EQ(ad["ad_revenue_placement"], "banner");
}

TEST_F(AnalyticsVendorsTest, AdjustCallbacksComeAFrameAfterStartOrAsTestsSay) {
  struct Case {
    const char* name;
    int delay;
    bool suppress;
    int framesUntilCalled;  // -1: never
  };
  const Case cases[] = {{"default", 1, false, 1}, {"delayed", 3, false, 3}, {"suppressed", 1, true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Start is ignored once Adjust is running, so each case needs a reset before its own Start.
    // The delay and the suppression are set after it and before Start.
    AdjustTesting::Reset();
    AdjustTesting::SetCallbackDelayFrames(c.delay);
    AdjustTesting::SuppressCallbacks(c.suppress);
    int sessions = 0, attributions = 0;
    AdjustAttribution seen;
    AdjustConfig config("demo-app-token", AdjustEnvironment::Production);
    config.sessionSuccessDelegate = [&](const AdjustSessionSuccess&) { ++sessions; };
    config.attributionChangedDelegate = [&](const AdjustAttribution& a) {
      ++attributions;
      seen = a;
    };
    Adjust::Start(config);
    EXPECT_EQ(sessions + attributions, 0) << "never inside the start";
    for (int frame = 1; frame <= 5; ++frame) {
      Frames(1);
      // Checked in each of the five frames, so a callback that is early, late or repeated fails.
      // For "delayed" the counts must be 0 in frames 1 and 2 and stay at 1 from frame 3 on. For
      // "suppressed" the -1 means it is never due.
      const bool due = c.framesUntilCalled > 0 && frame >= c.framesUntilCalled;
      ASSERT_EQ(sessions, due ? 1 : 0) << "frame " << frame;
      ASSERT_EQ(attributions, due ? 1 : 0) << "frame " << frame;
    }
    if (c.framesUntilCalled > 0) {
      EXPECT_EQ(seen.network, "Organic");
      EXPECT_EQ(seen.trackerName, "Organic");
      // An organic install has no cost, and the field is left unset instead of holding zero.
      EXPECT_FALSE(seen.costAmount.has_value());
    }
  }
}

TEST_F(AnalyticsVendorsTest, CallsBeforeStartAndSecondStartsAreIgnored) {
  // The capture has to exist before the early calls, since their warnings are checked only at the
  // end.
  Engine::LogCapture log;
  Adjust::TrackEvent(AdjustEvent("early"));
  Adjust::TrackAdRevenue(AdjustAdRevenue("admob_sdk"));
  EXPECT_FALSE(Adjust::IsStarted());
  Adjust::Start(AdjustConfig("demo-app-token", AdjustEnvironment::Production));
  Adjust::Start(AdjustConfig("demo-app-token", AdjustEnvironment::Sandbox));
  EXPECT_TRUE(log.ContainsSubstring("before the SDK was started"));
  EXPECT_TRUE(log.ContainsSubstring("already started"));
  // The single line belongs to the first Start. The two early calls are neither written nor kept
  // for later, and the second Start leaves only its warning.
  EXPECT_EQ(TestSupport::Calls(Lines(), "adjust"), (std::vector<std::string>{"Start"}));
}

TEST_F(AnalyticsVendorsTest, TestsCanMakeACallThrowBeforeItWritesAnything) {
  FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
  Vendors::Firebase::Testing::SetAnalyticsCallThrows("LogEvent");
  EXPECT_THROW(FirebaseAnalytics::LogEvent("x", "a", 1), std::runtime_error);
  FirebaseAnalytics::SetUserProperty("still", "works");
  // Adjust is started first because a TrackEvent before the start is ignored with a warning, as
  // the test above shows.
  Adjust::Start(AdjustConfig("demo-app-token", AdjustEnvironment::Production));
  AdjustTesting::SetCallThrows("TrackEvent");
  EXPECT_THROW(Adjust::TrackEvent(AdjustEvent("e")), std::runtime_error);
  // Neither LogEvent nor TrackEvent appears in the log, so a call that throws leaves no partial
  // line behind.
  EXPECT_EQ(TestSupport::Calls(Lines(), "firebase"),
            (std::vector<std::string>{"SetAnalyticsCollectionEnabled", "SetUserProperty still"}));
  EXPECT_EQ(TestSupport::Calls(Lines(), "adjust"), (std::vector<std::string>{"Start"}));
}

}  // namespace
