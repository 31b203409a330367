// The UI stack: layers, push and pop by instance, name and layer, reuse, start screens, lazy screen table.
#include <algorithm>
#include <string>

#include "Canvas/SingletonUI.h"
#include "CanvasFixture.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/RectTransform.h"

namespace CanvasTest {

// A single-instance screen (outside the anonymous namespace, so its logged name is plain).
class SoloMenu : public Korvel::UIManager::SingletonUI<SoloMenu> {};

namespace {

// Drives CanvasManager through Push and Pop with two popups and a menu that record their Init
// calls. Push shows an instance under the layer of its type, taking a hidden one if there is one;
// Pop hides it and keeps it. The tests follow this through the manager's own tables: ListUI keeps
// shown and hidden instances, DictUIDisabled the hidden ones waiting for reuse, and DictUIPref and
// DictUIType what is known about each name.
class CanvasManagerTest : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    manager = MakeManager(Recording({{eUIName::RatePopup, eUIType::Popup},
                                     {eUIName::SettingPopup, eUIType::Popup},
                                     {eUIName::HomeMenu, eUIType::Menu}}));
  }
  Engine::GameObject* Layer(eUIType type) { return manager->DictMenu[type].get(); }
  CanvasManager* manager = nullptr;
};

TEST_F(CanvasManagerTest, CreationMakesThreeFullLayersInDrawingOrderAndKnowsTheListedNames) {
  Engine::GameObject* canvas = manager->gameObject();
  ASSERT_EQ(canvas->childCount(), 3);
  const char* names[] = {"Menu", "Popup", "AlwaysOnTop"};
  // The values of eUIType double as child indices of the canvas, and a later child is drawn over
  // an earlier one. Reordering the enum would therefore change which layer covers which.
  for (int i = 0; i < 3; ++i) {
    Engine::GameObject* layer = canvas->GetChild(i);
    EXPECT_EQ(layer->name(), names[i]);
    EXPECT_EQ(layer, Layer(eUIType(i)));
    auto* rect = layer->GetComponent<Engine::UI::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // Anchors in the parent's corners with zero offsets keep the layer as large as the canvas,
    // whatever its size.
    EXPECT_EQ(rect->anchorMin(), Engine::Vec2(0, 0));
    EXPECT_EQ(rect->anchorMax(), Engine::Vec2(1, 1));
    EXPECT_EQ(rect->offsetMin(), Engine::Vec2(0, 0));
    EXPECT_EQ(rect->offsetMax(), Engine::Vec2(0, 0));
  }
  for (eUIName name : {eUIName::RatePopup, eUIName::SettingPopup, eUIName::HomeMenu}) {
    // Asked with count, which does not add an entry the way the index operator would; the names
    // must be there before the first push.
    EXPECT_TRUE(manager->DictUIPref.count(name) && manager->DictUIType.count(name) &&
                manager->DictUIDisabled.count(name) && manager->ListUI.count(name));
  }
  EXPECT_EQ(manager->DictUIType[eUIName::HomeMenu], eUIType::Menu);
  EXPECT_FLOAT_EQ(manager->aspect(), 1280.0f / 720.0f);
}

TEST_F(CanvasManagerTest, PushingTwiceShowsTwoInstancesAndPopByNameHidesTheOlder) {
  BaseUI* first = manager->Push(eUIName::RatePopup);
  BaseUI* second = manager->Push(eUIName::RatePopup);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_TRUE(Shown(first) && Shown(second));
  EXPECT_EQ(first->gameObject()->parent(), Layer(eUIType::Popup));
  EXPECT_EQ(second->gameObject()->GetSiblingIndex(), 1) << "the newer is drawn on top";
  EXPECT_EQ(first->uiName, eUIName::RatePopup);
  EXPECT_EQ(first->uiType, eUIType::Popup);
  EXPECT_TRUE(manager->IsShowing(eUIName::RatePopup));

  // With two instances showing, a pop by name closes one of them, the one pushed first.
  manager->Pop(eUIName::RatePopup);
  EXPECT_FALSE(Shown(first));
  EXPECT_TRUE(Shown(second));
  EXPECT_EQ(manager->FindEnabling(eUIName::RatePopup), second);
  EXPECT_EQ(manager->ListUI[eUIName::RatePopup].size(), 2u) << "hidden instances stay listed";
}

