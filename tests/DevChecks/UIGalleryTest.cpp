// The gallery as a player meets it, through queued pointer input: the drag tile follows the pointer and
// snaps back home, a drop on the slot is reported, and the toggle button opens the animated panel.
// The tween demos run on their own: a click punches a button's scale, the tile shakes, the marker laps its
// path and the ball hops along its ground line.
#include <algorithm>
#include <limits>
#include <vector>

#include "DevChecks/UIGallery.h"
#include "Platform/Engine/Find.h"
#include "Platform/Tween/Manager.h"
#include "UI/UIFixture.h"

using Engine::PointerAction;
using Engine::Vec2;
using namespace Engine::UI;
using namespace Thrumbo::DevChecks;

namespace {

class GalleryTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UITest::UIFixture::SetUp();
    BuildGallery();
    Frames(1);
  }
  template <typename T>
  static T* Named(const char* name) {
    for (T* c : Engine::FindObjectsOfType<T>())
      if (c->gameObject()->name() == name) return c;
    return nullptr;
  }
  static Vec2 Centre(const RectTransform* rt) {
    Vec2 c[4];
    rt->GetWorldCorners(c);
    return (c[0] + c[2]) * 0.5f;
  }
  static Vec2 Centre(const char* name) {
    RectTransform* rt = Named<RectTransform>(name);
    EXPECT_NE(rt, nullptr) << name;
    return rt ? Centre(rt) : Vec2{};
  }
  template <typename T>
  static std::vector<T*> AllNamed(const char* name) {
    std::vector<T*> out;
    for (T* c : Engine::FindObjectsOfType<T>())
      if (c->gameObject()->name() == name) out.push_back(c);
    return out;
  }
  // Screen pixels per canvas unit, to state tolerances in the gallery's own units.
  static float Px() { return Named<Canvas>("GalleryCanvas")->scaleFactor(); }
  static int FramesFor(float seconds) { return int(seconds * 60) + 1; }
  static void Click(const char* name) {
    Vec2 at = Centre(name);
    Pointer(PointerAction::Down, at);
    Pointer(PointerAction::Up, at);
  }
  static void Pointer(PointerAction a, Vec2 p) {
    Engine::Input::QueuePointer(a, Engine::Input::kMousePointer, p);
    Frames(1);
  }
};

TEST_F(GalleryTest, DragTileFollowsThePointerAndSnapsBack) {
  Vec2 home = Centre("DragItem");
  Vec2 slot = Centre("DropSlot");
  Pointer(PointerAction::Down, home);
  Vec2 p = home;
  for (int i = 1; i <= 10; ++i) {
    p = Vec2::Lerp(home, slot, i / 10.0f);
    Pointer(PointerAction::Move, p);
  }
  // It was picked up once past the drag threshold, so it trails the pointer by what it moved before that.
  Vec2 during = Centre("DragItem");
  EXPECT_LT(Vec2::Distance(during, p), 12.0f);
  EXPECT_GT(Vec2::Distance(during, home), 100.0f);
  Pointer(PointerAction::Up, p);
  EXPECT_LT(Vec2::Distance(Centre("DragItem"), home), 0.01f);
  EXPECT_EQ(Named<Text>("DragStatus")->text, "Dropped on the slot");
  // A drop on empty space goes home too and says so.
  Pointer(PointerAction::Down, home);
  Pointer(PointerAction::Move, home + Vec2{0, 40});
  Pointer(PointerAction::Move, {640, 300});
  Pointer(PointerAction::Up, {640, 300});
  EXPECT_LT(Vec2::Distance(Centre("DragItem"), home), 0.01f);
  EXPECT_EQ(Named<Text>("DragStatus")->text, "Missed: back home");
}

