// The PubScale native slots on the PubScale stand-in: only the top slot shows, covering popups hide a slot,
// the refresh timer and the 15 s rule, remove-ads, the card layout's big-picture rule and trigger areas.
#include <filesystem>
#include <string>

#include "Ads/AdsFixture.h"
#include "Canvas/ScreenKit.h"
#include "MoreGames/CheckLogo.h"
#include "MoreGames/MoreGameInPubScale.h"
#include "MoreGames/MoreGamesServices.h"
#include "NetworksFixture.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Physics2D.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Storage.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/Vendors/AdSim/Testing.h"
#include "Platform/Vendors/PubScale/PubScale.h"
#include "PubScale/PubScaleNativeAdManager.h"
#include "PubScale/PubscaleAdItemController.h"
#include "PubScale/RequestAdWithCollision.h"
#include "Scenes/Templates/PubScaleCard.h"

namespace AdsTests {
namespace {

namespace Sim = Vendors::AdSim;
using Korvel::Ads::ObjectCanDisableNativeAD;
using Korvel::Ads::PubscaleAdItemController;
using Korvel::Ads::PubScaleNativeAdManager;
using Slot = PubscaleAdItemController;

class PubScaleTest : public AdsTest {
 protected:
  PubScaleNativeAdManager* pubscale = nullptr;
  Engine::GameObject* canvas = nullptr;

  void SetUp() override {
    AdsTest::SetUp();
    Engine::Screen::SetSize(1920, 1080);  // canvas units are pixels: edges land exactly
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(Engine::Storage::DataPath()) / Sim::kLogFileName, ec);
    MakeServices();
    {
      Engine::BuildScope build;
      pubscale = Engine::GameObject::Create("PubScaleNativeAdManager")->AddComponent<PubScaleNativeAdManager>();
      canvas = Engine::GameObject::Create("Canvas");
      canvas->AddComponent<Engine::UI::RectTransform>();
      canvas->AddComponent<Engine::UI::Canvas>()->renderMode = Engine::UI::RenderMode::ScreenSpaceOverlay;
      auto* scaler = canvas->AddComponent<Engine::UI::CanvasScaler>();
      scaler->uiScaleMode = Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize;
      scaler->referenceResolution = {1920, 1080};
    }
    ASSERT_TRUE(StartUp());
    for (int i = 0; i < 20 && !Vendors::PubScale::PubScaleSdk::IsInitialized(); ++i) Step();
    ASSERT_TRUE(Vendors::PubScale::PubScaleSdk::IsInitialized());
  }

  Slot* Card(const std::string& unit, Engine::Vec2 at = {0, 0}, float refresh = -1, bool coverable = false,
             bool fetchOnEnable = true) {
    Engine::BuildScope build;
    return Thrumbo::Templates::BuildPubScaleCard(canvas, {.name = unit,
                                                          .tag = unit,
                                                          .adUnitId = unit,
                                                          .timeRefreshNativeAd = refresh,
                                                          .fetchOnEnable = fetchOnEnable,
                                                          .coverable = coverable,
                                                          .at = at});
  }
  // A popup's content: a rectangle of `box` centred at `at` within the slot's card, marked as covering.
  static Engine::GameObject* Cover(Slot* slot, Engine::Vec2 at, Engine::Vec2 box = {100, 100}) {
    Engine::BuildScope build;
    Engine::GameObject* go =
        Thrumbo::Kit::Box(slot->objHideByRemoveAd.get(), {.name = "Cover", .at = at, .box = box})->gameObject();
    go->AddComponent<ObjectCanDisableNativeAD>();
    return go;
  }

  static int Loads(const std::string& unit) {
    int n = 0;
    for (const Sim::Args& line : Sim::Testing::ReadLog())
      if (line.value("kind", "") == "call" && line.value("name", "") == "native.Load" && line.value("unit", "") == unit)
        ++n;
    return n;
  }
  static bool Shown(const Slot* slot) {
    const auto* holder = slot->nativeAd.get();
    return holder && holder->adDisplay && holder->adDisplay->activeInHierarchy() && !holder->adDisabled();
  }
};

TEST_F(PubScaleTest, OnlyTheTopSlotShowsAndClosingItBringsBackThePreviousWithoutANewRequest) {
  Slot* a = Card("slot-a");
  StepSeconds(1);
  ASSERT_TRUE(Shown(a));
  EXPECT_EQ(Loads("slot-a"), 1);
  EXPECT_TRUE(pubscale->CheckLastNativeAd(a));

  Slot* b = Card("slot-b", {0, 300});
  StepSeconds(1);
  EXPECT_FALSE(Shown(a)) << "the opened slot hides the one below";
  EXPECT_TRUE(Shown(b));
  EXPECT_FALSE(pubscale->CheckLastNativeAd(a));

  b->gameObject()->SetActive(false);
  EXPECT_TRUE(Shown(a)) << "closing the top slot un-hides the one below at once";
  EXPECT_EQ(Loads("slot-a"), 1) << "its ad is younger than 15 s: no new request";
  ASSERT_EQ(pubscale->listNativeAd.size(), 1u);

  // Un-hidden 15 s or more after its last request, a slot asks again (timeRefreshNativeAd -1 means 15 s).
  b->gameObject()->SetActive(true);
  StepSeconds(15);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Loads("slot-a"), 2);
  StepSeconds(1);
  EXPECT_TRUE(Shown(a));
}

