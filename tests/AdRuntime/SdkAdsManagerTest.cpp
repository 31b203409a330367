// The SDK's own ad manager: which adapter serves which format, the support tables of the settings, remove-ads,
// the start-up from the shipped settings asset, and requests for formats nobody has served yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdRuntime/Adapters/NetworkAdapters.h"
#include "AdRuntime/Managers/AdsManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Support/EngineFixture.h"

namespace {

using namespace KorvelSDK::Runtime::Ad;
using Managers::AdsManager;
using Types::AdNetworkType;
using Types::AdPosition;
using Types::AdTypes;

// An adapter that writes down what it was asked, "<network> <operation>".
template <AdNetworkType N>
class RecordingAdapter : public Base::AdAdapter {
 public:
  // Static members belong to one template instantiation, so Admob and IronSource each have a
  // pointer of their own and the fixture has to set both. While it is null, Note drops the call.
  static inline std::vector<std::string>* calls = nullptr;
  AdNetworkType Network() const override { return N; }
  using Base::AdAdapter::Initialize;
  // Raises the flag without noting anything, so initialising an adapter adds no entry to the
  // expected lists. The using declaration above keeps the base's other overloads of this name
  // visible, which the override would hide.
  void Initialize() override { IsLoaded = true; }
  // The arguments are dropped here and in the overrides below: the list proves which adapter was
  // reached and in what order, not with which position or flag.
  void ShowBanner(AdPosition, bool, const std::string&) override { Note("ShowBanner"); }
  void HideBanner(AdPosition) override { Note("HideBanner"); }
  void DestroyBanner(AdPosition) override { Note("DestroyBanner"); }
  void LoadInterstitial(bool) override { Note("LoadInterstitial"); }
  void ShowInterstitial() override { Note("ShowInterstitial"); }
  void DestroyInterstitial() override { Note("DestroyInterstitial"); }
  void LoadNativeBanner() override { Note("LoadNativeBanner"); }
  void ShowNativeFullscreen() override { Note("ShowNativeFullscreen"); }
  void HideNativeFullscreen() override { Note("HideNativeFullscreen"); }
  void LoadRewardedVideo() override { Note("LoadRewardedVideo"); }
  // The callback is neither kept nor run, so no reward is reported and a test can pass nullptr.
  void ShowRewardedVideo(std::function<void(bool, const Types::GdkReward&)>) override { Note("ShowRewardedVideo"); }

