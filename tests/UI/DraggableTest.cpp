// The reusable drag item: lifted above everything (masks too), following the pointer, reporting the drop
// target from the hit list, then flying home or staying where it was dropped until asked back.
#include "Platform/UI/Draggable.h"
#include "UIFixture.h"

using Engine::PointerAction;
using Engine::Vec2;
using namespace Engine::UI;

namespace {

// Marks an object as a place to drop on; the hit is usually a child graphic of it.
class DropSlot : public Engine::Component {};

class DraggableTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UITest::UIFixture::SetUp();
    canvas = MakeCanvas();
    // The item starts inside a masked tray, between two siblings, stretched over its home rectangle.
    Image* tray = MakeImage(canvas->gameObject(), "Tray", {0, 0, 200, 200});
    tray->gameObject()->AddComponent<RectMask>();
    MakeImage(tray->gameObject(), "Before", {0, 0, 10, 10});
    home = MakeRect(tray->gameObject(), "Home", {100, 100}, {80, 80});
    MakeImage(tray->gameObject(), "After", {190, 190, 10, 10});
    auto* itemRect = MakeRect(home->gameObject(), "Item", {0, 0}, {0, 0});
    itemRect->Stretch();
    face = itemRect->gameObject()->AddComponent<Image>();
    label = MakeImage(itemRect->gameObject(), "Badge", {0, 0, 20, 20});
    label->maskable = false;  // already unmasked: must stay so after the drop
    drag = itemRect->gameObject()->AddComponent<Draggable>();
    drag->onBeginDrag = [this](Draggable&) { ++lifts; };
    drag->onDrop = [this](Draggable& d, Engine::GameObject* target) {
      drops.push_back(target ? target->name() : "-");
      slotHit = d.DropTargetOf<DropSlot>();
    };
    // A slot far outside the tray, its face a child graphic covering it.
    auto* slotRect = MakeRect(canvas->gameObject(), "Slot", {500, 100}, {120, 120});
    slot = slotRect->gameObject()->AddComponent<DropSlot>();
    auto* slotFace = MakeRect(slotRect->gameObject(), "SlotFace", {0, 0}, {0, 0});
    slotFace->Stretch();
    slotFace->gameObject()->AddComponent<Image>();
    Frames(1);
  }
  static void Pointer(PointerAction a, Vec2 p) {
    Engine::Input::QueuePointer(a, Engine::Input::kMousePointer, p);
    Frames(1);
  }
  // Press at `from`, move past the drag threshold and on to `to` in steps, without releasing.
  static void DragTo(Vec2 from, Vec2 to) {
    Pointer(PointerAction::Down, from);
    for (int i = 1; i <= 8; ++i) Pointer(PointerAction::Move, Vec2::Lerp(from, to, i / 8.0f));
  }
  Vec2 ItemCentre() const { return WorldRect(*face->rectTransform()).center(); }

  Canvas* canvas = nullptr;
  RectTransform* home = nullptr;
  Image* face = nullptr;
  Image* label = nullptr;
  Draggable* drag = nullptr;
  DropSlot* slot = nullptr;
  DropSlot* slotHit = nullptr;
  int lifts = 0;
  std::vector<std::string> drops;
};

TEST_F(DraggableTest, CarriedItemRidesAboveEverythingAndFollowsThePointer) {
  const Vec2 start{100, 100}, far{520, 300};
  DragTo(start, far);
  EXPECT_TRUE(drag->dragging());
  EXPECT_EQ(lifts, 1);
  EXPECT_EQ(drag->gameObject()->parent(), canvas->gameObject());
  EXPECT_EQ(drag->gameObject()->GetSiblingIndex(), canvas->gameObject()->childCount() - 1);
  EXPECT_FALSE(face->maskable);
  // It keeps its size, and trails the pointer by no more than the drag threshold's distance.
  EXPECT_EQ(WorldRect(*face->rectTransform()).size(), Vec2(80, 80));
  EXPECT_LT(Vec2::Distance(ItemCentre(), far), 12.0f);
  // Nothing else under the pointer blocks it: the front hit there is the item.
  auto hits = EventSystem::current().RaycastAll(ItemCentre());
  ASSERT_FALSE(hits.empty());
  Engine::GameObject* front = hits.front().gameObject;
  EXPECT_TRUE(front == face->gameObject() || front == label->gameObject()) << front->name();
}

