// The native placements over the native-ad plugin stand-in: the banner's refresh, auto-collapse and retries,
// the full-screen card's close, the plugin clients and the native-ad API's factory lookup.
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AdRuntime/AdmobNative/Api.h"
#include "AdRuntime/NativeAndroid/AdUtils.h"
#include "AdRuntime/NativeAndroid/NativeAndroidClients.h"
#include "Ads/CompatAdsManager.h"
#include "Analytics/Sdk/AdjustInitializer.h"
#include "NetworksFixture.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"
#include "Platform/Vendors/NativeAdPlugin/NativeAdPlugin.h"

namespace AdsTests {
namespace {

using Korvel::Ads::CompatAdsManager;
namespace Plugin = Vendors::NativeAdPlugin;
namespace NA = KorvelSDK::Runtime::Ad::NativeAndroid;
namespace Api = KorvelSDK::Runtime::Ad::AdmobNative::Api;
namespace Common = KorvelSDK::Runtime::Ad::AdmobNative::Common;

// Drives native banner and full-screen placements against a scripted plugin and judges them by
// manager state, the plugin's view and its log. This fixture adds a CompatAdsManager to a bare
// object, so its tests reach the manager, the plugin clients or the API without going through the
// facade; NativeFacadeTest further down starts the full services and borrows the manager they own.
// Tests script the plugin, issue a request, then step frames, because answers arrive only as time
// passes. Log lines carry frame and unit, which lets a test check order and timing as well as
// outcome.
class NativeAdsTest : public NetworksTest {
 protected:
  CompatAdsManager* compat = nullptr;

  void SetUp() override {
    // The base runs first: it switches the ad networks on and deletes the old log, so the manager
    // created below starts against an empty one.
    NetworksTest::SetUp();
    Engine::BuildScope build;
    compat = Engine::GameObject::Create("CompatAdsManager")->AddComponent<CompatAdsManager>();
  }
  void TearDown() override {
    // A failed ASSERT in a paused case leaves the test body before it restores the time scale, so
    // the reset is repeated here.
    Engine::Time::SetTimeScale(1);
    NetworksTest::TearDown();
  }

  // Replaces the script of this one format; Script keeps what was set for the network's other
  // formats.
  void NativeScript(const std::string& format, Sim::UnitScript unit) { Script(Plugin::kNetwork, format, unit); }

  // The plugin's lines of one kind and name, with their units and frames.
  static std::vector<std::pair<uint64_t, std::string>> Lines(const std::string& kind, const std::string& name) {
    // Entries stay in log order, so index 1 is the second call of that name. The log is read again
    // on every call, so fetch the lines only after the steps that should have produced them.
    std::vector<std::pair<uint64_t, std::string>> out;
    for (const Sim::Args& line : Sim::Testing::ReadLog())
      if (line.value("network", "") == Plugin::kNetwork && line.value("kind", "") == kind &&
          line.value("name", "") == name)
        out.emplace_back(line.value("frame", uint64_t{0}), line.value("unit", ""));
    return out;
  }
  static std::vector<std::string> Units(const std::string& kind, const std::string& name) {
    std::vector<std::string> units;
    for (auto& [frame, unit] : Lines(kind, name)) units.push_back(unit);
    return units;
  }