TEST_F(CanvasManagerTest, PopThenPushReturnsTheSameInstanceOnTopWithInitCalledAgain) {
  BaseUI* popup = manager->Push(eUIName::RatePopup, {std::string("first")});
  BaseUI* other = manager->Push(eUIName::SettingPopup);
  popup->Pop();
  EXPECT_FALSE(Shown(popup));
  EXPECT_EQ(manager->DictUIDisabled[eUIName::RatePopup].size(), 1u);

  // The arguments differ from the first push in value and number, so the checks below can tell
  // which Init call they come from.
  BaseUI* again = manager->Push(eUIName::RatePopup, {std::string("second"), 7});
  EXPECT_EQ(again, popup) << "no new copy";
  EXPECT_TRUE(Shown(again));
  // The popup was the first child before it was hidden. Had it kept that place it would come back
  // at index 0, under the other popup, so reuse has to move it to the end of its layer.
  EXPECT_EQ(again->gameObject()->GetSiblingIndex(), 1) << "above the popup pushed in between";
  EXPECT_TRUE(Shown(other));
  ASSERT_EQ(Rec(again)->inits, 2);
  ASSERT_EQ(Rec(again)->lastArgs.size(), 2u);
  // any_cast needs the exact stored type and throws otherwise, which is why the pushes wrap their
  // text in std::string and do not pass a bare literal.
  EXPECT_EQ(std::any_cast<std::string>(Rec(again)->lastArgs[0]), "second");
  EXPECT_EQ(manager->ListUI[eUIName::RatePopup].size(), 1u);
  // A shown instance has to leave the queue, or the next push would hand out a screen already in
  // use.
  EXPECT_TRUE(manager->DictUIDisabled[eUIName::RatePopup].empty());
}

TEST_F(CanvasManagerTest, HiddenInstancesAreReusedLastHiddenFirstAndAHiddenOneIsQueuedOnce) {
  BaseUI* a = manager->Push(eUIName::RatePopup);
  BaseUI* b = manager->Push(eUIName::RatePopup);
  manager->Pop(a);
  manager->Pop(b);
  manager->Pop(b);  // popping a hidden instance again changes nothing
  EXPECT_EQ(manager->DictUIDisabled[eUIName::RatePopup].size(), 2u);
  EXPECT_EQ(manager->Push(eUIName::RatePopup), b);
  // If the repeated pop had queued b twice, this push would return b again while it is showing.
  EXPECT_EQ(manager->Push(eUIName::RatePopup), a);
  EXPECT_EQ(manager->ListUI[eUIName::RatePopup].size(), 2u);
}

