// The hub's Adjust back-end and its start-up component, read from the analytics log.
#include <gtest/gtest.h>

#include "Analytics/Sdk/AdjustAdapter.h"
#include "Analytics/Sdk/AdjustInitializer.h"
#include "AnalyticsFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Vendors/Adjust/Adjust.h"

namespace AnalyticsTests {
namespace {

using Sdk::AdjustAdapter;
using Vendors::Adjust::Adjust;

// Supplies the two places an app token can come from: the settings given to the adapter and the
// Adjust component in the scene. PlaceAdjust has to run before an adapter is built when a start is
// expected, since the constructor is what looks for the object and starts it.
class AdjustAdapterTest : public AnalyticsTest {
 protected:
  std::shared_ptr<Sdk::GdkTrackingSettings> Settings(std::string androidToken) {
    auto settings = std::make_shared<Sdk::GdkTrackingSettings>();
    settings->adjustSettings.appTokenAndroid = std::move(androidToken);
    return settings;
  }
  // The component always carries a token of its own, which is what lets a test pass empty settings
  // and still see Adjust start. The manual flag must be set before the adapter is built, because
  // the adapter leaves an object without it alone.
  Adjust* PlaceAdjust(bool startManually = true) {
    auto* adjust = Engine::GameObject::Create("Adjust")->AddComponent<Adjust>();
    adjust->startManually = startManually;
    adjust->appToken = "demo-component-token";
    return adjust;
  }
};

TEST_F(AdjustAdapterTest, StartsAdjustAndReportsAttributionAsUserProperties) {
  // The recorder joins the hub before Adjust starts, so it is in place when the attribution
  // arrives as user properties some frames later.
  auto recorder = RecordOnly();
  PlaceAdjust();
  auto adapter = std::make_shared<AdjustAdapter>(Settings(""));
  EXPECT_TRUE(Adjust::IsStarted()) << "the component's own token serves when the settings have none";
  EXPECT_TRUE(adapter->InitSuccess);
  Frames(3);
  std::vector<std::string> properties;
  for (const auto& r : recorder->received) properties.push_back(r.name + "=" + r.parameters[0]);
  // Guards the indexing below: one id property plus ten attribution properties make 11. An
  // assertion is used so that a short list stops the test before the range is built.
  ASSERT_GE(properties.size(), 11u);
  EXPECT_TRUE(properties[0].starts_with("attribution_id=")) << "the session success comes first";
  EXPECT_EQ(properties[0].size(), std::string("attribution_id=").size() + 32);
  // Takes positions 1 to 10. Attribution fields without a value are still sent, as a key with
  // nothing after the equals sign.
  const std::vector<std::string> attribution(properties.begin() + 1, properties.begin() + 11);
  EXPECT_EQ(attribution, (std::vector<std::string>{
                             "adjust_campaign=", "adjust_network=Organic", "adjust_adgroup=", "adjust_creative=",
                             "adjust_cost_type=", "adjust_cost_currency=", "adjust_cost_amount=",
                             "adjust_tracker_token=", "adjust_tracker_name=Organic", "adjust_click_label="}));
}

TEST_F(AdjustAdapterTest, WithoutAnAdjustObjectOrManualStartNothingStarts) {
  {
    // The inner scope ends this adapter and the capture before an Adjust object is placed for the
    // next case.
    Engine::LogCapture log;
    AdjustAdapter adapter(Settings("demo-token"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "<color=red>No Adjust object found. Please add Adjust object to the scene.</color>"));
    EXPECT_FALSE(Adjust::IsStarted());
  }
  PlaceAdjust(false);
  AdjustAdapter notManual(Settings("demo-token"));
  EXPECT_FALSE(Adjust::IsStarted()) << "an object that starts by itself is left to it";
  // A null settings pointer has to be accepted by the constructor.
  AdjustAdapter noSettings(nullptr);
  EXPECT_FALSE(Adjust::IsStarted());
}

TEST_F(AdjustAdapterTest, EventsRevenueAndWhatAttributionDoesNotTake) {
  RecordOnly();
  PlaceAdjust();
  AdjustAdapter adapter(Settings("demo-token"));
  // Opened after the adapter is built, so the count below covers only the calls made here.
  Engine::LogCapture log;
  adapter.LogEvent("lv_start");
  adapter.LogEvent("lv_com", Sdk::TrackingMap{{"level", 3}, {"ok", true}});
  adapter.LogEvent("pairs", Sdk::TrackingPairs{{"a", 1}});
  adapter.SetUserProperty("k", "v");
  // The two refusals are the pair-list event and the user property. The plain event and the one
  // with a map go through, which is why only two "event" entries lead the expected list.
  EXPECT_EQ(log.Count("KORVEL SDK: This function is not used for mmp"), 2);
  adapter.TrackAdRevenue(KorvelSDK::Runtime::Ads::AdNetworkType::IronSource, 0.5, "ironsource", "u", "p");
  adapter.TrackAdRevenue(KorvelSDK::Runtime::Ads::AdNetworkType::Admob, 0.5, "admob", "u", "p");
  // The source is taken from the enumerator and not from the network text: None with "x" is
  // reported as "None". These calls pass no currency, and the lines show USD.
  adapter.TrackAdRevenue(KorvelSDK::Runtime::Ads::AdNetworkType::None, 0.5, "x", "u", "p");
  adapter.TrackIAPRevenue(1.99, "EUR", "remove_ads", "tx", "receipt");

  std::vector<std::string> got;
  for (const auto& line : Lines()) {
    if (line["vendor"] != "adjust" || line["call"] == "Start") continue;
    const auto& p = line["params"];
    if (line["call"] == "TrackAdRevenue") {
      got.push_back("revenue " + p["source"].get<std::string>() + " " + p["currency"].get<std::string>());
    } else {
      std::string entry = "event";
      // Partner parameters come first, then the currency of the event's own revenue if it has one.
      // That is why the purchase shows "revenue" twice: 1.99 is the partner parameter and EUR
      // belongs to the event itself.
      for (const auto& [key, value] : p["partner_params"].items()) entry += " " + key + "=" + value.get<std::string>();
      if (p.contains("revenue")) entry += " revenue=" + p["currency"].get<std::string>();
      got.push_back(entry);
    }
  }
  EXPECT_EQ(got, (std::vector<std::string>{"event", "event level=3 ok=True", "revenue ironSource USD",
                                           "revenue admob USD", "revenue None USD",
                                           "event revenue=1.99 currency_code=EUR product_id=remove_ads revenue=EUR"}));
}

TEST_F(AdjustAdapterTest, PurchaseRevenueNeedsTheAndroidAppToken) {
  PlaceAdjust();
  // With an empty settings token Adjust still starts on the component's token, but the purchase is
  // not sent, so "Start" stays the only call in the log.
  AdjustAdapter adapter(Settings(""));
  adapter.TrackIAPRevenue(1.99, "EUR", "remove_ads", "tx", "receipt");
  EXPECT_EQ(TestSupport::Calls(Lines(), "adjust"), (std::vector<std::string>{"Start"}));
}

TEST_F(AdjustAdapterTest, InitializerRegistersOnceAndLearnsTheInstanceId) {
  RecordOnly();
  Engine::GameObject* object = Engine::GameObject::Create("Adjust");
  object->AddComponent<Adjust>()->startManually = true;
  object->AddComponent<Sdk::AdjustInitializer>();
  // The initializer needs a frame to start Adjust and register its back-end with the hub.
  Frames(1);
  EXPECT_TRUE(Adjust::IsStarted());
  ASSERT_EQ(Hub::MmpAdapters().size(), 1u);
  EXPECT_THROW(Hub::AddMmpAdapter(std::make_shared<AdjustAdapter>(nullptr)), std::runtime_error)
      << "a second Adjust back-end is refused";

  Engine::LogCapture log;
  // Stands in for remote config finishing its Firebase start, which the initializer waits for
  // before asking for the instance id.
  Korvel::FirebaseService::FirebaseRemote::IsFirebaseInitCompleted = true;
  // The id comes through a Firebase completion, so frames and waiting alternate until it shows up.
  // Ten rounds is the limit; if it never comes, the size check below fails instead of the test
  // hanging.
  for (int i = 0; i < 10 && Sdk::AdjustInitializer::firebaseAppInstanceId.empty(); ++i) {
    Frames(1);
    Vendors::Firebase::Testing::WaitForCompletions();
  }
  EXPECT_EQ(Sdk::AdjustInitializer::firebaseAppInstanceId.size(), 32u);
  EXPECT_TRUE(log.Contains("Firebase App Instance Id: " + Sdk::AdjustInitializer::firebaseAppInstanceId));
  // A static outlives the test; left filled, it would end a loop like the one above before its
  // first frame.
  Sdk::AdjustInitializer::firebaseAppInstanceId.clear();
}

}  // namespace
}  // namespace AnalyticsTests