  // A banner loaded from the first id and shown, expanded or not.
  void ShowLoadedBanner(bool expanded) {
    compat->LoadNativeBanner(false);
    // Stops on the first loaded frame, so a caller's timing starts right at the fill. The cap of
    // 40 steps turns a load that never comes into a failed assertion instead of a hang.
    for (int i = 0; i < 40 && !compat->_isNativeBannerAdLoaded; ++i) Step();
    ASSERT_TRUE(compat->_isNativeBannerAdLoaded);
    compat->ShowNativeBanner(expanded);
    Step();
    ASSERT_TRUE(compat->IsNativeBannerShowing());
  }
};

TEST_F(NativeAdsTest, RefreshesWalkTheIdListInOrder) {
  compat->SetNativeBannerIds({"A", "B", "C"});
  compat->SetNativeBannerTimeInterval(2);
  ShowLoadedBanner(false);
  // Counted from the first fill: B is asked at 2 s and in at 2.5, C asked at 4.5 and in at 5, A
  // asked again at 7 and in at 7.5. The next refresh would be due at 9.5, so 8.5 s leaves a second
  // of room, and the fourth request shows the list wrapping round.
  StepSeconds(8.5);  // three refreshes, each 2 s after the last load came in (fills take 0.5 s)
  EXPECT_EQ(Units("call", "NativeBanner.loadAd"), (std::vector<std::string>{"A", "B", "C", "A"}));
  EXPECT_TRUE(Plugin::Testing::BannerView().visible) << "a refreshed banner stays on screen";
}

TEST_F(NativeAdsTest, AnExpandedBannerCollapsesAfterItsDurationOfUnpausedPlay) {
  struct Case {
    const char* name;
    // Both the configured collapse time and, for the cases that use 2, the mark that play is
    // measured against: 1.5 s falls short of it and 2.5 s passes it, leaving half a second of
    // slack for the frames spent showing the banner.
    float duration;
    bool paused;
    double play;  // seconds after the banner was shown expanded
    bool expandedAfter;
  };
  // Below one second the auto-collapse counts as off: such a banner stays expanded.
  const Case cases[] = {{"half a second never collapses", 0.5f, false, 10, true},
                        {"two seconds not yet over", 2, false, 1.5, true},
                        {"two seconds of play", 2, false, 2.5, false},
                        {"paused, the timer stands still", 2, true, 6, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp for this test, so each case first undoes that or the
    // previous case, then builds a new manager. The pairs stay balanced because the framework's
    // own TearDown ends the last case.
    TearDown();
    SetUp();
    compat->SetNativeBannerIds({"A"});
    // A refresh interval far longer than any case keeps a reload from disturbing the expanded
    // state.
    compat->SetNativeBannerTimeInterval(1000);
    compat->SetNativeBannerAutoCollapseTime(c.duration);
    ShowLoadedBanner(true);
    ASSERT_TRUE(compat->IsShowExpanded());
    // Paused only after the banner is up, so loading and showing run at normal speed and just the
    // collapse timer is tested against the pause.
    if (c.paused) Engine::Time::SetTimeScale(0);
    StepSeconds(c.play);
    EXPECT_EQ(compat->IsShowExpanded(), c.expandedAfter);
    // The manager's flag and the plugin's card are checked separately, since one could change
    // without the other.
    EXPECT_EQ(Plugin::Testing::BannerView().expanded, c.expandedAfter) << "the card on screen";
    Engine::Time::SetTimeScale(1);
  }
}

TEST_F(NativeAdsTest, FailuresOnANewClientRetryMaxRetriesTimesThenOnlyReport) {
  Sim::UnitScript fail;
  fail.load = Sim::LoadOutcome::Fail;
  NativeScript("native_banner", fail);
  std::vector<std::pair<int, bool>> reports;
  // The count numbers the failures from 1, and the flag tells whether another load follows. Four
  // failures therefore give true, true, true, false: the first request plus three reloads.
  compat->OnNativeBannerLoadedFailed = [&](int count, bool reload) { reports.emplace_back(count, reload); };
  compat->SetNativeBannerIds({"A", "B"});
  compat->LoadNativeBanner(false);
  // All retries have to finish within these five seconds; a fifth request in that time would break
  // the expected lists.
  StepSeconds(5);
  EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, true}, {4, false}}));
  // Two ids are configured, so a retry that moved on through the list would show up here as a B.
  EXPECT_EQ(Units("call", "NativeBanner.loadAd"), (std::vector<std::string>{"A", "A", "A", "A"}))
      << "three reloads of the first request's id, then none";
}

