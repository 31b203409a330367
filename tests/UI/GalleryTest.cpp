// The gallery as a player meets it, through queued pointer input: the drag tile follows the pointer and
// snaps back home, a drop on the slot is reported, and the toggle button opens the animated panel.
#include "Platform/Engine/Find.h"
#include "Platform/UI/Gallery.h"
#include "UIFixture.h"

using Engine::PointerAction;
using Engine::Vec2;
using namespace Engine::UI;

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
  static Vec2 Centre(const char* name) {
    RectTransform* rt = Named<RectTransform>(name);
    EXPECT_NE(rt, nullptr) << name;
    Vec2 c[4];
    rt->GetWorldCorners(c);
    return (c[0] + c[2]) * 0.5f;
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

}  // namespace
