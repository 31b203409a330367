// The SDK tracking hub: fan-out with guards, key conversion, the special user properties, registration,
// set-up from its settings, locations, and events that wait for the Firebase gate.
#include <gtest/gtest.h>

#include "Analytics/Sdk/AdjustAdapter.h"
#include "Analytics/Sdk/AirBridgeAdapter.h"
#include "Analytics/Sdk/DummyTrackingAdapter.h"
#include "Analytics/Sdk/FirebaseTrackingAdapter.h"
#include "AnalyticsFixture.h"
#include "Platform/Engine/Log.h"

namespace AnalyticsTests {
namespace {

using Sdk::TrackingEvent;
using Sdk::TrackingParam;
using Sdk::Types::UserPropertyKey;

TEST_F(AnalyticsTest, OneThrowingAdapterIsLoggedAndTheNextStillRuns) {
  // Default settings add no back-end of their own, so the adapters added below are the only ones
  // called.
  Hub::UseSettingsForTests(std::make_shared<Sdk::GdkTrackingSettings>());
  auto broken = std::make_shared<RecordingAdapter>("back-end down");
  auto after = std::make_shared<RecordingAdapter>();
  // The throwing adapter is added before the recording one on purpose. Whatever the second
  // receives proves that the loop went on after the exception.
  Hub::AddAdapter(broken);
  Hub::AddAdapter(after);
  Engine::LogCapture log;

  Hub::LogEvent("level end", Sdk::TrackingMap{{"level", 3}});
  Hub::LogEvent(TrackingEvent::tutorial);
  Hub::SetUserProperty(UserPropertyKey::res_coin, "10");
  EXPECT_EQ(after->Names(), (std::vector<std::string>{"levelend", "tutorial", "res_coin"}))
      << "spaces removed from event names";
  // Both LogEvent calls reach the broken adapter, hence two error lines. The user property has its
  // own wording and is counted apart.
  EXPECT_EQ(log.Count("<color=red>Error when sending analytic event: back-end down</color>"), 2);
  EXPECT_EQ(log.Count("<color=red>Error when setting user properties: back-end down</color>"), 1);

  // The text form of a user property and the attribution event are not guarded: the caller hears of it.
  EXPECT_THROW(Hub::SetUserProperty(std::string("k"), "v"), std::runtime_error);
  // The same broken object now also stands in the attribution list, so both the marker and the
  // revenue calls below meet it first.
  Hub::AddMmpAdapter(broken);
  EXPECT_THROW(Hub::LogMmpEvent("marker"), std::runtime_error);
  // Revenue is guarded with warnings.
  auto mmpAfter = std::make_shared<OtherRecordingAdapter>();
  // A second recorder class is needed here, because the attribution list refuses two adapters of
  // one class with an exception.
  Hub::AddMmpAdapter(mmpAfter);
  Hub::TrackIAPRevenue(0.99, "USD", "coins", "t1", "r1");
  Hub::TrackAdRevenue("admob_sdk", 0.01, "admob", "unit", "banner");
  Hub::TrackAdRevenue(KorvelSDK::Runtime::Ads::AdNetworkType::IronSource, 0.02, "ironsource", "unit", "inter");
  // The purchase is recorded under its product name. Ad revenue is recorded under its first
  // argument, and an enum value becomes its own name: "IronSource", not the "ironsource" passed as
  // third argument.
  EXPECT_EQ(mmpAfter->Names(), (std::vector<std::string>{"coins", "admob_sdk", "IronSource"}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "KORVEL SDK: Send tracking iap revenue error: back-end down"));
  // There is one failure for each form of TrackAdRevenue, the text one and the enum one.
  EXPECT_EQ(log.Count("KORVEL SDK: Send tracking ad revenue error: back-end down"), 2);
}

TEST_F(AnalyticsTest, KeysBecomeTheirNamesAndRepeatedMapKeysFail) {
  auto recorder = RecordOnly();
  // A keyed map may mix enum keys and plain text keys. Enum keys turn into their names and text
  // keys pass through unchanged.
  Hub::LogEventKeyed(TrackingEvent::level_end, {{TrackingParam::level, 2}, {std::string("custom"), std::string("x")}});
  Hub::LogEvent(TrackingEvent::ads, {{TrackingParam::ad_format, std::string("banner")}, {TrackingParam::value, 0.5}});
  Hub::LogEvent(TrackingEvent::skin, std::vector<std::pair<TrackingParam, Sdk::TrackingValue>>{
                                         {TrackingParam::skin_id, 4}, {TrackingParam::state, std::string("Get")}});
  ASSERT_EQ(recorder->received.size(), 3u);
  // The recorder writes each parameter as name=value:type, so these checks cover the value's type
  // as well as its text.
  EXPECT_EQ(recorder->received[0].parameters, (std::vector<std::string>{"level=2:int", "custom=x:text"}));
  EXPECT_EQ(recorder->received[1].name, "ads");
  EXPECT_EQ(recorder->received[1].parameters, (std::vector<std::string>{"ad_format=banner:text", "value=0.5:double"}));
  EXPECT_EQ(recorder->received[2].parameters, (std::vector<std::string>{"skin_id=4:int", "state=Get:text"}));

  // The enum key level and the text "level" differ before conversion but give the same name after
  // it. The whole event is then refused instead of one value silently replacing the other.
  EXPECT_THROW(Hub::LogEventKeyed(TrackingEvent::level_end, {{TrackingParam::level, 2}, {std::string("level"), 3}}),
               std::invalid_argument);
  EXPECT_EQ(recorder->received.size(), 3u) << "nothing sent when the map cannot be built";
}

TEST_F(AnalyticsTest, LevelAndPlayModeFollowTheirUserProperties) {
  auto recorder = RecordOnly();
  // These two properties do double duty: they go to the adapters and also update the hub's own
  // PlayMode and Level.
  Hub::SetUserProperty(UserPropertyKey::current_play_mode, "guess_voice");
  Hub::SetUserProperty(UserPropertyKey::current_level, "12");
  EXPECT_EQ(Hub::PlayMode, "guess_voice");
  EXPECT_EQ(Hub::Level, 12);
  Hub::SetUserProperty(std::string("current_level"), "7");
  EXPECT_EQ(Hub::Level, 7) << "the text key is special too";
  // The level must be a whole integer text: empty input, trailing letters, a fraction and a
  // leading space are each refused, although "7a" starts with a valid number.
  for (const char* bad : {"", "7a", "1.5", " 3"}) {
    EXPECT_THROW(Hub::SetUserProperty(UserPropertyKey::current_level, bad), std::invalid_argument) << bad;
  }
  EXPECT_EQ(Hub::Level, 7);
  // Only the three accepted values were recorded. The number is parsed before the adapters are
  // called, so a refused level reaches none of them and leaves Level at 7.
  EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"current_play_mode", "current_level", "current_level"}));
}