TEST_F(NativeAdsTest, ClosingTheFullScreenCardLoadsTheNextIdAtOnce) {
  compat->SetFullScreenIds({"F1", "F2"});
  // Two seconds is long enough for the early press below to be refused, and the 2.5 s step after
  // it passes the countdown.
  compat->FullscreenSettings.CountDownDuration = 2;
  bool hidden = false;
  compat->OnNativeFullscreenHide = [&] { hidden = true; };
  compat->LoadNativeFullscreen();
  StepSeconds(1);
  compat->ShowNativeFullScreen();
  Step();
  ASSERT_TRUE(compat->IsNativeFullscreenShowing());
  EXPECT_TRUE(Plugin::Testing::FullScreenView().visible);
  EXPECT_FALSE(Plugin::Testing::PressClose()) << "no close before the countdown is over";
  StepSeconds(2.5);
  ASSERT_TRUE(Plugin::Testing::PressClose());
  // The press reaches the manager as a plugin callback, which may be handled a few frames later,
  // so the loop waits for the hide event within a small limit.
  for (int i = 0; i < 4 && !hidden; ++i) Step();
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(compat->IsNativeFullscreenShowing());
  const auto closed = Lines("callback", "onAdClosed");
  const auto loads = Lines("call", "NativeFullScreen.loadAd");
  ASSERT_EQ(closed.size(), 1u);
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[1].second, "F2");
  // Equal frame numbers mean the load was requested while the close was being handled, not by a
  // timer or a later update.
  EXPECT_EQ(loads[1].first, closed[0].first) << "the next id loads in the frame the close arrives";
}

// The clients only forward: a failure is raised once per plugin callback and never reloads; queries say
// what the plugin says, false before anything loaded; a paid callback becomes an ad value.
TEST_F(NativeAdsTest, TheBannerClientForwardsThePluginAsItIs) {
  Sim::UnitScript fail;
  fail.load = Sim::LoadOutcome::Fail;
  NativeScript("native_banner", fail);
  NA::NativeAndroidBannerClient client("A", "bottom", 150, false, "full", -1);
  EXPECT_FALSE(client.IsShowing());
  EXPECT_FALSE(client.IsExpanded());
  int failures = 0;
  client.OnAdFailedToLoad.Add([&](const NA::AdErrorClientEventArgs&) { ++failures; });
  client.LoadAd(NA::AdRequest{});
  // With the same failing script the manager asks four times in the retry test above. One failure
  // and one request after three seconds show that the retries belong to the manager and not to
  // this client.
  StepSeconds(3);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Units("call", "NativeBanner.loadAd").size(), 1u);

  // A new script with the default load outcome replaces the failing one, so the same client can
  // load on its second request.
  Sim::UnitScript pays;
  pays.payMicros = 1500;
  pays.currency = "USD";
  pays.precision = 2;
  NativeScript("native_banner", pays);
  // Optional, so that an event that never came is told apart from one that carried zero.
  std::optional<NA::AdValue> paid;
  client.OnPaidEvent.Add([&](const NA::AdValue& v) { paid = v; });
  client.LoadAd("B", NA::AdRequest{});
  StepSeconds(1);
  client.ShowAd(true);
  StepSeconds(0.5);
  // Lets the plugin finish its pending work before the results are read.
  Sim::Testing::WaitIdle();
  EXPECT_TRUE(client.IsShowing());
  EXPECT_TRUE(client.IsExpanded());
  ASSERT_TRUE(paid.has_value());
  // The micros are passed on unscaled: 1500 stays 1500 and is not turned into 0.0015 of the
  // currency.
  EXPECT_EQ(paid->Value, 1500);
  EXPECT_EQ(paid->CurrencyCode, "USD");
  EXPECT_EQ(paid->Precision, 2);
}