TEST_F(CanvasManagerTest, PopByLayerClosesTheOldestShowingInstanceOfEachName) {
  struct Case {
    const char* what;
    std::vector<eUIName> pushes;
    std::vector<bool> shownAfter;  // per pushed instance
  };
  const Case cases[] = {
      {"one popup of each of two names: both go", {eUIName::RatePopup, eUIName::SettingPopup}, {false, false}},
      {"two of one name: only the older goes", {eUIName::RatePopup, eUIName::RatePopup}, {false, true}},
      {"menus are another layer", {eUIName::HomeMenu, eUIName::RatePopup}, {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one manager, so screens left by the case before are closed first. One pop by
    // layer closes a single instance of each name, hence the second call for popups.
    manager->Pop(eUIType::Popup);
    manager->Pop(eUIType::Popup);
    manager->Pop(eUIType::Menu);
    std::vector<BaseUI*> shown;
    for (eUIName name : c.pushes) shown.push_back(manager->Push(name));
    // In later cases ListUI also holds hidden instances from earlier ones, so the pop has to pick
    // an instance that is showing, not just any listed one.
    manager->Pop(eUIType::Popup);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(Shown(shown[i]), c.shownAfter[i]) << "instance " << i;
  }
}

TEST_F(CanvasManagerTest, LayerQueriesFollowWhatIsShowing) {
  EXPECT_FALSE(manager->IsHaveUIShowing(eUIType::Popup));
  BaseUI* menu = manager->Push(eUIName::HomeMenu);
  EXPECT_EQ(menu->gameObject()->parent(), Layer(eUIType::Menu));
  EXPECT_TRUE(manager->IsHaveUIShowing(eUIType::Menu));
  EXPECT_FALSE(manager->IsHaveUIShowing(eUIType::Popup));
  BaseUI* popup = manager->Push(eUIName::SettingPopup);
  EXPECT_TRUE(manager->IsHaveUIShowing(eUIType::Popup));
  popup->Pop();
  // The popup is still in ListUI at this point, so the queries must look at what is showing and
  // not at whether an instance exists.
  EXPECT_FALSE(manager->IsHaveUIShowing(eUIType::Popup));
  EXPECT_FALSE(manager->IsShowing(eUIName::SettingPopup));
  EXPECT_EQ(manager->FindEnabling(eUIName::SettingPopup), nullptr);
}

TEST_F(CanvasManagerTest, AHiddenInstanceDestroyedBehindTheStacksBackIsReplacedByAFreshOne) {
  BaseUI* popup = manager->Push(eUIName::RatePopup);
  popup->Pop();
  // This goes past Pop, so the manager is not told through its own calls that the queued instance
  // is gone. From here on the test uses popup only as an address to compare.
  Engine::Destroy(popup->gameObject());
  BaseUI* fresh = manager->Push(eUIName::RatePopup);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, popup);
  EXPECT_TRUE(Shown(fresh));
  // One Init call marks a new object; a reused one would have counted two.
  EXPECT_EQ(Rec(fresh)->inits, 1);
}

class SingletonScreenTest : public CanvasFixture {};

TEST_F(SingletonScreenTest, ASingleInstanceScreenKeepsTheFirstAndASecondCopyRemovesItself) {
  Engine::Resources::RegisterTemplate("Test/SoloMenu", [](Engine::GameObject& root) {
    root.AddComponent<Engine::UI::RectTransform>()->Stretch();
    root.AddComponent<SoloMenu>();
  });
  {
    // The capture ends with this block, so it covers just the lookups made before a SoloMenu
    // exists: a null result together with an error in the log.
    Engine::LogCapture log;
    EXPECT_EQ(SoloMenu::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "SoloMenuis Null"));
    EXPECT_FALSE(SoloMenu::IsInstanceValid());
  }
  auto items = std::make_shared<CanvasPrefAssets>();
  // The last field is the link to the template registered above; pushing HomeMenu builds its
  // screen from it.
  items->uiAsset.push_back({"", eUIName::HomeMenu, eUIType::Menu, "Test/SoloMenu"});
  CanvasManager* solo = MakeManager(items);
  BaseUI* first = solo->Push(eUIName::HomeMenu);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SoloMenu::Instance(), first);
  // The first copy is showing, so there is no hidden one to reuse and Push has to build another.
  // That copy gives way to the first, and the caller gets null; callers of Push must expect this.
  // The list below stays at one entry.
  EXPECT_EQ(solo->Push(eUIName::HomeMenu), nullptr) << "the second copy destroyed itself";
  EXPECT_EQ(SoloMenu::Instance(), first);
  EXPECT_EQ(solo->ListUI[eUIName::HomeMenu].size(), 1u);
}

// ---- start screens ----

class StartScreensTest : public CanvasFixture {};

TEST_F(StartScreensTest, NoneEntriesAreSkippedAndUpdateCanvasFollowsTheScreensEvenForAnEmptyList) {
  struct Case {
    std::vector<eUIName> start;
    int menusShown;
  };
  for (const Case& c : {Case{{eUIName::None, eUIName::HomeMenu, eUIName::None}, 1}, Case{{}, 0}}) {
    SCOPED_TRACE(c.start.size());
    Engine::Runtime::Reset();
    int posts = 0;
    bool menuUpAtPost = false;
    CanvasManager* manager = nullptr;
    // The captures are by reference because manager is still null here and is assigned only after
    // the listener is registered.
    Korvel::EventCallback listener([&](Engine::Component* sender, const Korvel::EventParams&) {
      ++posts;
      EXPECT_EQ(sender, manager);
      menuUpAtPost = manager->IsShowing(eUIName::HomeMenu);
    });
    // Registered before the manager is made, so a post sent too early would be counted and caught
    // by the zero check.
    Korvel::EventDispatcher::RegisterListener(Korvel::EventID::UpdateCanvas, listener);
    manager = MakeManager(Recording({{eUIName::HomeMenu, eUIType::Menu}}), c.start);
    EXPECT_EQ(posts, 0) << "nothing is pushed before the first frame";
    // Two frames, so that a post repeated in the second one would show up as a count of 2.
    Frames(2);
    EXPECT_EQ(posts, 1);
    // Read inside the callback, this shows the order: the start screens are already up when the
    // event goes out.
    EXPECT_EQ(menuUpAtPost, c.menusShown == 1);
    EXPECT_EQ(int(manager->ListUI[eUIName::HomeMenu].size()), c.menusShown);
    EXPECT_TRUE(manager->ListUI.count(eUIName::None) == 0);
    // The callback refers to locals of this loop pass and must be gone before the next one begins.
    Korvel::EventDispatcher::RemoveListener(Korvel::EventID::UpdateCanvas, listener);
  }
}

