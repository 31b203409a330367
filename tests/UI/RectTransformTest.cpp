// Layout rectangles: a nested rectangle under a stretched panel, for a table of anchor cases at two
// screen sizes; offsets; moves made on the transform directly.
#include "UIFixture.h"

using Engine::Rect;
using Engine::Vec2;
using namespace Engine::UI;

namespace {

// Checks how anchors, pivot, anchored position and size delta turn into world rectangles, and that
// the relation also holds backwards for offsets, direct moves and changes of parent. The table
// test lays one child under a stretched panel and measures it at two screen sizes without
// rebuilding anything. WorldRect reads the result straight after a change, often with no frame in
// between, so layout has to resolve on demand. The last tests run frames where later layouts or
// the draw list matter.
struct AnchorCase {
  const char* name;
  // The size is the anchor span plus sizeDelta, and the pivot sits at anchoredPosition from the
  // anchors. For stretch-x at 800 x 600 the panel is 760 x 540 at (10, 20): width 760 − 20 = 740,
  // x = 10 + 380 − 370 = 20, y = 20 + 270 + 10 − 20 = 280.
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // Both act about the pivot, with rotation in degrees. half-scaled-2 spans 380 x 270 and doubles
  // to fill the panel; turned-90 swaps 100 x 50 to 50 x 100 round the same centre.
  float scale, rotation;
  Rect at800x600, at1280x720;  // screen-aligned bounds of the world corners
};

// The panel covers the screen less 10 left, 30 right, 20 bottom, 40 top.
const AnchorCase kCases[] = {
    {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, 1, 0, {340, 265, 100, 50}, {580, 325, 100, 50}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 50}, 1, 0, {15, 25, 100, 50}, {15, 25, 100, 50}},
    {"top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 50}, 1, 0, {665, 505, 100, 50}, {1145, 625, 100, 50}},
    {"stretch-x", {0, .5f}, {1, .5f}, {.5f, .5f}, {0, 10}, {-20, 40}, 1, 0, {20, 280, 740, 40}, {20, 340, 1220, 40}},
    {"stretch-all", {0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0}, 1, 0, {10, 20, 760, 540}, {10, 20, 1240, 660}},
    {"half-scaled-2",
     {.25f, .25f},
     {.75f, .75f},
     {.5f, .5f},
     {0, 0},
     {0, 0},
     2,
     0,
     {10, 20, 760, 540},
     {10, 20, 1240, 660}},
    {"turned-90",
     {.5f, .5f},
     {.5f, .5f},
     {.5f, .5f},
     {0, 0},
     {100, 50},
     1,
     90,
     {365, 240, 50, 100},
     {605, 300, 50, 100}},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of raw
// bytes, so it must stay in the namespace of AnchorCase.
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class AnchorTable : public UITest::UIFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTable, WorldCornersFollowAnchorsPivotAndScreen) {
  const AnchorCase& c = GetParam();
  Canvas* canvas = MakeCanvas();
  auto* panelGo = Engine::GameObject::Create("Panel", canvas->gameObject());
  auto* panel = panelGo->AddComponent<RectTransform>();
  panel->SetAnchors({0, 0}, {1, 1});
  panel->SetOffsetMin({10, 20});
  // Negative values pull the upper-right corner inwards: at 800 x 600 the panel ends at (770,
  // 560).
  panel->SetOffsetMax({-30, -40});
  auto* childGo = Engine::GameObject::Create("Child", panelGo);
  auto* child = childGo->AddComponent<RectTransform>();
  child->SetAnchors(c.anchorMin, c.anchorMax);
  child->SetPivot(c.pivot);
  child->SetAnchoredPosition(c.anchoredPosition);
  child->SetSizeDelta(c.sizeDelta);
  childGo->transform().localScale = {c.scale, c.scale, 1};
  childGo->transform().localEulerAngles.z = c.rotation;

  for (auto [w, h, expected] : {std::tuple{800, 600, c.at800x600}, std::tuple{1280, 720, c.at1280x720}}) {
    // The same objects serve both sizes, so the second pass shows that a new screen size alone
    // triggers a fresh layout.
    Engine::Screen::SetSize(w, h);
    Rect r = WorldRect(*child);
    EXPECT_NEAR(r.x, expected.x, 1e-3f) << c.name << " at " << w << "x" << h;
    EXPECT_NEAR(r.y, expected.y, 1e-3f) << c.name << " at " << w << "x" << h;
    EXPECT_NEAR(r.width, expected.width, 1e-3f) << c.name << " at " << w << "x" << h;
    EXPECT_NEAR(r.height, expected.height, 1e-3f) << c.name << " at " << w << "x" << h;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AnchorTable, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n = info.param.name;
  // GoogleTest accepts only letters, digits and underscores in parameter names, so the hyphens in
  // the table are replaced in a copy.
  for (char& ch : n)
    if (ch == '-') ch = '_';
  return n;
});

using RectTransformTest = UITest::UIFixture;

TEST_F(RectTransformTest, OffsetsAreTheCornersDistanceFromTheAnchors) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect(canvas->gameObject(), "R", {50, 40}, {100, 60});
  rt->SetPivot({0.25f, 0.5f});
  // Moving the pivot keeps the anchored position (50, 40), so the rectangle shifts instead: 50 −
  // 0.25 x 100 = 25 and 40 − 0.5 x 60 = 10.
  EXPECT_EQ(rt->offsetMin(), Vec2(25, 10));
  EXPECT_EQ(rt->offsetMax(), Vec2(125, 70));
  rt->SetOffsetMax({145, 80});  // the lower-left corner stays
  EXPECT_EQ(rt->offsetMin(), Vec2(25, 10));
  // 145 − 25 = 120 and 80 − 10 = 70. To hold the lower-left corner, the anchored position has to
  // move along to (55, 45).
  EXPECT_EQ(rt->sizeDelta(), Vec2(120, 70));
  Rect r = WorldRect(*rt);
  EXPECT_NEAR(r.x, 25, 1e-4f);
  EXPECT_NEAR(r.yMax(), 80, 1e-4f);
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect(canvas->gameObject(), "R", {100, 100}, {10, 10});
  ASSERT_NEAR(WorldRect(*rt).center().x, 100, 1e-4f);
  rt->transform().SetPosition({300, 250, 0});
  // The anchors are at the canvas's lower-left corner, so anchored and world positions agree.
  EXPECT_NEAR(rt->anchoredPosition().x, 300, 1e-3f);
  EXPECT_NEAR(rt->anchoredPosition().y, 250, 1e-3f);
  // And the next layout keeps it there, even after the screen changes size.
  Engine::Screen::SetSize(640, 480);
  // Had the move stayed on the transform alone, this layout would put the rectangle back at 100.
  EXPECT_NEAR(WorldRect(*rt).center().x, 300, 1e-3f);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceOrTheLayoutValuesAsAsked) {
  Canvas* canvas = MakeCanvas();
  RectTransform* list = MakeRect(canvas->gameObject(), "List", {200, 200}, {100, 100});
  RectTransform* menu = MakeRect(canvas->gameObject(), "Menu", {700, 400}, {300, 300});
  // (700, 400) becomes the menu's lower-left corner, so it covers 700..1000 by 400..700 with its
  // centre at (850, 550).
  menu->SetPivot({0, 0});
  // The last argument anchors the item to the middle of its parent: centre (200 + 10, 200 + 20),
  // hence a corner at (200, 210).
  RectTransform* item = MakeRect(list->gameObject(), "Item", {10, 20}, {20, 20}, {0.5f, 0.5f});
  Frames(1);  // laid out once, as any scene is before a player can drag something
  Engine::Rect before = WorldRect(*item);
  ASSERT_EQ(before, Engine::Rect(200, 210, 20, 20));
  item->gameObject()->SetParent(menu->gameObject(), true);
  EXPECT_EQ(WorldRect(*item), before);
  Frames(1);
  // Checked again after a frame, because a layout that still used the old anchored position would
  // move the item now.
  EXPECT_EQ(WorldRect(*item), before);
  item->gameObject()->SetParent(list->gameObject(), false);
  item->SetAnchoredPosition({0, 0});
  EXPECT_EQ(WorldRect(*item), Engine::Rect(190, 190, 20, 20));
  item->gameObject()->SetParent(menu->gameObject(), false);  // the layout values come along
  EXPECT_EQ(item->anchoredPosition(), Vec2(0, 0));
  // The same zero offset now counts from the menu's centre: 850 − 10 and 550 − 10.
  EXPECT_EQ(WorldRect(*item), Engine::Rect(840, 540, 20, 20));
}

TEST_F(RectTransformTest, ZeroSizeRectangleIsNeverHitAndDrawsNothing) {
  Canvas* canvas = MakeCanvas();
  Image* img = MakeImage(canvas->gameObject(), "Empty", {100, 100, 0, 0});
  Frames(1);
  EXPECT_TRUE(EventSystem::current().RaycastAll(Vec2{100, 100}).empty());
  EXPECT_EQ(CurrentDrawList().triangleCount(), 0u);
  img->rectTransform()->SetSizeDelta({10, 10});
  Frames(1);
  // A plain image is one quad, so two triangles.
  EXPECT_EQ(CurrentDrawList().triangleCount(), 2u);
  Engine::LogCapture capture;
  img->rectTransform()->SetSizeDelta({-10, 10});
  // Several frames with the same bad size must produce one log line, not one per frame.
  Frames(3);
  EXPECT_EQ(CurrentDrawList().triangleCount(), 0u);
  EXPECT_EQ(capture.Lines().size(), 1u);
  EXPECT_TRUE(capture.ContainsSubstring("negative size"));
}

}  // namespace