// Answers race the frames as on a device: every one is handled on the frame thread, in the order the
// plugin gave them.
TEST_F(NativeAdsTest, PluginAnswersAreHandledOnTheFrameThreadInArrivalOrder) {
  // Without lockstep the plugin's thread no longer waits for the frames, so its callbacks can
  // arrive at any point between or during steps.
  Sim::Testing::SetLockstep(false);
  const std::thread::id frame = std::this_thread::get_id();
  std::vector<std::string> handled;
  bool offThread = false;
  auto note = [&](const char* name) {
    // Accumulated with |=, so a single handler run on the wrong thread is remembered even if later
    // ones are right.
    offThread |= std::this_thread::get_id() != frame;
    handled.push_back(name);
  };
  // The handlers note the plugin's own callback names, so the list can be compared directly with
  // the names in the log.
  compat->OnNativeBannerLoaded = [&] { note("onNativeAdLoaded"); };
  compat->OnNativeBannerShow = [&] { note("onAdImpression"); };
  compat->OnNativeBannerPaid = [&](const CompatAdsManager::AdValue&) { note("onPaidEvent"); };
  compat->SetNativeBannerIds({"A"});
  compat->SetNativeBannerTimeInterval(1000);
  compat->ShowNativeBanner(true);  // no client yet: it loads and shows when loaded
  // The plugin runs in real time here, so each step is followed by a short sleep to let its thread
  // work. The loop ends as soon as three events are handled, or after 400 steps.
  for (int i = 0; i < 400 && handled.size() < 3; ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The order matters: first every outstanding answer is given and logged, then one more frame
  // handles what was queued. Otherwise the log could hold a callback the handlers had not seen
  // yet.
  Sim::Testing::WaitIdle();
  Step();
  EXPECT_FALSE(offThread);
  std::vector<std::string> arrived;
  for (const Sim::Args& line : Sim::Testing::ReadLog()) {
    if (line.value("network", "") != Plugin::kNetwork || line.value("kind", "") != "callback") continue;
    // Proves the callbacks really started on the plugin's thread; without that, finding no handler
    // off the frame thread would say nothing about the hand-over.
    EXPECT_EQ(line.value("thread", ""), "plugin");
    const std::string name = line.value("name", "");
    if (name == "onNativeAdLoaded" || name == "onAdImpression" || name == "onPaidEvent") arrived.push_back(name);
  }
  EXPECT_EQ(handled, arrived);
  // The comparison with the log would also pass if both lists were empty or equally short, so the
  // exact sequence is pinned as well.
  EXPECT_EQ(handled, (std::vector<std::string>{"onNativeAdLoaded", "onAdImpression", "onPaidEvent"}));
}

// ---- through the facade, as the game asks ----

const char* kNativeRemote = R"({"ApiInfor": {"InterstitialInterval": 0},
  "NativeBannerConfig": {"CanShow": true, "ListIdNativeBanner": ["A", "B"], "AutoCollapseTime": 5,
                         "RefreshTimeInterval": 1000},
  "NativeAdFullConfig": {"CanShow": true, "CountShowBeforeInter": 1, "ListDayCanShow": [2, 3, 4, 5, 6, 7, 8],
                         "ListIdNativeFull": ["F1", "F2"]}})";

class NativeFacadeTest : public NetworksTest {
 protected:
  CompatAdsManager* compat = nullptr;

  void SetUp() override {
    NetworksTest::SetUp();
    // Set before Start, so the id is already there when the managers come up.
    KorvelSDK::Runtime::Analytics::AdjustInitializer::firebaseAppInstanceId = "id";  // IronSource starts at once
  }
  void TearDown() override {
    // The id is static and outlives the fixture, so it is emptied to keep it from reaching later
    // tests.
    KorvelSDK::Runtime::Analytics::AdjustInitializer::firebaseAppInstanceId.clear();
    Engine::Time::SetTimeScale(1);
    NetworksTest::TearDown();
  }
  void Start() {
    MakeNetworks(kNativeRemote);
    // A borrowed pointer: the services own this manager, unlike the one NativeAdsTest creates on
    // its own object.
    compat = api->compatAdsManager.get();
    ASSERT_NE(compat, nullptr);
    ASSERT_TRUE(StartNetworks());
    // Waits for the interstitial and the banner together, then asserts them one by one so a
    // failure names the one that was missing.
    for (int i = 0; i < 80 && !(api->InterAdReady() && compat->_isNativeBannerAdLoaded); ++i) Step();
    ASSERT_TRUE(api->InterAdReady());
    ASSERT_TRUE(compat->_isNativeBannerAdLoaded);
  }
  // Gives the frame of the first matching line, or 0 when there is none. A caller has to rule out
  // 0 before comparing frames, as the interstitial test does for the close.
  static uint64_t FrameOf(const std::string& network, const std::string& kind, const std::string& name) {
    for (const Sim::Args& line : Sim::Testing::ReadLog())
      if (line.value("network", "") == network && line.value("kind", "") == kind && line.value("name", "") == name)
        return line.value("frame", uint64_t{0});
    return 0;
  }
};

