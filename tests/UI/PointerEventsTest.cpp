// Pointer events from queued input: the full drag sequence with its positions, clicks, hover, and the
// drop search the picker does (all hits under the pointer, skipping the dragged item itself).
#include "UIFixture.h"

using Engine::PointerAction;
using Engine::Vec2;
using namespace Engine::UI;

namespace {

// Feeds queued pointer and key input through whole frames and checks which callbacks arrive, in
// what order and with what data. A recorder component on a draggable image logs each pointer
// callback it gets and moves with the drag, so a test can read both the event history and the
// resulting position. Queued input has no effect until a frame runs, and moves queued for the same
// frame are merged. The tests therefore run one frame per event, except where merging or a press
// within a single frame is the point.
struct Recorded {
  std::string what;
  Vec2 press, position, delta;
};

class Recorder : public Engine::Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
 public:
  std::vector<Recorded> log;
  std::string dropTarget;
  // Copies the values out, because the event object is passed by reference and the log is read
  // after later events.
  void Add(const char* what, PointerEventData& d) { log.push_back({what, d.pressPosition, d.position, d.delta}); }
  void OnPointerDown(PointerEventData& d) override { Add("down", d); }
  void OnPointerUp(PointerEventData& d) override { Add("up", d); }
  void OnPointerClick(PointerEventData& d) override { Add("click", d); }
  void OnBeginDrag(PointerEventData& d) override { Add("begin", d); }
  void OnDrag(PointerEventData& d) override {
    Add("drag", d);
    // Adds the screen delta unscaled, so the item keeps pace with the pointer only where one
    // canvas unit is one pixel.
    gameObject()->transform().localPosition += Engine::Vec3(d.delta);
  }
  void OnEndDrag(PointerEventData& d) override {
    Add("end", d);
    // Hits come front to back and the dragged item is usually under the pointer itself, so the
    // first other object is the target. With no other hit dropTarget keeps its value.
    for (const auto& hit : EventSystem::current().RaycastAll(d.position))
      if (hit.gameObject != gameObject()) {
        dropTarget = hit.gameObject->name();
        break;
      }
  }
  void OnPointerEnter(PointerEventData& d) override { Add("enter", d); }
  void OnPointerExit(PointerEventData& d) override { Add("exit", d); }
  // Pass false to drop enter and exit, which depend on how far the pointer outruns the item
  // between frames.
  std::vector<std::string> Kinds(bool withHover = true) const {
    std::vector<std::string> out;
    for (const auto& r : log)
      if (withHover || (r.what != "enter" && r.what != "exit")) out.push_back(r.what);
    return out;
  }
};

using Kinds = std::vector<std::string>;

class PointerEventsTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UITest::UIFixture::SetUp();
    Canvas* canvas = MakeCanvas();
    // Created before the item and so drawn behind it; it covers x 300..500, y 0..200, well clear
    // of the item's start at 50..150.
    MakeImage(canvas->gameObject(), "Slot", {300, 0, 200, 200});
    item = MakeImage(canvas->gameObject(), "Item", {50, 50, 100, 100})->gameObject()->AddComponent<Recorder>();
  }
  static void Pointer(PointerAction a, Vec2 p) {
    Engine::Input::QueuePointer(a, Engine::Input::kMousePointer, p);
    Frames(1);
  }
  Recorder* item = nullptr;
};

TEST_F(PointerEventsTest, DragSequenceCarriesPressPositionPositionAndDelta) {
  Pointer(PointerAction::Down, {100, 100});
  Pointer(PointerAction::Move, {105, 100});  // under the 10-pixel threshold: no drag yet
  // The press brings its own enter, as no earlier move had put the pointer over the item.
  EXPECT_EQ(item->Kinds(), (Kinds{"enter", "down"}));
  // Now 30 pixels from the press, past the threshold: this one move yields both "begin" and the
  // first "drag".
  Pointer(PointerAction::Move, {130, 100});
  Pointer(PointerAction::Move, {400, 120});  // over the slot
  Pointer(PointerAction::Up, {400, 120});

  // The item is its own press and drag target: up comes at the release, before the end; no click
  // follows a drag. (The pointer outruns the item on the long move: exit, then enter when it catches up.)
  ASSERT_EQ(item->Kinds(false), (Kinds{"down", "begin", "drag", "drag", "up", "end"}));
  EXPECT_EQ(item->Kinds().back(), "enter");
  std::vector<Recorded> log;
  for (const auto& r : item->log)
    if (r.what != "enter" && r.what != "exit") log.push_back(r);
  EXPECT_EQ(log[1].press, Vec2(100, 100));
  EXPECT_EQ(log[1].position, Vec2(130, 100));
  EXPECT_EQ(log[2].delta, Vec2(25, 0));  // from the last event at (105, 100)
  // 400 − 130 and 120 − 100. Together with the 25 before it the item travels 295, since the first
  // 5 pixels fell below the threshold and moved nothing.
  EXPECT_EQ(log[3].delta, Vec2(270, 20));
  EXPECT_EQ(log[5].position, Vec2(400, 120));
  EXPECT_EQ(log[5].press, Vec2(100, 100));
  EXPECT_EQ(item->dropTarget, "Slot");
  // The item followed the pointer by the sum of the deltas.
  EXPECT_EQ(item->transform().position().xy(), Vec2(100 + 295, 100 + 20));
}