TEST_F(AnalyticsTest, RegistrationRules) {
  Hub::UseSettingsForTests(std::make_shared<Sdk::GdkTrackingSettings>());
  auto a = std::make_shared<RecordingAdapter>();
  Engine::LogCapture log;
  Hub::AddAdapter(a);
  // Adding the same object twice does not throw: the second call logs an error and the list keeps
  // its single entry.
  Hub::AddAdapter(a);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Adapter already added"));
  EXPECT_EQ(Hub::Adapters().size(), 1u);
  Hub::AddAdapter(std::make_shared<RecordingAdapter>());
  EXPECT_EQ(Hub::Adapters().size(), 2u) << "another object of the same class is welcome here";
  // AddAnalyticAdapter is stricter than AddAdapter: it goes by class, so a new object of a class
  // already in the list makes it throw.
  EXPECT_THROW(Hub::AddAnalyticAdapter(std::make_shared<RecordingAdapter>()), std::runtime_error);

  // Attribution adapters follow the rule of one per class. A second recorder throws, while an
  // adapter of another class is accepted, which leaves two in the list.
  Hub::AddMmpAdapter(std::make_shared<RecordingAdapter>());
  EXPECT_THROW(Hub::AddMmpAdapter(std::make_shared<RecordingAdapter>()), std::runtime_error);
  Hub::AddMmpAdapter(std::make_shared<Sdk::AirBridgeAdapter>());
  EXPECT_EQ(Hub::MmpAdapters().size(), 2u);
}