TEST_F(NativeFacadeTest, AnEligibleInterstitialIsFollowedByTheCardWhichKeepsTheGamePausedUntilItCloses) {
  Start();
  Answers closed;
  api->ShowFull(closed.Callback(), Location::none, {}, false, false);
  for (int i = 0; i < 200 && closed.count() == 0; ++i) Step();
  ASSERT_EQ(closed.count(), 1);
  ASSERT_TRUE(closed.last());
  ASSERT_TRUE(api->HaveNativeFullShowing()) << "the card waits behind the interstitial";
  const uint64_t interClosed = FrameOf("levelplay", "callback", "OnAdClosed");
  const uint64_t countdown = FrameOf(Plugin::kNetwork, "call", "NativeFullScreen.startCountdown");
  ASSERT_GT(interClosed, 0u);
  // The same frame is allowed, since the countdown may start while the close is being handled. A
  // countdown that never started reads as 0 and fails here, because the close frame is known to be
  // above 0.
  EXPECT_GE(countdown, interClosed) << "the card's countdown starts once the interstitial has closed";
  // Strictly later: the card was shown in an earlier frame and waited behind the interstitial with
  // its countdown not yet running.
  EXPECT_GT(countdown, FrameOf(Plugin::kNetwork, "call", "NativeFullScreen.show"));
  // Three seconds lie inside the 5 s countdown, so the card must still be up; the five that follow
  // bring the total to eight, past its end.
  StepSeconds(3);
  EXPECT_TRUE(api->HaveNativeFullShowing());
  EXPECT_EQ(Engine::Time::timeScale(), 0.0) << "paused under the card";
  EXPECT_EQ(Engine::AudioListener::volume(), 0.0f);
  StepSeconds(5);  // the 5 s countdown, then the headless close
  EXPECT_FALSE(api->HaveNativeFullShowing());
  EXPECT_EQ(Engine::Time::timeScale(), 1.0) << "back once the card closed";
  EXPECT_EQ(Engine::AudioListener::volume(), 1.0f);
}

TEST_F(NativeFacadeTest, BuyingRemoveAdsClearsTheNativeBanner) {
  Start();
  api->ShowNativeBanner(true, true, true);
  Step(3);
  ASSERT_TRUE(Plugin::Testing::BannerView().visible);
  EXPECT_TRUE(Plugin::Testing::BannerView().expanded);
  // The flag is set before the event goes out, so a handler that reads it already finds the
  // purchase.
  api->SetIsRemoveAds(true);
  Korvel::EventDispatcher::PostEvent(Korvel::EventID::BuyRemoveAds, nullptr);
  Step(2);
  EXPECT_FALSE(Plugin::Testing::BannerView().visible);
  // Asking again separates a lasting block from a banner that was merely hidden once by the event.
  api->ShowNativeBanner(true, true, true);
  Step(2);
  EXPECT_FALSE(Plugin::Testing::BannerView().visible) << "no native banner after remove-ads";
}

// ---- the native-ad API ----

class CountingClient : public Common::INativeFullClient {
 public:
  int shows = 0;
  std::string unit;
  void CreateNativeFull() override {}
  void DestroyNativeFull() override {}
  bool IsAdAvailable(const std::string&) override { return false; }
  // Answers before it returns, so a test needs no frames to get its ad. The unit is stored first,
  // so a handler that asks for the id gets the new one.
  void LoadAd(const std::string& adUnitId, const Common::AdRequest&) override {
    unit = adUnitId;
    OnAdLoaded.Invoke();
  }
  void Show() override { ++shows; }
  std::string GetAdUnitID() override { return unit; }
  std::shared_ptr<Common::ResponseInfoClient> GetResponseInfoClient() override { return nullptr; }
};

class TestFactory : public Common::IClientFactory {
 public:
  // Every build hands out this one client, so the test can read the unit and show count of
  // whatever the API loaded through it.
  std::shared_ptr<CountingClient> full = std::make_shared<CountingClient>();
  std::shared_ptr<Common::INativeFullClient> BuildNativeFullClient() override { return full; }
  std::shared_ptr<Common::INativeBannerClient> BuildNativeBannerClient() override { return nullptr; }
  std::shared_ptr<Common::IMobileAdsClient> MobileAdsInstance() override { return nullptr; }
};