TEST_F(PointerEventsTest, MovesWithinOneFrameArriveAsOneDragWithTheWholeDelta) {
  Pointer(PointerAction::Down, {100, 100});
  Pointer(PointerAction::Move, {120, 100});  // begins the drag
  for (Vec2 p : {Vec2{125, 100}, Vec2{130, 105}, Vec2{140, 110}})
    Engine::Input::QueuePointer(PointerAction::Move, Engine::Input::kMousePointer, p);
  Frames(1);
  Kinds kinds = item->Kinds(false);
  ASSERT_EQ(kinds, (Kinds{"down", "begin", "drag", "drag"}));
  // From (120, 100) to (140, 110). The item spans x 70..170 after the first drag, so the pointer
  // never leaves it and the last log entry is the drag, not a hover event.
  EXPECT_EQ(item->log.back().delta, Vec2(20, 10));
  EXPECT_EQ(item->log.back().position, Vec2(140, 110));
}

TEST_F(PointerEventsTest, PressAndReleaseInPlaceClicksOnceAndLeavingFiresExit) {
  Pointer(PointerAction::Move, {100, 100});
  Pointer(PointerAction::Down, {100, 100});
  // Slightly off the press point but within the drag threshold, so it still counts as a click.
  Pointer(PointerAction::Up, {102, 101});
  EXPECT_EQ(item->Kinds(), (Kinds{"enter", "down", "up", "click"}));
  Pointer(PointerAction::Move, {250, 250});
  EXPECT_EQ(item->log.back().what, "exit");
}

TEST_F(PointerEventsTest, ReleasingElsewhereDoesNotClick) {
  Pointer(PointerAction::Down, {100, 100});
  // The release no longer finds the pressed item: "up" still goes to it, but a click needs press
  // and release on the same object.
  item->GetComponent<Image>()->raycastTarget = false;  // gone from under the pointer
  Pointer(PointerAction::Up, {100, 100});
  Kinds kinds = item->Kinds();
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "click"), 0);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "up"), 1);
}

TEST_F(PointerEventsTest, ButtonClicksOnlyWhileInteractable) {
  auto* button = item->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Pointer(PointerAction::Down, {100, 100});
  Pointer(PointerAction::Up, {100, 100});
  EXPECT_EQ(clicks, 1);
  auto* group = item->gameObject()->AddComponent<CanvasGroup>();
  // The group switches off the button on its own object, so the second press and release leave the
  // count at 1.
  group->interactable = false;
  Pointer(PointerAction::Down, {100, 100});
  Pointer(PointerAction::Up, {100, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->state(), Button::SelectionState::Disabled);
}

TEST_F(PointerEventsTest, BackKeyIsDownForOneFrame) {
  Engine::Input::QueueKey(Engine::KeyCode::Escape, true);
  // Press and release are queued for the same frame; the key must still read as pressed during
  // that frame.
  Engine::Input::QueueKey(Engine::KeyCode::Escape, false);
  Frames(1);
  EXPECT_TRUE(Engine::Input::BackPressed());
  Frames(1);
  EXPECT_FALSE(Engine::Input::BackPressed());
}

TEST_F(PointerEventsTest, EventTriggerTakesOnlyTheEventsItListensFor) {
  auto* trigger = item->gameObject()->GetComponent<Recorder>();
  // Silences the recorder so that the trigger is the enabled handler under test on this object.
  trigger->SetEnabled(false);
  auto* t = item->gameObject()->AddComponent<EventTrigger>();
  int downs = 0;
  t->AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { ++downs; });
  Pointer(PointerAction::Down, {100, 100});
  Pointer(PointerAction::Up, {100, 100});
  EXPECT_EQ(downs, 1);
  // The query names an event by its handler interface; with just a pointer-down listener added,
  // drags are turned down.
  EXPECT_FALSE(t->WantsEvent(typeid(IDragHandler)));
}

}  // namespace