TEST_F(AnalyticsTest, SetUpFollowsTheSettingsFlags) {
  using Sdk::Types::MmpType;
  using Sdk::Types::TrackingType;
  // One row gives the settings to start from and the expected result: how many adapters of each
  // kind exist afterwards and whether the warning about missing settings appears. The tracking and
  // mmp values are not used when withSettings is false.
  struct Case {
    const char* name;
    bool withSettings;
    TrackingType tracking;
    MmpType mmp;
    size_t firebase, airBridge;
    bool warned;
  };
  // Without settings the hub falls back to Firebase alone and warns. With settings the flags
  // decide, and Adjust alone brings in neither of the two counted adapters.
  const Case cases[] = {
      {"no asset", false, TrackingType::None, MmpType::None, 1, 0, true},
      {"firebase and airbridge", true, TrackingType::Firebase, MmpType(3), 1, 1, false},
      {"everything", true, TrackingType::Everything, MmpType::Everything, 1, 1, false},
      {"adjust only", true, TrackingType::Dummy, MmpType::Adjust, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs a fresh hub, otherwise the adapters registered for the previous row would be
    // counted again.
    Hub::ResetForTests();
    std::shared_ptr<Sdk::GdkTrackingSettings> settings;
    if (c.withSettings) {
      settings = std::make_shared<Sdk::GdkTrackingSettings>();
      settings->trackingTypes = c.tracking;
      settings->mmpTypes = c.mmp;
    }
    Hub::UseSettingsForTests(settings);
    // The capture must exist before the first call to Adapters(). The set-up runs on that first
    // use and not in UseSettingsForTests, so its log lines appear only then.
    Engine::LogCapture log;
    size_t firebase = 0, airBridge = 0;
    // Each successful cast adds 1, so the sum is the number of adapters of that class.
    for (const auto& a : Hub::Adapters()) firebase += dynamic_cast<Sdk::FirebaseTrackingAdapter*>(a.get()) != nullptr;
    for (const auto& a : Hub::MmpAdapters()) airBridge += dynamic_cast<Sdk::AirBridgeAdapter*>(a.get()) != nullptr;
    // Comparing the whole list with the Firebase count makes an unexpected adapter of another
    // class fail the test.
    EXPECT_EQ(Hub::Adapters().size(), firebase) << "nothing else registered by the set-up";
    EXPECT_EQ(firebase, c.firebase);
    EXPECT_EQ(airBridge, c.airBridge);
    EXPECT_TRUE(log.Contains("Init tracking manager"));
    EXPECT_EQ(log.ContainsSubstring("KORVEL SDK: Analytics Settings is not initialized.\nPlease open settings file"),
              c.warned);
  }
}

TEST_F(AnalyticsTest, ShippedTrackingSettingsAskForFirebaseAndAirBridge) {
  auto settings = Sdk::GdkTrackingSettings::Load();
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->IsTrackingEnabled(Sdk::Types::TrackingType::Firebase));
  EXPECT_FALSE(settings->IsTrackingEnabled(Sdk::Types::TrackingType::Dummy));
  EXPECT_TRUE(settings->IsMmpTrackingEnabled(Sdk::Types::MmpType::AirBridge));
  EXPECT_TRUE(settings->IsMmpTrackingEnabled(Sdk::Types::MmpType::Adjust));
  // A combined flag counts as enabled only when all its bits are present. AirBridge and Adjust are
  // both on here, and that still does not amount to Everything.
  EXPECT_FALSE(settings->IsMmpTrackingEnabled(Sdk::Types::MmpType::Everything)) << "every bit must be set";
  EXPECT_TRUE(settings->adjustSettings.appTokenAndroid.starts_with("demo-"));
}