TEST_F(NativeAdsTest, TheApiFindsItsFactoryByTypeNameAndNamesThePluginTemplates) {
  using T = Common::NativeTemplateId;
  const std::pair<const char*, const char*> names[] = {{T::BannerCompact, "compact"},
                                                       {T::BannerFull, "full"},
                                                       {T::FullScreenAuto, "auto"},
                                                       {T::FullScreenPortrait, "portrait"},
                                                       {T::FullScreenLandscape1, "landscape_1"},
                                                       {T::FullScreenLandscape2, "landscape_2"},
                                                       {T::FullScreenLandscape3, "landscape_3"}};
  for (auto [constant, value] : names) EXPECT_STREQ(constant, value);
  EXPECT_STREQ(Api::MobileAds::kAndroidFactoryType, "Korvel.GoogleMobileAdsClientFactory,KorvelAndroid");
  EXPECT_STREQ(Api::MobileAds::kIOSFactoryType, "Korvel.GoogleMobileAdsClientFactory,KorvelIOS");

  // Nothing is registered for iOS until a module offers it.
  Engine::Application::SetPlatformForTests(Engine::RuntimePlatform::IPhonePlayer);
  // Run after each platform change, so the next lookup works for the new platform.
  Api::MobileAds::ResetForTests();
  EXPECT_EQ(Api::MobileAds::GetClientFactory(), nullptr);
  auto factory = std::make_shared<TestFactory>();
  // The lambda holds its own shared pointer, so the factory lives as long as the registration,
  // even past the end of this test.
  Api::MobileAds::RegisterClientFactoryType(Api::MobileAds::kIOSFactoryType, [factory] { return factory; });
  // The registration survives the reset: the next line finds the factory through the type name
  // alone.
  Api::MobileAds::ResetForTests();
  EXPECT_EQ(Api::MobileAds::GetClientFactory(), factory);

  Api::NativeFull::Load("F1", {}, nullptr);  // logs, loads nothing
  // An empty unit shows that the request without a callback never got as far as the client's
  // LoadAd.
  EXPECT_TRUE(factory->full->unit.empty());
  std::shared_ptr<Api::NativeFull> ad;
  Api::NativeFull::Load("F1", {}, [&](std::shared_ptr<Api::NativeFull> loaded, std::optional<Api::LoadAdError> e) {
    EXPECT_FALSE(e.has_value());
    ad = loaded;
  });
  // Checked without stepping, because CountingClient reports the load inside the call.
  ASSERT_NE(ad, nullptr);
  ad->Show();
  ad->Show();
  EXPECT_EQ(factory->full->shows, 1) << "a loaded ad shows once";
  EXPECT_FALSE(ad->CanShowAd());

  // On Android the built-in factory wraps the plugin clients.
  Engine::Application::SetPlatformForTests(Engine::RuntimePlatform::Android);
  Api::MobileAds::ResetForTests();
  auto android = Api::MobileAds::GetClientFactory();
  ASSERT_NE(android, nullptr);
  // TestFactory was registered under the iOS type name only, so Android must not pick it up.
  EXPECT_NE(android, factory);
  std::shared_ptr<Api::NativeFull> fromPlugin;
  Api::NativeFull::Load(
      "F2", {}, [&](std::shared_ptr<Api::NativeFull> loaded, std::optional<Api::LoadAdError>) { fromPlugin = loaded; });
  // Unlike CountingClient, the plugin answers later, so this load needs frames and a wait before
  // the ad can be expected.
  StepSeconds(1);
  Sim::Testing::WaitIdle();
  ASSERT_NE(fromPlugin, nullptr);
  EXPECT_EQ(fromPlugin->GetAdUnitID().value_or(""), "F2");
  Api::MobileAds::ResetForTests();
}

// A mediation extra's builder on the Java side: a bundle of its pairs, or none when it has no pairs.
class ExtrasBuilder : public Plugin::JavaInstance {
 public:
  // The adapter name tells the request where to file the bundle, and the build method makes it.
  // Any other method gets an empty value.
  Plugin::JavaValue Call(const std::string& method, const Plugin::JavaArgs& args) override {
    if (method == NA::AdUtils::kAdapterClassMethod) return std::string("PartnerAdapter");
    if (method != NA::AdUtils::kBuildExtrasMethod) return {};
    const auto pairs = Plugin::Arg<Plugin::StringMap>(args, 0);
    // The empty value stands for no bundle at all, which the last part of the request test relies
    // on.
    if (pairs.empty()) return {};
    auto bundle = std::make_shared<Plugin::JavaObject>("android.os.Bundle");
    for (const auto& [k, v] : pairs) bundle->Call("putString", {k, v});
    return bundle;
  }
};