TEST_F(DraggableTest, DropReportsTheTargetAndTheItemGoesBackExactlyWhereItWas) {
  const int sibling = drag->gameObject()->GetSiblingIndex();
  const Engine::Rect before = WorldRect(*face->rectTransform());
  struct Case {
    const char* name;
    Vec2 at;
    const char* target;  // the front hit, "-" for none
    bool onSlot;
  } cases[] = {{"on the slot", {500, 100}, "SlotFace", true},
               {"on the tray", {30, 150}, "Tray", false},
               {"on nothing", {700, 500}, "-", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    drops.clear();
    slotHit = nullptr;
    DragTo({100, 100}, c.at);
    Pointer(PointerAction::Up, c.at);
    ASSERT_EQ(drops, std::vector<std::string>{c.target});
    EXPECT_EQ(slotHit, c.onSlot ? slot : nullptr);
    for (const RaycastResult& hit : drag->dropHits()) EXPECT_NE(hit.gameObject, label->gameObject());
    EXPECT_FALSE(drag->dragging());
    EXPECT_TRUE(drag->isHome());
    EXPECT_EQ(drag->gameObject()->parent(), home->gameObject());
    EXPECT_EQ(drag->gameObject()->GetSiblingIndex(), sibling);
    Frames(1);
    EXPECT_EQ(WorldRect(*face->rectTransform()), before);
    EXPECT_EQ(face->rectTransform()->anchorMin(), Vec2(0, 0));
    EXPECT_EQ(face->rectTransform()->anchorMax(), Vec2(1, 1));
    EXPECT_TRUE(face->maskable);
    EXPECT_FALSE(label->maskable);
  }
}

TEST_F(DraggableTest, WithoutSnapBackTheItemStaysWhereDroppedUntilAsked) {
  drag->snapBackOnDrop = false;
  const Engine::Rect before = WorldRect(*face->rectTransform());
  DragTo({100, 100}, {400, 400});
  Pointer(PointerAction::Up, {400, 400});
  EXPECT_FALSE(drag->isHome());
  EXPECT_EQ(drag->gameObject()->parent(), canvas->gameObject());
  EXPECT_LT(Vec2::Distance(ItemCentre(), {400, 400}), 12.0f);
  // Picked up again from there, it still knows its first home.
  DragTo(ItemCentre(), {600, 500});
  Pointer(PointerAction::Up, {600, 500});
  drag->SnapBack();
  EXPECT_TRUE(drag->isHome());
  EXPECT_EQ(drag->gameObject()->parent(), home->gameObject());
  Frames(1);
  EXPECT_EQ(WorldRect(*face->rectTransform()), before);
  EXPECT_TRUE(face->maskable);
  drag->SnapBack();  // already home: nothing moves
  EXPECT_EQ(drag->gameObject()->parent(), home->gameObject());
}

TEST_F(DraggableTest, AHandlerThatDestroysTheItemEndsTheDropQuietly) {
  Engine::Ref<Engine::GameObject> item(drag->gameObject());
  drag->onDrop = [](Draggable& d, Engine::GameObject*) { Engine::Destroy(d.gameObject()); };
  DragTo({100, 100}, {500, 100});
  Pointer(PointerAction::Up, {500, 100});
  Frames(2);
  EXPECT_FALSE(item);
  EXPECT_EQ(home->gameObject()->childCount(), 0);
}

}  // namespace