 private:
  void Note(const std::string& op) {
    // For N = Admob and op "HideBanner" the entry reads "Admob HideBanner", the spelling the
    // expected lists use.
    if (calls) calls->push_back(std::string(Engine::EnumName(N)) + " " + op);
  }
};
using Primary = RecordingAdapter<AdNetworkType::Admob>;
using Secondary = RecordingAdapter<AdNetworkType::IronSource>;

// Points both recording adapters at one shared list, so a test sees the calls of the two networks
// in the order they were made.
class SdkAdsManagerTest : public TestSupport::EngineTest {
 protected:
  std::vector<std::string> calls;
  void SetUp() override {
    EngineTest::SetUp();
    calls.clear();
    Primary::calls = Secondary::calls = &calls;
  }
  void TearDown() override {
    // Cleared before the engine's own teardown, so adapter calls made during it are not recorded
    // and no static pointer is left to a list that dies with the fixture.
    Primary::calls = Secondary::calls = nullptr;
    EngineTest::TearDown();
  }
  // A manager whose scene has not started yet, set up by hand with these declared formats.
  AdsManager* MakeManager(AdTypes primary, AdTypes secondary) {
    auto* manager = Engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    manager->SetMainAdapter<Primary>(primary);
    manager->AddAdapter<Secondary>(secondary);
    // The named-network operations find these adapters already on the object.
    manager->_adAdapters[AdNetworkType::Admob] = manager->_primaryAdapter;
    // AddAdapter has just filled the secondary list, so front() is the IronSource adapter; the map
    // shares it with the list rather than holding a second one.
    manager->_adAdapters[AdNetworkType::IronSource] = manager->_secondaryAdapters.front();
    return manager;
  }
};

// IsSupported has two layers: the base settings compare bits only, while the Admob settings also
// want ids for most formats, taken here from the Android set.
TEST_F(SdkAdsManagerTest, TheSettingsSupportAFormatOnlyWithEveryBitAndTheIdsItNeeds) {
  Settings::BaseAdAdapterSettings base;
  base.adTypes = AdTypes::Banner;
  EXPECT_TRUE(base.IsSupported(AdTypes::Banner));
  // The question asks for two bits and the settings hold one of them; a test for a mere overlap
  // would wrongly say yes.
  EXPECT_FALSE(base.IsSupported(AdTypes::Banner | AdTypes::Rewarded)) << "one bit missing";
  base.adTypes = AdTypes::All;
  EXPECT_TRUE(base.IsSupported(AdTypes::Banner | AdTypes::Rewarded | AdTypes::NativeFullscreen));

  struct Case {
    const char* name;
    AdTypes type;
    // A plain function pointer: the lambdas in the table capture nothing and can only change the
    // settings they are handed.
    void (*fill)(Settings::AdmobSettings&);
    bool supported;
  };
  // Rows that leave adTypes alone rely on the default declaring the format: "banner with an id"
  // expects true without setting it.
  const std::vector<Case> cases = {
      {"banner without ids", AdTypes::Banner, [](Settings::AdmobSettings&) {}, false},
      {"banner with an id", AdTypes::Banner, [](Settings::AdmobSettings& s) { s.androidIds.bannerIds = {"b"}; }, true},
      {"banner ids only on iOS", AdTypes::Banner, [](Settings::AdmobSettings& s) { s.iOSIds.bannerIds = {"b"}; },
       false},
      {"collapsible without the switch", AdTypes::CollapsibleBanner,
       [](Settings::AdmobSettings& s) { s.androidIds.bannerIds = {"b"}; }, false},
      {"collapsible with ids and the switch", AdTypes::CollapsibleBanner,
       [](Settings::AdmobSettings& s) {
         // Both lines are needed: the row before has the same id without the switch and expects
         // false.
         s.androidIds.bannerIds = {"b"};
         s.useCollapsibleBanner = true;
       },
       true},
      {"interstitial", AdTypes::Interstitial, [](Settings::AdmobSettings& s) { s.androidIds.interstitialIds = {"i"}; },
       true},
      {"native banner takes the native ids", AdTypes::NativeBanner,
       [](Settings::AdmobSettings& s) { s.androidIds.nativeAdIds = {"n"}; }, true},
      {"rewarded from interstitial ids", AdTypes::Rewarded,
       [](Settings::AdmobSettings& s) { s.androidIds.interstitialIds = {"i"}; }, false},
      {"app open", AdTypes::AppOpen, [](Settings::AdmobSettings& s) { s.androidIds.appOpenIds = {"o"}; }, true},
      {"native full screen needs no ids", AdTypes::NativeFullscreen, [](Settings::AdmobSettings&) {}, true},
      {"declared formats still rule", AdTypes::Interstitial,
       [](Settings::AdmobSettings& s) {
         // The id is present, so the undeclared Interstitial bit is the one thing that can turn
         // this row false.
         s.androidIds.interstitialIds = {"i"};
         s.adTypes = AdTypes::Banner;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each row, so ids filled in by one cannot support the next.
    Settings::AdmobSettings admob;
    c.fill(admob);
    EXPECT_EQ(admob.IsSupported(c.type), c.supported);
  }
  const auto empty = Settings::AdmobSettings::Keys::Empty();
  EXPECT_EQ(empty.bannerIds, std::vector<std::string>{""});
  EXPECT_TRUE(empty.nativeOverlayIds.empty());
}

// A format goes to the primary when it declares every bit, else to the first secondary that does; later
// shows, hides and destroys go to the adapter that served it.
TEST_F(SdkAdsManagerTest, EachFormatGoesToTheFirstAdapterDeclaringItAndStaysThere) {
  // primary and secondary are the formats the two adapters declare. expected is compared as a
  // whole, so a stray extra call fails a row just as a missing one does.
  struct Case {
    const char* name;
    AdTypes primary, secondary;
    void (*act)(AdsManager&);
    std::vector<std::string> expected;
  };
  const AdTypes bannerInter = AdTypes::Banner | AdTypes::Interstitial;
  const std::vector<Case> cases = {
      {"interstitial on the primary",
       bannerInter,
       AdTypes::All,
       [](AdsManager& m) {
         // The secondary declares these formats too, so this row shows that the primary wins when
         // both could serve.
         m.LoadInterstitial(false);
         m.ShowInterstitial();
         m.DestroyInterstitial();
       },
       {"Admob LoadInterstitial", "Admob ShowInterstitial", "Admob DestroyInterstitial"}},
      {"rewarded falls to the secondary",
       bannerInter,
       AdTypes::Rewarded,
       [](AdsManager& m) {
         m.LoadReward();
         m.ShowRewarded(nullptr);
       },
       {"IronSource LoadRewardedVideo", "IronSource ShowRewardedVideo"}},
      {"no adapter declares rewarded", bannerInter, AdTypes::Banner, [](AdsManager& m) { m.LoadReward(); }, {}},
      {"banner show, hide, destroy",
       AdTypes::Rewarded,
       AdTypes::Banner,
       [](AdsManager& m) {
         // IronSource is the one adapter declaring Banner; the hide and the destroy then reach it
         // without naming a network.
         m.ShowBanner(AdPosition::Bottom, false);
         m.HideBanner(AdPosition::Bottom);
         m.DestroyBanner();
       },
       {"IronSource ShowBanner", "IronSource HideBanner", "IronSource DestroyBanner"}},
      {"a banner of a named network",
       AdTypes::All,
       AdTypes::All,
       [](AdsManager& m) { m.ShowBanner(AdNetworkType::IronSource, AdPosition::Top, false, "home"); },
       {"IronSource ShowBanner"}},
      {"native full screen shown and hidden",
       AdTypes::Banner,
       AdTypes::NativeFullscreen,
       [](AdsManager& m) {
         m.ShowNativeFullscreen();
         m.HideNativeFullscreen();
       },
       {"IronSource ShowNativeFullscreen", "IronSource HideNativeFullscreen"}},
      {"native banner follows the interstitial adapter",
       AdTypes::NativeBanner,
       AdTypes::Interstitial,
       [](AdsManager& m) {
         // The order matters: LoadNativeBanner follows the adapter that served the interstitial,
         // so it reaches IronSource although only the primary declares NativeBanner.
         m.LoadInterstitial(true);
         m.LoadNativeBanner();
       },
       {"IronSource LoadInterstitial", "IronSource LoadNativeBanner"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one gtest test, so the fixture is restarted by hand to give each an empty
    // list. The first pass closes the SetUp that gtest ran and gtest's own TearDown closes the
    // last, which keeps the pairs balanced.
    TearDown();
    SetUp();
    AdsManager* manager = MakeManager(c.primary, c.secondary);
    c.act(*manager);
    EXPECT_EQ(calls, c.expected);
  }
}

TEST_F(SdkAdsManagerTest, RemoveAdsSkipsLoadsAndShowsButNotHidesOrDestroys) {
  AdsManager* manager = MakeManager(AdTypes::All, AdTypes::All);
  // Banner, interstitial and rewarded are each served once before the purchase. Without that, the
  // later ShowInterstitial and ShowRewarded would be dropped for want of an adapter and prove
  // nothing about remove-ads.
  manager->ShowBanner(AdPosition::Bottom, false);
  manager->LoadInterstitial(false);
  manager->LoadReward();
  calls.clear();
  manager->IsAdsRemovePurchased = true;
  manager->ShowBanner(AdPosition::Bottom, false);
  // Naming a network is a separate way to an adapter, so it needs its own check.
  manager->ShowBanner(AdNetworkType::Admob, AdPosition::Bottom, false, "");
  manager->LoadInterstitial(false);
  manager->ShowInterstitial();
  // Rewarded ads get no exception in this manager: their load and their show are both skipped.
  manager->LoadReward();
  manager->ShowRewarded(nullptr);
  manager->ShowNativeFullscreen();
  // gtest evaluates the streamed message only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(calls.empty()) << calls.front();
  // These must still get through, or a banner on screen at the moment of purchase could not be
  // taken down.
  manager->HideBanner(AdPosition::Bottom);
  manager->DestroyBanner();
  EXPECT_EQ(calls, (std::vector<std::string>{"Admob HideBanner", "Admob DestroyBanner"}));
}

// Acting on a format no adapter has served does nothing and says which operation was dropped.
TEST_F(SdkAdsManagerTest, AnOperationOnAFormatNobodyServedIsLoggedAndDropped) {
  // Both adapters declare every format, so a dropped call is due to nothing having been served
  // yet, not to missing support.
  AdsManager* manager = MakeManager(AdTypes::All, AdTypes::All);
  struct Case {
    const char* operation;
    void (*act)(AdsManager&);
  };
  // ShowBanner and ShowNativeFullscreen have no row because they choose an adapter themselves and
  // need no load before them.
  const std::vector<Case> cases = {
      {"HideBanner", [](AdsManager& m) { m.HideBanner(AdPosition::Bottom); }},
      {"DestroyBanner", [](AdsManager& m) { m.DestroyBanner(); }},
      {"ShowInterstitial", [](AdsManager& m) { m.ShowInterstitial(); }},
      {"DestroyInterstitial", [](AdsManager& m) { m.DestroyInterstitial(); }},
      {"HideNativeFullscreen", [](AdsManager& m) { m.HideNativeFullscreen(); }},
      {"ShowRewarded", [](AdsManager& m) { m.ShowRewarded(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    Engine::LogCapture log;
    c.act(*manager);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.ContainsSubstring(std::string("KORVEL SDK: AdsManager: ") + c.operation + " ignored"));
  }
}

TEST_F(SdkAdsManagerTest, TheShippedSettingsStartAdmobFirstThenIronSource) {
  Engine::LogCapture log;
  auto* manager = Engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
  // The settings are there as soon as the component is added; the adapters come with the first
  // frame below.
  ASSERT_NE(manager->_settings, nullptr) << "the asset KorvelAdSettings";
  int raised = 0;
  // Subscribed before the first frame, because the event is raised during it.
  manager->OnInitSuccessEvent.AddListener([&raised] { ++raised; });
  Frames(1);
  ASSERT_TRUE(manager->_primaryAdapter);
  EXPECT_NE(dynamic_cast<Adapters::AdmobAdapter*>(manager->_primaryAdapter.get()), nullptr);
  ASSERT_EQ(manager->_secondaryAdapters.size(), 1u);
  EXPECT_NE(dynamic_cast<Adapters::IronSourceAdapter*>(manager->_secondaryAdapters[0].get()), nullptr);
  EXPECT_TRUE(manager->_primaryAdapter->IsLoaded && manager->_secondaryAdapters[0]->IsLoaded);
  EXPECT_TRUE(log.Contains("KORVEL SDK: Initializing IronSourceAdapter"));
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(manager->_isInitialized && manager->_hasCallInitialized);
  Frames(2);
  EXPECT_EQ(raised, 1) << "raised once";

  Engine::LogCapture again;
  // A manager is initialised once: a later Init, even one that brings no adapters, has to end in
  // this error.
  manager->Init(nullptr, {});
  EXPECT_TRUE(again.Contains(Engine::LogLevel::Error, "<color=red>AdsManager already initialized</color>"));
}

TEST_F(SdkAdsManagerTest, ManualSetUpMakesNoAdaptersAndRaisesNothing) {
  auto* manager = Engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
  auto settings = std::make_shared<Settings::AdSettings>();
  settings->setupManually = true;
  // Swapped in before a frame runs; after the first one the shipped settings would already have
  // made their adapters.
  manager->_settings = settings;
  int raised = 0;
  manager->OnInitSuccessEvent.AddListener([&raised] { ++raised; });
  Frames(2);
  EXPECT_FALSE(manager->_primaryAdapter);
  EXPECT_TRUE(manager->_secondaryAdapters.empty());
  // Looks at the object as well as the manager's fields, which catches an adapter component that
  // was added but not registered.
  EXPECT_EQ(manager->gameObject()->GetComponent<Base::AdAdapter>(), nullptr);
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(manager->_isInitialized);
}

}  // namespace