TEST_F(NativeAdsTest, TheRequestCarriesKeywordsAgentExtrasAndNonEmptyMediationExtras) {
  Plugin::RegisterClass("PartnerExtrasBuilder",
                        [](const Plugin::JavaArgs&) { return std::make_shared<ExtrasBuilder>(); });
  NA::AdRequest request;
  request.Keywords = {"music", "kids"};
  request.Extras = {{"collapsible", "bottom"}};
  // The outer key is the builder's registered class name; the inner map is what that builder
  // receives as its first argument.
  request.MediationExtras = {{"PartnerExtrasBuilder", {{"tag", "7"}}}};
  auto java = NA::AdUtils::GetAdRequestJavaObject(request, "2.1");
  ASSERT_NE(java, nullptr);
  // The keywords come back as a map from position to word, so their order can be checked too.
  EXPECT_EQ(java->Call<Plugin::StringMap>("getKeywords"), (Plugin::StringMap{{"0", "music"}, {"1", "kids"}}));
  EXPECT_EQ(java->Call<std::string>("getRequestAgent"), std::string(NA::AdUtils::kEnginePluginAgent) + "-native-2.1");
  EXPECT_EQ(NA::AdUtils::BuildVersionString(), NA::AdUtils::kEnginePluginAgent) << "no version: the plain agent";
  auto admob = java->Call<std::shared_ptr<Plugin::JavaObject>>("getNetworkExtrasBundle",
                                                               {std::string(NA::AdUtils::kAdMobAdapterClass)});
  ASSERT_NE(admob, nullptr);
  EXPECT_EQ(admob->Call<std::string>("getString", {std::string("collapsible")}), "bottom");
  // The plugin marker sits in the same AdMob bundle as the request's own extras, so neither may
  // overwrite the other.
  EXPECT_EQ(admob->Call<std::string>("getString", {std::string(NA::AdUtils::kEnginePluginMarkerKey)}),
            NA::AdUtils::kEnginePluginMarkerValue);
  // The partner's bundle is filed under the adapter name its builder returned, not under the
  // builder's class name, and must be found both as network extras and as custom event extras.
  for (const char* kind : {"getNetworkExtrasBundle", "getCustomEventExtrasBundle"}) {
    auto partner = java->Call<std::shared_ptr<Plugin::JavaObject>>(kind, {std::string("PartnerAdapter")});
    ASSERT_NE(partner, nullptr) << kind;
    EXPECT_EQ(partner->Call<std::string>("getString", {std::string("tag")}), "7");
  }

  // The builder is still registered and named, but has no pairs to put in, so only the missing
  // bundle can explain the null below.
  request.MediationExtras = {{"PartnerExtrasBuilder", {}}};  // an empty bundle is not attached
  java = NA::AdUtils::GetAdRequestJavaObject(request);
  EXPECT_EQ(java->Call<std::shared_ptr<Plugin::JavaObject>>("getNetworkExtrasBundle", {std::string("PartnerAdapter")}),
            nullptr);
}

// With main-thread delivery on, an event raised on another thread runs in a coming frame; raised on the
// frame thread it runs at once.
TEST_F(NativeAdsTest, MainThreadDeliveryPostsWhatAWorkerRaises) {
  Api::MobileAds::SetUnityMainThreadSynchronizationContext();
  Api::MobileAds::RaiseAdEventsOnUnityMainThread = true;
  const std::thread::id frame = std::this_thread::get_id();
  std::vector<std::thread::id> ran;
  std::thread worker([&] { Api::MobileAds::RaiseAction([&] { ran.push_back(std::this_thread::get_id()); }); });
  // Joining first means the worker has finished raising, so an empty list proves the action was
  // posted and not just late. It also makes reading the list here free of a race.
  worker.join();
  EXPECT_TRUE(ran.empty()) << "not on the worker";
  Step();
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0], frame);
  Api::MobileAds::RaiseAction([&] { ran.push_back(std::this_thread::get_id()); });
  // No step lies between the raise and this check, so the second entry can only come from a direct
  // call.
  EXPECT_EQ(ran.size(), 2u) << "on the frame thread: at once";
  Api::MobileAds::RaiseAction(nullptr);  // ignored
  Api::MobileAds::ResetForTests();
}

}  // namespace
}  // namespace AdsTests