// After each impression a slot with a refresh interval restarts its timer; without one (≤ 0) nothing
// refreshes by itself, however long the ad stays up.
TEST_F(PubScaleTest, OnlyAPositiveRefreshIntervalRefreshesByItself) {
  struct Case {
    float refresh;
    int loadsAt5s, loadsAt8s, loadsAt30s;
  };
  const Case cases[] = {{-1, 1, 1, 1}, {0, 1, 1, 1}, {6, 1, 2, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refresh);
    TearDown();
    SetUp();
    Slot* slot = Card("slot", {0, 0}, c.refresh);
    EXPECT_FLOAT_EQ(slot->RefreshInterval(), c.refresh > 0 ? c.refresh : 15.0f);
    StepSeconds(5);
    EXPECT_EQ(Loads("slot"), c.loadsAt5s);
    StepSeconds(3);
    EXPECT_EQ(Loads("slot"), c.loadsAt8s);
    if (c.loadsAt30s < 0) continue;
    StepSeconds(22);
    EXPECT_EQ(Loads("slot"), c.loadsAt30s);
    EXPECT_TRUE(Shown(slot)) << "the first ad stays";
  }
}

// A failed load only clears the flags: the tile stays in its place, and the slot asks again only when it is
// next un-hidden 15 s or more after the failed request.
TEST_F(PubScaleTest, AFailedLoadLeavesTheTileAndTheNextRequestWaitsForTheInterval) {
  Sim::NetworkScript script;
  Sim::UnitScript fail;
  fail.load = Sim::LoadOutcome::Fail;
  script.formats["native"] = fail;
  Sim::Testing::SetScript("pubscale", script);
  Slot* slot = Card("slot");
  StepSeconds(1);
  EXPECT_FALSE(Shown(slot));
  EXPECT_FALSE(slot->isLoadingAd);
  EXPECT_FALSE(slot->isHaveAdReal);
  EXPECT_TRUE(slot->nativeAd->placeholder->activeInHierarchy()) << "the more-games tile";
  slot->UnHideNativeAd();
  EXPECT_EQ(Loads("slot"), 1) << "too soon after the failed request";

  Sim::Testing::SetScript("pubscale", {});
  StepSeconds(15);
  slot->UnHideNativeAd();
  EXPECT_EQ(Loads("slot"), 2);
  StepSeconds(1);
  EXPECT_TRUE(Shown(slot));
  EXPECT_FALSE(slot->nativeAd->placeholder->activeInHierarchy());
  EXPECT_EQ(slot->networkNativeAd, "PuddleMediationAdapter");
}