TEST_F(AnalyticsTest, SettingALocationKeepsThePreviousOne) {
  RecordOnly();
  EXPECT_FALSE(Hub::Location().has_value());
  // Each call moves the current location into Prelocation before storing the new one, so after two
  // calls MenuHome is the previous and PopupRate the current one.
  Hub::SetLocation("MenuHome");
  Hub::SetLocation("PopupRate");
  EXPECT_EQ(Hub::Location(), "PopupRate");
  EXPECT_EQ(Hub::Prelocation(), "MenuHome");
}

// The Firebase back-end holds what comes before Firebase is up and sends it, in order, once it is.
TEST_F(AnalyticsTest, EventsBeforeTheFirebaseGateGoOutInOrderOnceItOpens) {
  auto settings = std::make_shared<Sdk::GdkTrackingSettings>();
  settings->trackingTypes = Sdk::Types::TrackingType::Firebase;
  Hub::UseSettingsForTests(settings);
  Hub::LogEvent("first");
  Hub::SetUserProperty(UserPropertyKey::session, "1");
  // This event carries an int, a value that holds nothing, and a bool, to show how each is written
  // once it is sent.
  Hub::LogEvent("second", Sdk::TrackingMap{{"n", 2}, {"absent", Sdk::TrackingValue{}}, {"flag", true}});
  Hub::SetUserProperty(UserPropertyKey::week_day, "");
  Hub::LogEvent("third", Sdk::TrackingPairs{{"x", 1.5f}});
  EXPECT_TRUE(Lines().empty()) << "nothing before the gate opens";

  ASSERT_TRUE(FramesUntilFirebaseUp());
  Frames(1);
  auto lines = Lines();
  // Events and user properties share one waiting order. The properties come out between the events
  // exactly where they were set, not grouped by kind.
  EXPECT_EQ(TestSupport::Calls(lines, "firebase"),
            (std::vector<std::string>{"LogEvent first", "SetUserProperty session", "LogEvent second",
                                      "SetUserProperty week_day", "LogEvent third"}));
  ASSERT_EQ(lines.size(), 5u);
  // Numbers stay numbers, an empty value becomes the text "none" and a bool becomes the text
  // "True".
  EXPECT_EQ(lines[2]["params"]["n"], 2);
  EXPECT_EQ(lines[2]["params"]["absent"], "none");
  EXPECT_EQ(lines[2]["params"]["flag"], "True");
  EXPECT_EQ(lines[3]["value"], "none") << "an empty property value is sent as none";
  EXPECT_TRUE(lines[4]["params"]["x"].is_number_float());
  EXPECT_TRUE(Hub::Adapters()[0]->InitSuccess);

  // No frame is run between this call and the next check, so the event must have skipped the
  // waiting queue.
  Hub::LogEvent("after");
  EXPECT_EQ(Lines().back()["name"], "after") << "sent at once now";
}

TEST_F(AnalyticsTest, DummyAdapterLogsEachEventWithItsParameters) {
  Engine::LogCapture log;
  // The adapter is used directly, without the hub, so nothing but its own lines can enter the
  // capture.
  Sdk::DummyTrackingAdapter dummy;
  dummy.Init(nullptr);
  dummy.LogEvent("ads", Sdk::TrackingMap{{"level", 2}, {"ad_format", std::string("banner")}});
  dummy.SetUserProperty("k", "v");
  EXPECT_TRUE(log.Contains("<color=#00FFAA>DummyTrackingAdapter Init</color>"));
  EXPECT_TRUE(
      log.Contains("DummyTrackingAdapter LogEvent: <color=#FF00FF>ads</color>\n<color=#00FF00>level : 2</color>"
                   "\n<color=#00FF00>ad_format : banner</color>"));
  // The event and its parameters form one log entry with line breaks inside it, so Init and
  // LogEvent together make two.
  EXPECT_EQ(log.Lines().size(), 2u) << "user properties are ignored";
}

}  // namespace
}  // namespace AnalyticsTests
