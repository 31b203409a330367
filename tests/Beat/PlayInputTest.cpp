// The stage played with the pointer and the keyboard, through the input queue as the window feeds it, at
// the pinned layout's window positions.
#include <gtest/gtest.h>

#include "BeatFixture.h"

namespace BeatTest {
namespace {

using Engine::KeyCode;
using Engine::PointerAction;
using Engine::Vec2;

// Window pixels (y down) to the screen's (y up), as the desktop layer turns them.
Vec2 Screen(Vec2 window) { return {window.x, 720 - window.y}; }

// Everything here reaches the stage as queued pointer and key events, each followed by a frame,
// and the checks then read slots, picker items and the manager. Positions are window pixels, which
// Screen turns over: y 40 becomes 680.
class PlayInputTest : public BeatStageTest {
 protected:
  // Presses on `from`, moves in steps to `to`, releases there.
  void Drag(Vec2 from, Vec2 to) {
    Engine::Input::QueuePointer(PointerAction::Down, Engine::Input::kMousePointer, Screen(from));
    Frame();
    // Eight moves, a frame each, so the drag is seen under way rather than as one jump. From x 100
    // to x 180 the pointer stops at 110, 120 and on to 180, so it already stands on the target
    // when the release is queued.
    for (int i = 1; i <= 8; ++i) {
      const Vec2 at{from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8};
      Engine::Input::QueuePointer(PointerAction::Move, Engine::Input::kMousePointer, Screen(at));
      Frame();
    }
    Engine::Input::QueuePointer(PointerAction::Up, Engine::Input::kMousePointer, Screen(to));
    Frame();
  }
  // Down and up get a frame each at one unmoved point, which keeps this a click and not a drag.
  void Tap(Vec2 at) {
    Engine::Input::QueuePointer(PointerAction::Down, Engine::Input::kMousePointer, Screen(at));
    Frame();
    Engine::Input::QueuePointer(PointerAction::Up, Engine::Input::kMousePointer, Screen(at));
    Frame();
  }
  // The key is released again before returning, so the same key can be pressed twice running, as
  // RightArrow is below.
  void Key(KeyCode key) {
    Engine::Input::QueueKey(key, true);
    Frame();
    Engine::Input::QueueKey(key, false);
    Frame();
  }
  // The anchored position of the draggable visual, measured against its anchors and not in window
  // pixels. It only serves to compare before and after a drag.
  Engine::Vec2 Home(int item) const {
    return Item(item)->GetComponentInChildren<Thrumbo::DragBeatItemController>()->rectrans->anchoredPosition();
  }
};

TEST_F(PlayInputTest, DroppedOnAnEmptySlotTheCharacterStandsThereAndItsVisualGoesHome) {
  OpenStage();
  // Read before the drag, since afterwards there would be nothing to compare the visual's place
  // with.
  const Vec2 home = Home(0);
  Drag(Thrumbo::PickerItemWindow(0), Thrumbo::SlotWindow(2));
  EXPECT_EQ(Slot(2)->currentSelectBeatItemUI.get(), Item(0));
  EXPECT_TRUE(Item(0)->IsSelected);
  EXPECT_FALSE(Item(0)->IsDraging);
  EXPECT_EQ(Home(0), home) << "the visual snapped back under its item";
  EXPECT_EQ(manager->currentCharacterBeatCount, 1);

  // On stage, it cannot be dragged again.
  Drag(Thrumbo::PickerItemWindow(0), Thrumbo::SlotWindow(4));
  EXPECT_FALSE(Slot(4)->HaveBeat());
}

TEST_F(PlayInputTest, ADropOnAnOccupiedSlotOrBesideEverySlotChangesNothing) {
  OpenStage();
  Drag(Thrumbo::PickerItemWindow(0), Thrumbo::SlotWindow(2));
  // Item 1 is the one dragged from here on; item 0 already holds slot 2 and has to keep it through
  // both drops.
  const Vec2 home = Home(1);
  const Vec2 nowhere{640, 40};  // the sky above the stage
  // Both refusals run on the same stage, so the second round also shows that the first left item 1
  // free to be dragged again. The count stays at 1 because only item 0 was ever placed.
  for (Vec2 target : {Thrumbo::SlotWindow(2), nowhere}) {
    Drag(Thrumbo::PickerItemWindow(1), target);
    EXPECT_FALSE(Item(1)->IsSelected);
    EXPECT_EQ(Home(1), home);
    EXPECT_EQ(Slot(2)->currentSelectBeatItemUI.get(), Item(0));
    EXPECT_EQ(manager->currentCharacterBeatCount, 1);
  }
}

TEST_F(PlayInputTest, AnAdLockedCharacterDroppedWithoutAnEarnedRewardStaysInThePicker) {
  OpenStage();
  ASSERT_TRUE(Item(4)->ItemRewardAd);
  // Stands in for the ad and answers at once, within the call: false means it closed without a
  // reward, so slot 0 stays empty and the item locked.
  SelectBeatItemUIController::RewardedAd = [](std::function<void(bool)> onClosed, auto) { onClosed(false); };
  Drag(Thrumbo::PickerItemWindow(4), Thrumbo::SlotWindow(0));
  EXPECT_FALSE(Slot(0)->HaveBeat());
  EXPECT_FALSE(Item(4)->ItemUnlocked);
  // The same item and slot again, now with the reward earned. The only difference is the answer,
  // so the placing hangs on it alone.
  SelectBeatItemUIController::RewardedAd = [](std::function<void(bool)> onClosed, auto) { onClosed(true); };
  Drag(Thrumbo::PickerItemWindow(4), Thrumbo::SlotWindow(0));
  EXPECT_EQ(Slot(0)->currentSelectBeatItemUI.get(), Item(4));
}

TEST_F(PlayInputTest, TheSlotButtonsAndATapOnTheCharacterWorkAtTheirPinnedPlaces) {
  OpenStage();
  Drag(Thrumbo::PickerItemWindow(0), Thrumbo::SlotWindow(1));
  Drag(Thrumbo::PickerItemWindow(1), Thrumbo::SlotWindow(3));
  // The second argument picks the button: 0 mutes, 1 solos, 2 removes, as the checks after each
  // tap show.
  Tap(Thrumbo::SlotButtonWindow(1, 0));
  EXPECT_TRUE(Slot(1)->isMute);
  Tap(Thrumbo::SlotButtonWindow(3, 1));
  EXPECT_TRUE(Slot(3)->isPlayAlone);
  // Slot 1 was muted by hand before the solo began, yet it ends up audible: ending a solo by
  // removal lifts that earlier mute too.
  Tap(Thrumbo::SlotButtonWindow(3, 2));
  EXPECT_FALSE(Slot(3)->HaveBeat());
  EXPECT_FALSE(Slot(1)->isMute) << "the solo ended with its slot";
  Tap(Thrumbo::SlotWindow(1));
  EXPECT_FALSE(Slot(1)->HaveBeat()) << "a tap on the character removes it";
  EXPECT_EQ(manager->currentCharacterBeatCount, 0);
}

TEST_F(PlayInputTest, TheKeyboardSelectsPlacesMutesSolosAndRemoves) {
  OpenStage();
  auto* keys = menu->GetComponent<Thrumbo::BeatKeyboardPlay>();
  ASSERT_NE(keys, nullptr);
  EXPECT_TRUE(Slot(0)->selectionObj->activeSelf()) << "slot 1 is selected at first";
  EXPECT_TRUE(Item(0)->highlightObj->activeSelf());

  // Digit keys count slots from 1 and the code from 0, so Alpha3 selects slot 2.
  Key(KeyCode::Alpha3);
  EXPECT_EQ(keys->selectedSlot(), 2);
  EXPECT_TRUE(Slot(2)->selectionObj->activeSelf());
  EXPECT_FALSE(Slot(0)->selectionObj->activeSelf());
  Key(KeyCode::RightArrow);
  Key(KeyCode::RightArrow);
  // Two steps right from item 0 reach 2, and one step down adds a row of ten: 2 + 10 = 12.
  Key(KeyCode::DownArrow);
  EXPECT_EQ(keys->highlighted(), 12);
  EXPECT_TRUE(Item(12)->highlightObj->activeSelf());
  Key(KeyCode::Return);
  EXPECT_EQ(Slot(2)->currentSelectBeatItemUI.get(), Item(12));

  // Back up the same way: 12 - 10 = 2, then one left gives 1. Placing a character has not moved
  // the highlight, or this would end elsewhere.
  Key(KeyCode::UpArrow);
  Key(KeyCode::LeftArrow);
  EXPECT_EQ(keys->highlighted(), 1);
  Key(KeyCode::Alpha5);
  Key(KeyCode::Return);
  EXPECT_EQ(Slot(4)->currentSelectBeatItemUI.get(), Item(1));

  Key(KeyCode::M);
  EXPECT_TRUE(Slot(4)->isMute);
  // M and S act on the selected slot, so slot 2 has to be selected again before it can be soloed;
  // slot 4 was selected for the mute.
  Key(KeyCode::Alpha3);
  Key(KeyCode::S);
  EXPECT_TRUE(Slot(2)->isPlayAlone);
  EXPECT_TRUE(Slot(4)->isMute);
  Key(KeyCode::Delete);
  EXPECT_FALSE(Slot(2)->HaveBeat());
  EXPECT_FALSE(Slot(4)->isMute) << "the solo ended with its slot";
  Key(KeyCode::Return);
  EXPECT_FALSE(Slot(2)->HaveBeat()) << "character 12 went back to the picker; 1 is on slot 5, so nothing moves";
}

}  // namespace
}  // namespace BeatTest