// The cover test: a corner of the covering rectangle inside the slot's (lower and left edges in, upper and
// right edges out); a rectangle that encloses the slot has no corner inside and does not cover it.
TEST_F(PubScaleTest, ACoverCountsWhenOneOfItsCornersLiesInTheSlot) {
  struct Case {
    const char* name;
    Engine::Vec2 at, box;
    bool mirrored;  // the slot's card turned over (negative width)
    bool covers;
  };
  // The card is 440 x 240 about its centre.
  const Case cases[] = {
      {"a corner well inside", {220, 120}, {100, 100}, false, true},
      {"enclosing the whole slot", {0, 0}, {1000, 1000}, false, false},
      {"beside the slot", {600, 0}, {100, 100}, false, false},
      {"lower-left corner on the slot's upper-right corner", {270, 170}, {100, 100}, false, false},
      {"upper-right corner on the slot's lower-left corner", {-270, -170}, {100, 100}, false, true},
      {"a corner inside a mirrored slot", {220, 120}, {100, 100}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Slot* slot = Card("slot");
    if (c.mirrored) slot->rectTransformCheckCover->transform().localScale.x = -1;
    Engine::GameObject* cover = Cover(slot, c.at, c.box);
    if (c.mirrored) cover->transform().localScale.x = -1;  // the cover keeps its place and size on screen
    Step();
    EXPECT_EQ(slot->CheckCover(), c.covers);
  }
}

TEST_F(PubScaleTest, ACoveringPopupHidesTheSlotAndItsAdReturnsTheFrameAfterItGoes) {
  Slot* slot = Card("slot", {0, 0}, -1, true);
  StepSeconds(1);
  ASSERT_TRUE(Shown(slot));
  Engine::GameObject* popup = Cover(slot, {220, 120});
  Step();
  EXPECT_FALSE(Shown(slot));
  EXPECT_TRUE(slot->isCover);
  StepSeconds(2);
  EXPECT_FALSE(Shown(slot)) << "stays hidden while covered";

  popup->SetActive(false);
  EXPECT_TRUE(pubscale->listUICanDisableNativeAd.empty());
  Step();
  EXPECT_TRUE(Shown(slot));
  EXPECT_FALSE(slot->isCover);
  EXPECT_EQ(Loads("slot"), 1) << "the same ad comes back";

  // A slot that does not hide under popups ignores them.
  Slot* fixed = Card("fixed", {0, 300}, -1, false);
  StepSeconds(1);
  slot->gameObject()->SetActive(false);
  ASSERT_TRUE(Shown(fixed));
  Cover(fixed, {220, 120});
  Step();
  EXPECT_TRUE(Shown(fixed));
}

TEST_F(PubScaleTest, BuyingRemoveAdsClosesEverySlotAndNothingAsksAgain) {
  Slot* a = Card("slot-a");
  Slot* b = Card("slot-b", {0, 300});
  StepSeconds(1);
  ASSERT_TRUE(Shown(b));
  api->SetIsRemoveAds(true);
  Korvel::EventDispatcher::PostEvent(Korvel::EventID::BuyRemoveAds, nullptr);
  for (Slot* s : {a, b}) {
    EXPECT_FALSE(Shown(s));
    EXPECT_FALSE(s->objHideByRemoveAd->activeSelf());
  }
  EXPECT_TRUE(pubscale->listNativeAd.empty());
  const int before = Loads("slot-a") + Loads("slot-b");
  StepSeconds(20);
  a->UnHideNativeAd();
  a->AddNativeAd();
  EXPECT_EQ(Loads("slot-a") + Loads("slot-b"), before);
  EXPECT_FALSE(Shown(a));

  // A slot opened after the purchase neither asks nor shows.
  Slot* later = Card("slot-later");
  StepSeconds(1);
  EXPECT_EQ(Loads("slot-later"), 0);
  EXPECT_FALSE(later->objHideByRemoveAd->activeSelf());
}

// The card never carries both pictures: the big one shows half a second after an ad without an icon loads.
TEST_F(PubScaleTest, TheBigPictureShowsOnlyForAnAdWithoutAnIcon) {
  for (bool withIcon : {true, false}) {
    SCOPED_TRACE(withIcon ? "with an icon" : "without an icon");
    TearDown();
    SetUp();
    Slot* slot = Card("slot", {0, 0}, -1, false, false);
    auto* logo = slot->nativeAd->gameObject()->GetComponent<Korvel::MoreGames::CheckLogo>();
    ASSERT_NE(logo, nullptr);
    Engine::UI::CanvasGroup* group = logo->bigImageGroup.get();
    EXPECT_EQ(group->alpha, 0) << "hidden from the start";
    group->alpha = 1;  // left showing by an earlier ad
    Vendors::PubScale::NativeAd ad;
    if (withIcon) ad.icon = Thrumbo::Kit::RoundedShape();
    slot->nativeAd->OnAdLoaded.Invoke(ad);
    EXPECT_EQ(group->alpha, 0) << "hidden again when an ad loads";
    StepSeconds(0.375);
    EXPECT_EQ(group->alpha, 0);
    StepSeconds(0.25);
    EXPECT_EQ(group->alpha, withIcon ? 0 : 1);
  }
}

TEST_F(PubScaleTest, ATaggedBoxEnteringTheTriggerAreaAsksTheSlotForAnAd) {
  Slot* slot = Card("slot", {0, 0}, -1, false, false);
  Engine::GameObject* area = Engine::GameObject::Create("ShowArea");
  auto* trigger = area->AddComponent<Engine::BoxCollider2D>();
  trigger->isTrigger = true;
  trigger->size = {10, 10};
  auto* request = area->AddComponent<Korvel::Ads::RequestAdWithCollision>();
  request->tagName = "Player";
  request->nativeAd = slot;
  Engine::GameObject* stranger = Engine::GameObject::Create("Stranger");
  stranger->AddComponent<Engine::BoxCollider2D>();
  Engine::GameObject* player = Engine::GameObject::Create("Player");
  player->tag = "Player";
  player->AddComponent<Engine::BoxCollider2D>();
  player->transform().localPosition = {50, 0, 0};
  StepSeconds(1);
  EXPECT_EQ(Loads("slot"), 0) << "only the untagged box is inside";
  EXPECT_FALSE(slot->isNativeAdInShowAreaInGame);

  player->transform().localPosition = {4, 0, 0};
  Step();
  EXPECT_TRUE(slot->isNativeAdInShowAreaInGame);
  EXPECT_EQ(Loads("slot"), 1);
  StepSeconds(1);
  EXPECT_TRUE(Shown(slot));
  EXPECT_EQ(Loads("slot"), 1) << "staying inside asks once";

  player->transform().localPosition = {50, 0, 0};
  Step();
  EXPECT_FALSE(slot->isNativeAdInShowAreaInGame);
  player->transform().localPosition = {0, 0, 0};
  Step();
  EXPECT_TRUE(slot->isNativeAdInShowAreaInGame) << "entering again marks it again";
  trigger->SetEnabled(false);
  EXPECT_FALSE(slot->isNativeAdInShowAreaInGame) << "a trigger switched off ends the overlap";
}

// The more-games tile takes the card of its index and size (an authored default when the catalogue has
// none at that index), shows its picture and opens its link when tapped; without a card in 3 s it stops
// taking taps.
TEST_F(PubScaleTest, TheMoreGamesTileShowsItsCardAndOpensItsLink) {
  for (bool catalogue : {true, false}) {
    SCOPED_TRACE(catalogue ? "with the card catalogue" : "without a catalogue");
    TearDown();
    SetUp();
    if (catalogue) {
      Engine::BuildScope build;
      Engine::GameObject::Create("MoreGameInPubScale")
          ->AddComponent<Korvel::MoreGames::MoreGameInPubScale>()
          ->listDefaultMoreGamePubScale = Korvel::MoreGames::DefaultPubScaleCards();
    }
    std::vector<std::string> opened;
    Engine::Application::SetUrlOpenerForTests([&opened](const std::string& url) { opened.push_back(url); });
    Slot* slot = Card("slot");
    slot->indexMoreGamePubScale = 5;
    StepSeconds(catalogue ? 0.25 : 3.25);
    Engine::LogCapture log;
    slot->moreGameButton->onClick.Invoke();
    Engine::Application::SetUrlOpenerForTests({});
    if (catalogue) {
      EXPECT_EQ(slot->idGameMoreGame, "com.thrumbo.pebbleparade");
      EXPECT_NE(slot->imgPlaceHoldeMoreGame->sprite, nullptr);
      EXPECT_EQ(opened, std::vector<std::string>{slot->linkStoreMoregame});
      EXPECT_TRUE(log.Contains("TRackingMoreGame:click"));
    } else {
      EXPECT_FALSE(slot->moreGameButton->interactable);
      EXPECT_TRUE(slot->linkStoreMoregame.empty());
      EXPECT_TRUE(opened.empty());
    }
  }
}

// In --ads networks mode the PubScale SDK starts only once AdMob has finished initialising.
class PubScaleNetworksTest : public NetworksTest {};

TEST_F(PubScaleNetworksTest, TheSdkStartsAfterAdmobHasInitialised) {
  Sim::NetworkScript admob;
  admob.init.after = 2;
  Sim::Testing::SetScript("admob", admob);
  MakeNetworks();
  {
    Engine::BuildScope build;
    Engine::GameObject::Create("PubScaleNativeAdManager")->AddComponent<PubScaleNativeAdManager>();
  }
  ASSERT_TRUE(StartNetworks());
  StepSeconds(1);
  ASSERT_TRUE(Vendors::PubScale::PubScaleSdk::IsInitialized());
  int admobReady = -1, pubscaleStart = -1, i = 0;
  for (const Sim::Args& line : Sim::Testing::ReadLog()) {
    if (line.value("name", "") == "OnInitializationComplete" && admobReady < 0) admobReady = i;
    if (line.value("name", "") == "PubScale.Initialize" && pubscaleStart < 0) pubscaleStart = i;
    ++i;
  }
  ASSERT_GE(admobReady, 0);
  EXPECT_GT(pubscaleStart, admobReady);
}

}  // namespace
}  // namespace AdsTests