// ---- the app-wide table ----

class ScreenTableTest : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    // The root changes before the cache is cleared, here and in TearDown, so whatever is loaded
    // next comes from the new root and not from a table cached under the old one.
    Engine::Resources::SetRoot(kTables);
    Engine::Resources::ClearCache();
  }
  void TearDown() override {
    Engine::Resources::SetRoot(previousRoot);
    Engine::Resources::ClearCache();
    CanvasFixture::TearDown();
  }
  // Initialised when the fixture is constructed, before SetUp changes the root, so TearDown can
  // put the old one back.
  std::filesystem::path previousRoot = Engine::Resources::Root();
};

TEST_F(ScreenTableTest, ANameMissingFromTheScenesListIsLearntFromTheTableWithItsLayer) {
  // The shipped table names "Screens/RatePopup" for the rating popup; stand a recording screen in for it.
  Engine::Resources::RegisterTemplate("Screens/RatePopup", [](Engine::GameObject& root) {
    root.AddComponent<Engine::UI::RectTransform>();
    root.AddComponent<RecordingScreen>();
  });
  CanvasManager* manager = MakeManager(nullptr);
  EXPECT_TRUE(manager->DictUIPref.empty());
  // The query alone fills both tables for the name; the entries are checked before the first push
  // to prove it.
  EXPECT_FALSE(manager->IsShowing(eUIName::RatePopup)) << "a query learns the name too";
  ASSERT_EQ(manager->DictUIPref.count(eUIName::RatePopup), 1u);
  EXPECT_EQ(manager->DictUIPref[eUIName::RatePopup], "Screens/RatePopup");
  EXPECT_EQ(manager->DictUIType[eUIName::RatePopup], eUIType::Popup);
  BaseUI* popup = manager->Push(eUIName::RatePopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->gameObject()->parent()->name(), "Popup");
  EXPECT_EQ(popup->uiType, eUIType::Popup);
}

TEST_F(ScreenTableTest, TheScenesOwnListWinsOverTheTable) {
  // The table puts this name on the Popup layer. The list uses AlwaysOnTop on purpose, so the
  // parent shows which source was used.
  CanvasManager* manager = MakeManager(Recording({{eUIName::RatePopup, eUIType::AlwaysOnTop}}));
  BaseUI* popup = manager->Push(eUIName::RatePopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->gameObject()->parent()->name(), "AlwaysOnTop");
}

TEST_F(ScreenTableTest, AScreenWithoutARegisteredTemplateCannotBePushedAndSaysSoOnce) {
  Engine::LogCapture log;
  CanvasManager* manager = MakeManager(nullptr);
  EXPECT_EQ(manager->Push(eUIName::GuessEmojiLosePopup), nullptr);
  // The second push, the pop and the query ask for the same name again. A single log line at the
  // end means the failed lookup is not reported anew each time.
  EXPECT_EQ(manager->Push(eUIName::GuessEmojiLosePopup), nullptr);
  manager->Pop(eUIName::GuessEmojiLosePopup);
  EXPECT_FALSE(manager->IsShowing(eUIName::GuessEmojiLosePopup));
  EXPECT_EQ(manager->DictUIPref.count(eUIName::GuessEmojiLosePopup), 0u);
  int lines = 0;
  // The comparison yields 0 or 1, so the sum is the number of lines that mention the name.
  for (const auto& line : log.Lines()) lines += line.text.find("GuessEmojiLosePopup") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace CanvasTest
