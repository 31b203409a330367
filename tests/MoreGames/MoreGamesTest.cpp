/*
 * Runs the game catalogue, its picture downloads and the widgets fed by them against a loopback
 * HTTP server. A test first puts its pictures on the server, then calls Make, which serves the
 * catalogue as remote data, builds the services and redirects analytics and opened links into two
 * lists. Settle steps frames until the remote data is in and no download is left; after that the
 * manager, the server's hit counts and both lists can be compared. Results read before Settle may
 * still change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "Ads/AdsFixture.h"
#include "Analytics/IAnalytic.h"
#include "Analytics/TrackingManager.h"
#include "FirebaseServices/RemoteRecords.h"
#include "MoreGames/APICallWebController.h"
#include "MoreGames/MoreGameButton.h"
#include "MoreGames/MoreGameFullManager.h"
#include "MoreGames/MoreGameInPubScale.h"
#include "MoreGames/MoreGamesServices.h"
#include "MoreGames/MoregameItemUi.h"
#include "MoreGames/MoregameManager.h"
#include "Platform/Engine/AndroidBridge.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Storage.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Texture.h"
#include "Platform/Web/WebRequest.h"
#include "Support/ImageBytes.h"
#include "Support/LoopbackHttpServer.h"
#include "Support/SourceTree.h"

namespace MoreGamesTests {
namespace {

using namespace Korvel::MoreGames;
namespace Web = Engine::Web;

// Turns each event into one line of text, name first and then " key=value" for each parameter, so
// a test can compare a whole event as a string, such as "Moregame_Click GameName=Alpha". The lines
// go to a vector owned by the caller, which must outlive this object.
class Journal : public Korvel::Analytics::IAnalytic {
 public:
  explicit Journal(std::vector<std::string>& lines) : lines_(lines) {}
  void Init(const std::vector<std::string>&) override {}
  void TrackEvent(const std::string& name, const Korvel::Analytics::Parameters& parameters) override {
    std::string entry = name;
    for (const auto& [key, value] : parameters)
      entry += " " + key + "=" + KorvelSDK::Runtime::Analytics::TrackingValueText(value);
    lines_.push_back(entry);
  }
  void TrackEvent(const std::string& name) override { lines_.push_back(name); }
  void ApplicationOnPause(bool) override {}

 private:
  std::vector<std::string>& lines_;
};

// Builds a catalogue entry whose store link carries the package id "com.example." + name. That id
// comes back in the tests: Game("Beta", …) is stored under "com.example.Beta" in MoregameLoaded
// and is matched against the installed packages by it.
MoregameInfor Game(const std::string& name, const std::string& icon, const std::string& full = "",
                   bool feature = false) {
  return {.GameName = name,
          .IconLink = icon,
          .GameLink = "https://play.google.com/store/apps/details?id=com.example." + name,
          .FullLink = full,
          .Feature = feature};
}

class MoreGamesTest : public AdsTests::AdsTest {
 protected:
  // The URL opener captures the fixture, so it has to be taken out before the fixture goes away.
  // The installed packages are cleared too, or a later test would inherit them.
  void TearDown() override {
    Engine::Application::SetUrlOpenerForTests({});
    Engine::AndroidBridge::SetInstalledPackagesForTests({});
    AdsTest::TearDown();
  }

  // The services with a catalogue served as the remote key "moregameInfor" (raw text).
  MoregameManager* Make(const std::string& catalogueText, bool secondRun = false) {
    // Sets the value that a first run leaves behind, and does so before the services exist, so
    // they find it when they start.
    if (secondRun) Engine::PlayerPrefs::SetInt(MoregameManager::kFirstOpenPreference, 1);
    nlohmann::json document = nlohmann::json::object();
    // The catalogue goes in as a string value and not as nested JSON. Broken catalogue text
    // therefore still travels in a valid outer document, and the catalogue's own parser is the one
    // that meets it.
    document[MoregameManager::kRemoteKey] = catalogueText;
    MakeServices(document.dump());
    auto* tracking = Engine::GameObject::Create("TrackingManager")->AddComponent<Korvel::Analytics::TrackingManager>();
    {
      // Keeps the new components from waking until the whole service tree has been built.
      Engine::BuildScope build;
      manager = BuildMoreGamesServices(Engine::GameObject::Create("MoreGames"));
    }
    Step();
    // Cleared after the first frame, so analytics added during start-up are dropped as well and
    // the journal is the single receiver left.
    tracking->Analytics.clear();
    tracking->LimitedAnalytics.clear();
    tracking->Analytics.push_back(std::make_unique<Journal>(events));
    // Links are collected instead of being handed to the system, which lets tests check the exact
    // address and that nothing was opened.
    Engine::Application::SetUrlOpenerForTests([this](const std::string& url) { opened.push_back(url); });
    return manager;
  }
  // Serialises the catalogue and passes it on as text, so both overloads take the same path
  // through the parser.
  MoregameManager* Make(const MoregameInfors& catalogue, bool secondRun = false) {
    return Make(Engine::Json::ToText(catalogue), secondRun);
  }

  // Frames until the remote data is in and no download is left.
  void Settle() {
    // Bounded, so a download that never ends fails the test instead of hanging it: 400 rounds with
    // a 2 ms pause each are at least 0.8 s of waiting.
    for (int i = 0; i < 400; ++i) {
      Step();
      if (Korvel::FirebaseService::FirebaseRemote::IsFirebaseGetDataCompleted && Web::InFlight() == 0) {
        // A finished download may start another one when its result is handled in a frame, so the
        // queue has to be empty both before and after one more step.
        Step();
        if (Web::InFlight() == 0) return;
      }
      // The server and the transfers work in real time, while frames alone would use up the 400
      // rounds almost at once.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Records the failure but lets the test go on, so the checks after it still report what state
    // was reached.
    ADD_FAILURE() << "downloads did not settle";
  }

  MoreGameFullManager* Promotion() const {
    // Null when the manager doesn't exist yet or no promotion hangs under it. A promotion just
    // closed needs a frame before it is gone.
    return manager ? manager->gameObject()->GetComponentInChildren<MoreGameFullManager>() : nullptr;
  }
  // Matches whole lines, so an event with an additional parameter or another game's name isn't
  // counted.
  int Count(const std::string& entry) const { return int(std::count(events.begin(), events.end(), entry)); }

  TestSupport::LoopbackHttpServer server;
  MoregameManager* manager = nullptr;
  std::vector<std::string> events;
  std::vector<std::string> opened;
};

TEST_F(MoreGamesTest, TheFirstRunDownloadsEveryIconAndThePictureButShowsNoPromotion) {
  server.Serve("/a.png", 200, TestSupport::PngBytes(64, 64), "image/png");
  server.Serve("/b.jpg", 200, TestSupport::JpegBytes(64, 64, 1, 2, 3), "image/jpeg");
  server.Serve("/full.png", 200, TestSupport::PngBytes(320, 180), "image/png");
  Make(MoregameInfors{
      {Game("Alpha", server.Url("/a.png")), Game("Beta", server.Url("/b.jpg"), server.Url("/full.png"), true)}});
  Settle();
  // The run marks itself as done; the next start finds 1 and counts as a later run, which is the
  // state Make sets up with secondRun.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(MoregameManager::kFirstOpenPreference), 1);
  EXPECT_TRUE(MoregameManager::IsMoregameLoaded);
  EXPECT_TRUE(manager->openFirstTime);
  // Counts the icons that arrived, one per game. The full picture of Beta is kept apart, in
  // featureImage.
  EXPECT_EQ(manager->MoregameLoaded.size(), 2u);
  ASSERT_TRUE(manager->featureItem);
  EXPECT_EQ(manager->featureItem->GameName, "Beta");
  ASSERT_TRUE(manager->featureImage);
  // 320 is the width of full.png; the icons are 64 wide, so an icon stored here by mistake would
  // show.
  EXPECT_EQ(manager->featureImage->width(), 320);
  EXPECT_EQ(Promotion(), nullptr);
  // The picture is ready and still not shown, so no impression may be reported for it either.
  EXPECT_EQ(Count("Moregame_Impression GameName=Beta"), 0);
  // Two games: the single-cycle shuffle always swaps them.
  ASSERT_EQ(manager->moregameCanUse.size(), 2u);
  // The catalogue lists Alpha first, so finding Beta in front proves that the shuffle ran.
  EXPECT_EQ(manager->moregameCanUse[0].GameName, "Beta");
  // Pictures live in memory only: nothing but the preferences and saves was written.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Engine::Storage::DataPath())) {
    // The walk covers the whole data folder with its subfolders, so a picture cached anywhere
    // below it is found.
    auto ext = entry.path().extension().string();
    EXPECT_TRUE(ext != ".png" && ext != ".jpg" && ext != ".jpeg") << entry.path();
  }
}

TEST_F(MoreGamesTest, TheSecondRunShowsThePromotionOnceAndAClickOpensExactlyTheStoreLink) {
  server.Serve("/full.png", 200, TestSupport::PngBytes(320, 180), "image/png");
  // No icon link, so the full picture is the single download and the promotion can't depend on an
  // icon.
  MoregameInfor featured = Game("Gamma", "", server.Url("/full.png"), true);
  Make(MoregameInfors{{featured}}, true);
  Settle();
  // The test never asked for the promotion up to here: it appeared by itself once the picture was
  // in.
  MoreGameFullManager* full = Promotion();
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(Count("Moregame_Impression GameName=Gamma"), 1);
  // A second request in the same run has to be ignored; if it weren't, the impression count would
  // go to 2.
  manager->ShowMoregameFull(nullptr, false);  // once a run
  EXPECT_EQ(Count("Moregame_Impression GameName=Gamma"), 1);

  // The close button stays hidden for kCloseDelaySeconds. The extra quarter of a second puts the
  // second check clearly past the limit instead of on it.
  EXPECT_FALSE(full->closeButton->gameObject()->activeSelf());
  StepSeconds(MoreGameFullManager::kCloseDelaySeconds + 0.25);
  EXPECT_TRUE(full->closeButton->gameObject()->activeSelf());

  full->downloadButton->onClick.Invoke();
  // Comparing the whole list checks two things: one click opens one link, and the link isn't
  // altered on the way.
  EXPECT_EQ(opened, std::vector<std::string>{featured.GameLink});
  EXPECT_EQ(Count("Moregame_Click GameName=Gamma"), 1);
  full->closeButton->onClick.Invoke();
  // The promotion leaves the object tree with the next frame, so looking for it right after the
  // click would be too early.
  Step();
  EXPECT_EQ(Promotion(), nullptr);
}

// Only a phone has a package manager to ask; the desktop answers "not installed" whatever it holds.
struct InstalledCase {
  // Becomes the last part of the test's name, so it may contain just letters, digits and
  // underscores.
  const char* name;
  // Without a value no platform is imposed, and the test runs as the desktop it is on.
  std::optional<Engine::RuntimePlatform> platform;
  // In alphabetical order, because the test sorts the names it collected before comparing.
  std::vector<std::string> offered;
};

// Joins the service fixture with a parameter, so each platform gets a fresh server, folder and set
// of services.
class InstalledGames : public MoreGamesTest, public ::testing::WithParamInterface<InstalledCase> {};

TEST_P(InstalledGames, AreNeitherOfferedNorDownloaded) {
  const InstalledCase& c = GetParam();
  const bool phone = c.platform.has_value();
  server.Serve("/a.png", 200, TestSupport::PngBytes(8, 8), "image/png");
  server.Serve("/b.png", 200, TestSupport::PngBytes(8, 8), "image/png");
  server.Serve("/c.png", 200, TestSupport::PngBytes(8, 8), "image/png");
  // Platform and packages are set before Make, since the check for installed games happens while
  // the catalogue is being taken in.
  Engine::Application::SetPlatformForTests(c.platform);
  // The same package is reported in both cases; just the platform decides whether the answer
  // counts.
  Engine::AndroidBridge::SetInstalledPackagesForTests({"com.example.Beta"});
  Engine::LogCapture log;
  Make(MoregameInfors{
      {Game("Alpha", server.Url("/a.png")), Game("Beta", server.Url("/b.png")), Game("Gamma", server.Url("/c.png"))}});
  Settle();
  std::vector<std::string> offered;
  for (const MoregameInfor& game : manager->moregameCanUse) offered.push_back(game.GameName);
  // The usable games are shuffled, so their order says nothing and has to be removed before the
  // comparison.
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, c.offered);
  EXPECT_EQ(manager->MoregameLoaded.size(), c.offered.size());
  EXPECT_EQ(manager->MoregameLoaded.count("com.example.Beta"), phone ? 0u : 1u);
  // Zero hits show that an installed game is dropped before its icon is requested and not filtered
  // out afterwards.
  EXPECT_EQ(server.Hits("/b.png"), phone ? 0 : 1);
  // The two lines are the traces of the package query, one for a package found and one for a
  // package not found. On the desktop neither may appear.
  EXPECT_EQ(log.ContainsSubstring("**** exist com.example.Beta"), phone);
  EXPECT_EQ(log.ContainsSubstring("********* null com.example.Alpha"), phone);
}

// The lambda names the cases Phone and Desktop instead of 0 and 1 in the test report.
INSTANTIATE_TEST_SUITE_P(Platforms, InstalledGames,
                         ::testing::Values(InstalledCase{"Phone", Engine::RuntimePlatform::Android, {"Alpha", "Gamma"}},
                                           InstalledCase{"Desktop", std::nullopt, {"Alpha", "Beta", "Gamma"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoreGamesTest, AMalformedCatalogueLogsTheParseErrorAndOffersNothing) {
  Engine::LogCapture log;
  // Cut off in the middle of the first game. Settle still ends, because no catalogue means no
  // downloads to wait for.
  Make(R"({"Moregames": [ {"GameName": "A",)");
  Settle();
  EXPECT_FALSE(MoregameManager::IsMoregameLoaded);
  EXPECT_TRUE(manager->moregameCanUse.empty());
  EXPECT_TRUE(log.ContainsSubstring("MoreGame catalogue: "));
}

TEST_F(MoreGamesTest, WithoutAFeaturedGameOrFullLinksNoPictureIsRequested) {
  server.Serve("/a.png", 200, TestSupport::PngBytes(8, 8), "image/png");
  server.Serve("/portrait.png", 200, TestSupport::PngBytes(8, 8), "image/png");
  MoregameInfor game = Game("Alpha", server.Url("/a.png"));
  // A portrait picture is offered, but the game isn't marked as a feature and has no FullLink, so
  // even on a second run the address must stay untouched.
  game.FullPortraitLink = server.Url("/portrait.png");
  game.Portrait = true;
  Make(MoregameInfors{{game, Game("Beta", "")}}, true);
  Settle();
  // Beta has no icon link at all; that doesn't keep the catalogue from counting as loaded.
  EXPECT_TRUE(MoregameManager::IsMoregameLoaded);
  EXPECT_FALSE(manager->featureItem);
  EXPECT_EQ(server.Hits("/portrait.png"), 0);
  EXPECT_EQ(Promotion(), nullptr);
}

// Hostile images and links: nothing crashes or hangs, no picture is kept, and no refused link is opened.
TEST_F(MoreGamesTest, HostileIconsAndLinksAreRefused) {
  // The header claims a PNG while the body is HTML, so the decision has to come from the bytes.
  server.Serve("/page.png", 200, "<html>hello</html>", "image/png");
  // Starts like a real PNG and ends after 70 bytes, so recognising the signature isn't enough:
  // decoding has to fail cleanly.
  server.Serve("/broken.png", 200, TestSupport::PngBytes(16, 16).substr(0, 70), "image/png");
  // A chunked answer announces no length beforehand, so its size can be judged just by counting
  // while the 3 MiB arrive.
  server.ServeChunked("/huge.png", 3 * Web::MiB);
  // The first address is ordinary http and the scheme changes with the redirect, so the target
  // needs the same check as the link.
  server.ServeRedirect("/to-file.png", "file:///etc/passwd");
  server.Serve("/fine.png", 200, TestSupport::PngBytes(16, 16), "image/png");
  // Js has a good icon and a bad store link, Dash is bad in both; picture and link are thereby
  // judged separately.
  MoregameInfor js = Game("Js", server.Url("/fine.png"));
  js.GameLink = "javascript:alert(1)";
  MoregameInfor dash = Game("Dash", "file:///etc/passwd");
  dash.GameLink = "-x";
  MoregameInfors catalogue{{Game("Page", server.Url("/page.png")), Game("Broken", server.Url("/broken.png")),
                            Game("Huge", server.Url("/huge.png")), Game("ToFile", server.Url("/to-file.png")),
                            Game("Ftp", "ftp://127.0.0.1/x.png"), js, dash}};
  Engine::LogCapture log;
  Make(catalogue);
  Settle();
  // A refused icon doesn't remove the game: all seven stay in the list, and just the picture is
  // absent.
  EXPECT_EQ(manager->moregameCanUse.size(), catalogue.Moregames.size());
  ASSERT_EQ(manager->MoregameLoaded.size(), 1u);  // only the one real picture
  // This link contains no package id, so the entry is stored under the whole link.
  EXPECT_TRUE(manager->MoregameLoaded.count("javascript:alert(1)"));
  // Seven games less Js, the one with a real picture, leave six failures: Page, Broken, Huge,
  // ToFile, Ftp and Dash.
  EXPECT_EQ(log.Count("Get MoreGame icon is FAIL"), 6);

  // Strip slots for these games open nothing that is not a web or store link.
  for (const MoregameInfor& game : {js, dash}) {
    // Slots are made by hand, because the strip itself would never show Dash, which has no icon.
    auto* slot = Engine::GameObject::Create("Slot")->AddComponent<MoregameScrollSlotController>();
    slot->item = game;
    slot->OnClick();
  }
  EXPECT_TRUE(opened.empty());
}

TEST_F(MoreGamesTest, TheStripShowsOnlyGamesWhoseIconArrived) {
  server.Serve("/a.png", 200, TestSupport::PngBytes(8, 8), "image/png");
  // Three outcomes side by side: an icon that arrives, one the server doesn't have, and an empty
  // link.
  Make(MoregameInfors{
      {Game("Alpha", server.Url("/a.png")), Game("Beta", server.Url("/missing.png")), Game("Gamma", "")}});
  Settle();
  auto* strip = Engine::GameObject::Create("Strip")->AddComponent<MoregameScrollController>();
  // Called after Settle, since the strip takes the icons that are there at that moment.
  strip->Rebuild();
  ASSERT_EQ(strip->slots.size(), 1u);
  EXPECT_EQ(strip->slots[0]->item.GameName, "Alpha");
  // The impression is reported for the slot that was built; the two games left out report none.
  EXPECT_EQ(Count("Moregame_Icon_Impr GameName=Alpha"), 1);
  strip->slots[0]->OnClick();
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(Count("Moregame_Icon_Click GameName=Alpha"), 1);
}

TEST_F(MoreGamesTest, IconItemsFillTheirContainerAndOpenTheStorePageWithoutTheTrackingLink) {
  server.Serve("/a.png", 200, TestSupport::PngBytes(8, 8), "image/png");
  MoregameInfor tracked = Game("Alpha", server.Url("/a.png"));
  // Set on top of the store link, so the click below has a choice to make and the test can see
  // which link was taken.
  tracked.AdjustLink = "https://tracking.example.invalid/a";
  Make(MoregameInfors{{tracked, Game("Beta", "")}});
  Settle();
  Engine::GameObject* container = Engine::GameObject::Create("Container");
  auto* rect = container->AddComponent<Engine::UI::RectTransform>();
  manager->LoadMoreGameItem(container);
  // Items fill in their content over the following frames, so they are read after another Settle.
  Settle();
  // The container is resized to fit its items; this is the size for two of them.
  EXPECT_EQ(rect->sizeDelta(), (Engine::Vec2{270, 150}));
  std::vector<MoregameItemUi*> items;
  for (int i = 0; i < container->childCount(); ++i)
    items.push_back(container->GetChild(i)->GetComponent<MoregameItemUi>());
  ASSERT_EQ(items.size(), 2u);
  // The shuffle decides which child comes first, so the item is found by name. With two items, if
  // the first isn't Alpha the second is.
  MoregameItemUi* alpha = items[0]->item.GameName == "Alpha" ? items[0] : items[1];
  EXPECT_EQ(alpha->nameText->text, "Alpha");
  EXPECT_TRUE(alpha->icon->sprite);
  alpha->button->onClick.Invoke();
  EXPECT_EQ(opened, std::vector<std::string>{tracked.GameLink});
  EXPECT_EQ(Count("Moregame_Click GameName=Alpha"), 1);
  // The full-screen promotion and the strip use the tracking link instead.
  EXPECT_EQ(manager->LinkToOpen(tracked), tracked.AdjustLink);
}

TEST_F(MoreGamesTest, TheLegacyWidgetFillsItsSlotsAndOpensTheStoreApp) {
  // An empty catalogue is enough here: the widget takes its data from Fill, and Make is needed for
  // the link collector.
  Make(MoregameInfors{});
  auto* widget = Engine::GameObject::Create("MoreGameButton")->AddComponent<MoreGameButton>();
  // The widget is added bare, so its labels and buttons are supplied here and must be in place
  // before Fill writes to them.
  for (auto& slot : widget->slots) {
    slot.name = Engine::GameObject::Create("Name")->AddComponent<Engine::UI::Text>();
    slot.button = Engine::GameObject::Create("Button")->AddComponent<Engine::UI::Button>();
  }
  ConfigData data;
  data.featured = {.bundleID = "com.example.star", .name = "Star"};
  data.moreGames = {{.bundleID = "com.example.moon", .name = "Moon"}};
  widget->Fill(data);
  EXPECT_EQ(widget->slots[0].name->text, "Star");
  EXPECT_EQ(widget->slots[1].name->text, "Moon");
  // The data holds one featured game and one other for three slots. The featured one takes the
  // first slot, and the list of others is repeated to fill the rest, so Moon appears twice.
  EXPECT_EQ(widget->slots[2].name->text, "Moon");
  widget->slots[0].button->onClick.Invoke();
  // The link is built from the bundle id with the market scheme, which addresses the store app and
  // not a web page.
  EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.example.star"});
}

TEST_F(MoreGamesTest, CardListsOfUnequalLengthBuildNoCards) {
  Make(MoregameInfors{});
  Settle();  // the remote lists (empty here) are in first
  auto* cards = MoreGameInPubScale::Instance();
  ASSERT_NE(cards, nullptr);
  // A default card for one size only, so the lookups below can show both a fallback that exists
  // and one that doesn't.
  cards->listDefaultMoreGamePubScale = {
      {.type = TypeSizeImgMoreGamePubScale::S960x268, .linkGame = "https://example.invalid/d"}};
  cards->listImageLink = {"", "", ""};
  cards->listSizeImage = {"S728x592", "S960x268", "S728x592"};
  cards->listGameLink = {"a", "b", "c"};
  // Two ids against three entries in the other lists. The lists belong together by index, so
  // unequal lengths leave no way to pair them.
  cards->listIdGame = {"1", "2"};
  Engine::LogCapture log;
  cards->BuildCards();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Missing Link In More Game PubScale"));
  EXPECT_TRUE(cards->listMoreGamePubScale.empty());
  // Index 5 lies outside the empty list, so the answer is the default card of the requested size.
  const MoreGamePubScale* fallback = cards->GetMoreGamePubScale(5, TypeSizeImgMoreGamePubScale::S960x268);
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->linkGame, "https://example.invalid/d");
  // No default card has this size, and the lookup returns null rather than a card of another size;
  // callers have to expect that.
  EXPECT_EQ(cards->GetMoreGamePubScale(5, TypeSizeImgMoreGamePubScale::S728x592), nullptr);

  // Equal lengths: a card per index; a failed picture takes the default card of its size, a bad size stays empty.
  cards->listIdGame = {"1", "2", "3"};
  cards->listSizeImage = {"S728x592", "S960x268", "Square"};
  cards->BuildCards();
  Settle();
  ASSERT_EQ(cards->listMoreGamePubScale.size(), 3u);
  // Card 0 has no picture and no default of its size exists, so its link stays empty and doesn't
  // become "a".
  EXPECT_EQ(cards->listMoreGamePubScale[0].linkGame, "");
  // Card 1 has no picture either, but a default of its size exists and replaces the card as a
  // whole: the link is the default's and not "b".
  EXPECT_EQ(cards->listMoreGamePubScale[1].linkGame, "https://example.invalid/d");
  EXPECT_EQ(cards->listMoreGamePubScale[1].type, TypeSizeImgMoreGamePubScale::S960x268);
  EXPECT_EQ(cards->listMoreGamePubScale[2].linkGame, "");
}

// A run without a remote configuration: the shipped card lists and the default catalogue name no picture,
// so nothing is requested, nothing is logged as failed, and every slot gets the authored card of its size.
TEST_F(MoreGamesTest, TheShippedDefaultsRequestNothingAndEachSlotGetsTheAuthoredCardOfItsSize) {
  // Read from the source tree, so the test follows the shipped file and needs no copy of its
  // values.
  std::ifstream file(TestSupport::SourceRoot() / "content/tables/RemoteDefaults/MoreGameInPubScale.json");
  std::stringstream text;
  text << file.rdbuf();
  Korvel::FirebaseService::MoreGameInPubScale shipped;
  std::string error;
  ASSERT_TRUE(Engine::Json::TryParse(text.str(), shipped, &error)) << error;
  Engine::LogCapture log;
  Make(DefaultCatalogue());
  Settle();
  auto* cards = MoreGameInPubScale::Instance();
  ASSERT_NE(cards, nullptr);
  // The lists are copied in after Settle, as the remote data that arrives during it would
  // overwrite them.
  cards->listImageLink = shipped.ListImageLink;
  cards->listSizeImage = shipped.ListSizeImage;
  cards->listGameLink = shipped.ListGameLink;
  cards->listIdGame = shipped.ListIdGame;
  cards->BuildCards();
  // Checked before the next frame runs; after Settle the number would be 0 even if requests had
  // been started.
  EXPECT_EQ(Web::InFlight(), 0);
  Settle();
  // Neither a failed picture nor a refused or unreachable address.
  for (const char* failed : {"Picture ", "not an http or https address", "resolve host", "Get MoreGame icon is FAIL"})
    EXPECT_FALSE(log.ContainsSubstring(failed)) << failed;
  // Having no icon costs a default game nothing but its picture: the list of usable games is
  // complete.
  EXPECT_EQ(manager->moregameCanUse.size(), DefaultCatalogue().Moregames.size());
  EXPECT_TRUE(manager->MoregameLoaded.empty());

  const std::vector<MoreGamePubScale> authored = DefaultPubScaleCards();
  for (auto size : {TypeSizeImgMoreGamePubScale::S728x592, TypeSizeImgMoreGamePubScale::S960x268}) {
    // The expected card is the first authored one of the size; without one the comparisons below
    // would have nothing to go by, hence the ASSERT.
    auto own = std::find_if(authored.begin(), authored.end(), [size](const auto& card) { return card.type == size; });
    ASSERT_NE(own, authored.end()) << "no authored card of size " << static_cast<int>(size);
    for (int index = 0; index < 3; ++index) {
      SCOPED_TRACE(testing::Message() << "size " << static_cast<int>(size) << ", slot " << index);
      const MoreGamePubScale* card = cards->GetMoreGamePubScale(index, size);
      ASSERT_NE(card, nullptr);
      EXPECT_EQ(card->type, size);
      ASSERT_TRUE(card->spriteGame);
      // The authored cards come from a separate call, so the pictures are compared by width and
      // not by address.
      EXPECT_EQ(card->spriteGame->width(), own->spriteGame->width());
      EXPECT_EQ(card->linkGame, own->linkGame);
      EXPECT_EQ(card->idGame, own->idGame);
    }
  }
}

// An empty link is no download: the caller takes its fallback at once, silently. A link that fails says in
// one line which picture failed and why, with the address's control characters shown harmlessly.
TEST_F(MoreGamesTest, APictureRequestWithoutALinkStartsNothingAndAFailedOneSaysWhich) {
  server.Serve("/page.png", 200, "<html>hello</html>", "image/png");
  Make(MoregameInfors{});
  Settle();
  struct Case {
    const char* name;
    std::string url;
    // The complete expected text, so the address and the reason are both checked, character by
    // character.
    std::string line;  // "" : nothing logged
  };
  const Case cases[] = {
      {"empty", "", ""},
      {"not found", server.Url("/missing.png"), "Picture " + server.Url("/missing.png") + " failed: HTTP/1.1 404"},
      {"not an image", server.Url("/page.png"),
       "Picture " + server.Url("/page.png") + " failed: not a PNG or JPEG image"},
      {"forged line", "file:///x\nERROR fake", "Picture file:///x?ERROR fake failed: not an http or https address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case keeps the lines of earlier cases out of the comparison.
    Engine::LogCapture log;
    int calls = 0;
    // Starts as true, so a callback that never comes can't pass for a refused picture.
    bool ok = true;
    // The callback writes to locals of this loop round through references, so the round must not
    // end before Settle has seen the request through.
    APICallWebController::Instance()->GetTexture(c.url,
                                                 [&](bool success, std::shared_ptr<const Engine::UI::Texture> image) {
                                                   ++calls;
                                                   // Either a success flag or a picture makes this
                                                   // true, so the check below demands that a failure
                                                   // brings neither.
                                                   ok = success || image;
                                                 });
    // For an empty link the callback has already run when GetTexture returns, without a frame in
    // between.
    if (c.url.empty()) {
      EXPECT_EQ(Web::InFlight(), 0);
      EXPECT_EQ(calls, 1);
    }
    Settle();
    // Counted again after Settle: one call per request, so the early answer for the empty link
    // must not be followed by a second.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ok);
    std::vector<std::string> errors;  // the requester's own, whatever else the services log meanwhile
    for (const Engine::LogLine& line : log.Lines())
      if (line.level == Engine::LogLevel::Error && line.text.find("Picture ") != std::string::npos)
        errors.push_back(line.text);
    // Exactly one line per failed picture. In the last case the line break in the address shows as
    // "?", so its second half can't appear as a log line of its own.
    EXPECT_EQ(errors, c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
  }
}

TEST_F(MoreGamesTest, ALongBodyIsLoggedOnlyInPart) {
  // 5000 letters and a five-byte terminal colour sequence make the 5005 bytes that the log line
  // has to state.
  server.Serve("/doc.json", 200, std::string(5000, 'a') + "\x1b[31m");
  Make(MoregameInfors{});
  Engine::LogCapture log;
  bool ok = false;
  APICallWebController::Instance()->GetRequest(server.Url("/doc.json"),
                                               [&](bool success, const std::string&) { ok = success; });
  Settle();
  EXPECT_TRUE(ok);
  // The log line keeps the start of the body, and the full size is given beside it, so a reader
  // can tell that the text was cut.
  EXPECT_TRUE(log.ContainsSubstring("doc.json:\nReceived: aaaa"));
  EXPECT_TRUE(log.ContainsSubstring("(5005 bytes in all)"));
  // One letter more than the cap must not occur in a row, so the logged part is never longer than
  // kLoggedBodyCap.
  EXPECT_FALSE(log.ContainsSubstring(std::string(APICallWebController::kLoggedBodyCap + 1, 'a')));
}

}  // namespace
}  // namespace MoreGamesTests