TEST_F(GalleryTest, ScrollAreaFollowsADragAndStaysWithinItsContent) {
  RectTransform* content = Named<RectTransform>("Content");
  ASSERT_NE(content, nullptr);
  Vec2 view = Centre("ScrollView");
  EXPECT_EQ(content->anchoredPosition(), Vec2(0, 0));
  Pointer(PointerAction::Down, view);
  Pointer(PointerAction::Move, view + Vec2{0, 20});
  Pointer(PointerAction::Move, view + Vec2{0, 150});
  Pointer(PointerAction::Up, view + Vec2{0, 150});
  float scrolled = content->anchoredPosition().y;
  EXPECT_GT(scrolled, 100.0f);  // the rows moved up with the pointer
  EXPECT_EQ(content->anchoredPosition().x, 0.0f);
  // Dragging far down stops at the top of the content.
  Pointer(PointerAction::Down, view);
  Pointer(PointerAction::Move, view - Vec2{0, 20});
  Pointer(PointerAction::Move, view - Vec2{0, 600});
  Pointer(PointerAction::Up, view - Vec2{0, 600});
  Frames(30);
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(GalleryTest, MouseWheelScrollsTheAreaUnderThePointerOnly) {
  RectTransform* content = Named<RectTransform>("Content");
  Engine::Input::QueueScroll(Centre("ScrollView"), {0, -3});  // towards the player: further down the list
  Frames(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 120.0f);
  Engine::Input::QueueScroll(Centre("Button"), {0, -3});  // over something else: nothing scrolls
  Frames(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 120.0f);
  Engine::Input::QueueScroll(Centre("ScrollView"), {0, 10});  // back up, stopping at the top
  Frames(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
}

TEST_F(GalleryTest, ToggleButtonRunsThePanelsStateMachine) {
  Vec2 toggle = Centre("PanelToggle");
  Pointer(PointerAction::Down, toggle);
  Pointer(PointerAction::Up, toggle);
  Frames(40);
  EXPECT_EQ(Named<Text>("PanelStatus")->text, "Panel: open");
  EXPECT_NEAR(Named<Animator>("AnimatedPanel")->transform().localScale.x, 1.0f, 1e-4f);
  Pointer(PointerAction::Down, toggle);
  Pointer(PointerAction::Up, toggle);
  Frames(40);
  EXPECT_EQ(Named<Text>("PanelStatus")->text, "Panel: closed");
}

// Both buttons punch; a second click in mid-punch must not leave the button at a half-punched scale.
class GalleryPunchTest : public GalleryTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GalleryPunchTest, ClickPopsTheScaleAndItSettlesBackAtOne) {
  Engine::Transform& t = Named<RectTransform>(GetParam())->transform();
  Click(GetParam());
  float peak = 1;
  for (int i = 0; i < 6; ++i) {
    peak = std::max(peak, t.localScale.x);
    Frames(1);
  }
  EXPECT_GT(peak, 1.1f);
  EXPECT_NE(t.localScale.x, 1.0f);  // still punching when clicked again
  Click(GetParam());
  Frames(FramesFor(GalleryTweens::kPunchSeconds));
  EXPECT_NEAR(t.localScale.x, 1.0f, 1e-5f);
  EXPECT_NEAR(t.localScale.y, 1.0f, 1e-5f);
  EXPECT_EQ(t.localScale.z, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Buttons, GalleryPunchTest, ::testing::Values("PunchButton", "Button"));

TEST_F(GalleryTest, TileRestsThenShakesAndComesBackHomeEveryPeriod) {
  const Vec2 home = Centre("ShakeTile");
  const int quiet = FramesFor(GalleryTweens::kShakeEvery - GalleryTweens::kShakeSeconds) - 2;
  const int period = int(GalleryTweens::kShakeEvery * 60);
  for (int cycle = 0; cycle < 2; ++cycle) {
    float still = 0, shaken = 0;
    for (int i = 0; i < period; ++i) {
      Frames(1);
      float off = Vec2::Distance(Centre("ShakeTile"), home);
      float& worst = i < quiet ? still : shaken;
      worst = std::max(worst, off);
    }
    EXPECT_EQ(still, 0.0f) << "cycle " << cycle;
    EXPECT_GT(shaken, 3 * Px()) << "cycle " << cycle;
    EXPECT_LT(Vec2::Distance(Centre("ShakeTile"), home), 1e-3f) << "cycle " << cycle;
  }
}

TEST_F(GalleryTest, PathMarkerLapsThroughEveryMarkedPoint) {
  std::vector<Vec2> points;
  for (RectTransform* p : AllNamed<RectTransform>("PathPoint")) points.push_back(Centre(p));
  ASSERT_EQ(points.size(), 4u);
  for (size_t i = 0; i < points.size(); ++i)
    for (size_t j = i + 1; j < points.size(); ++j) ASSERT_GT(Vec2::Distance(points[i], points[j]), 30 * Px());
  // The first lap goes by; the second must pass every point again.
  Frames(FramesFor(GalleryTweens::kPathSeconds));
  std::vector<float> nearest(points.size(), std::numeric_limits<float>::max());
  for (int i = 0; i < FramesFor(GalleryTweens::kPathSeconds); ++i) {
    Frames(1);
    Vec2 at = Centre("PathMarker");
    for (size_t p = 0; p < points.size(); ++p) nearest[p] = std::min(nearest[p], Vec2::Distance(at, points[p]));
  }
  for (size_t p = 0; p < points.size(); ++p) EXPECT_LT(nearest[p], 1.5f * Px()) << "point " << p;
}

TEST_F(GalleryTest, JumpBallHopsToItsPowerAndLandsOnItsGroundLine) {
  const float ground = WorldRect(*Named<RectTransform>("JumpGround")).yMax();
  RectTransform* ball = Named<RectTransform>("JumpBall");
  float lowest = std::numeric_limits<float>::max(), highest = 0, left = lowest, right = -lowest;
  int landings = 0;
  bool airborne = false;
  // Two hops one way and two back.
  for (int i = 0; i < FramesFor(2 * GalleryTweens::kJumpSeconds); ++i) {
    Frames(1);
    Engine::Rect r = WorldRect(*ball);
    float gap = (r.y - ground) / Px();
    lowest = std::min(lowest, gap);
    highest = std::max(highest, gap);
    left = std::min(left, r.center().x);
    right = std::max(right, r.center().x);
    if (gap > 10) airborne = true;
    if (airborne && gap < 0.5f) {
      ++landings;
      airborne = false;
    }
  }
  EXPECT_GT(lowest, -0.01f) << "sank below the ground";
  EXPECT_GT(highest, 0.9f * GalleryTweens::kJumpPower);
  EXPECT_LT(highest, 1.1f * GalleryTweens::kJumpPower);
  EXPECT_EQ(landings, 4);
  EXPECT_GT((right - left) / Px(), 60.0f);
}

}  // namespace
