// Mute and solo across slots: who is heard, who is grey, who carries the solo, and the badges that say so
// without colour.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Animation/SpineUIAnimationController.h"
#include "BeatFixture.h"
#include "Foundation/EventDispatcher.h"

namespace BeatTest {
namespace {

using Korvel::Color32;

// Presses a slot's mute button as the player does (the toggle, then the solo check of the others).
void PressMute(CharacterBeatUIController* slot) { slot->soundBtn->onClick.Invoke(); }
// Goes through the button's own listeners, so whatever the click does to the other slots happens
// here as well.
void PressSolo(CharacterBeatUIController* slot) { slot->headphoneBtn->onClick.Invoke(); }

// One row of the table: how many characters stand on the stage, what is pressed, and what slots 0
// to 2 should show. "amm" with solo 0 reads as slot 0 heard and soloing, slots 1 and 2 muted.
struct SoloCase {
  const char* name;
  int placed;                                   // characters on slots 0 … placed−1
  // Takes the base fixture because SoloMuteTest is itself declared in terms of SoloCase and comes
  // later. The rows cast it back down, which holds as they are only run by SoloMuteTest.
  std::function<void(BeatStageTest&)> actions;  // what the player does then
  std::string muted;                            // per slot 0 … 2: 'm' muted, 'a' audible, '-' empty
  int solo;                                     // the solo slot, −1 none
};
// GoogleTest finds this by argument lookup and prints the row's name in its messages instead of
// the struct's raw bytes.
void PrintTo(const SoloCase& c, std::ostream* os) { *os << c.name; }

// The actions are lambdas outside the class, so they need public ways in: S and PlaceOn pass
// straight on to the fixture's Slot and Place.
class SoloMuteTest : public BeatStageTest, public ::testing::WithParamInterface<SoloCase> {
 public:
  CharacterBeatUIController* S(int i) { return Slot(i); }
  void PlaceOn(int slot, int item) { Place(slot, item); }
};

TEST_P(SoloMuteTest, WhoIsHeardAndWhoIsGrey) {
  const SoloCase& c = GetParam();
  OpenStage();
  // Character i goes on slot i, so with placed at 2 slot 2 stays empty and its letter is '-'.
  for (int i = 0; i < c.placed; ++i) Place(i, i);
  Frame();
  c.actions(*this);
  Run(0.5);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("slot " + std::to_string(i));
    CharacterBeatUIController* slot = Slot(i);
    // An empty slot ends its checks here, since the loop, skeletons and icons below are read for a
    // placed character.
    if (c.muted[i] == '-') {
      EXPECT_FALSE(slot->HaveBeat());
      continue;
    }
    ASSERT_TRUE(slot->HaveBeat());
    const bool muted = c.muted[i] == 'm';
    EXPECT_EQ(slot->isMute, muted);
    EXPECT_EQ(slot->audioObjectController->Mute(), muted) << "the loop itself";
    EXPECT_EQ(slot->soundIconImg->sprite, muted ? slot->soundOffSprite : slot->soundOnSprite);
    // Two skeletons share the slot: muted shows the grey one and makes the main one clear, audible
    // the other way round. Both are checked, or a slot showing both or neither could pass. Color32
    // compares in whole 8-bit steps instead of floats.
    const auto grey = Color32::FromColor(slot->spineUIAnimationControllerFake->spineSkeleton->color);
    const auto main = Color32::FromColor(slot->spineUIAnimationController->spineSkeleton->color);
    EXPECT_EQ(grey, muted ? CharacterBeatUIController::kOpaqueGrey : CharacterBeatUIController::kClearGrey);
    EXPECT_EQ(main, muted ? CharacterBeatUIController::kClearWhite : CharacterBeatUIController::kOpaqueWhite);
    EXPECT_EQ(slot->isPlayAlone, c.solo == i);
    EXPECT_EQ(slot->headphoneIconImg->sprite, c.solo == i ? slot->headphoneOffSprite : slot->headphoneOnSprite);
    // A hidden badge counts as no sprite, whatever image it last carried. Solo is asked before
    // mute in the check that follows, so a soloing slot must show the solo badge.
    const auto badge = slot->stateBadgeImg->gameObject()->activeSelf() ? slot->stateBadgeImg->sprite : nullptr;
    EXPECT_EQ(badge, c.solo == i ? slot->soloBadgeSprite : muted ? slot->mutedBadgeSprite : nullptr);
  }
  // The manager's pointer must agree with the slots' own flags: the soloing slot, or null once the
  // solo has ended.
  EXPECT_EQ(manager->CharacterBeatPlayOnly.get(), c.solo < 0 ? nullptr : Slot(c.solo));
}

// The last argument names each test after its row, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, SoloMuteTest,
    ::testing::Values(SoloCase{"mute_one", 2, [](BeatStageTest& t) { PressMute(static_cast<SoloMuteTest&>(t).S(1)); },
                               "am-", -1},
                      SoloCase{"mute_twice", 2,
                               [](BeatStageTest& t) {
                                 auto& s = static_cast<SoloMuteTest&>(t);
                                 PressMute(s.S(1));
                                 PressMute(s.S(1));
                               },
                               "aa-", -1},
                      SoloCase{"solo_the_first", 3,
                               [](BeatStageTest& t) { PressSolo(static_cast<SoloMuteTest&>(t).S(0)); }, "amm", 0},
                      SoloCase{"solo_again_all_audible", 3,
                               [](BeatStageTest& t) {
                                 auto& s = static_cast<SoloMuteTest&>(t);
                                 // The first press gives "amm"; the second, on the same slot, ends
                                 // the solo and unmutes the others, "aaa".
                                 PressSolo(s.S(0));
                                 PressSolo(s.S(0));
                               },
                               "aaa", -1},
                      SoloCase{"solo_moves_to_another", 3,
                               [](BeatStageTest& t) {
                                 auto& s = static_cast<SoloMuteTest&>(t);
                                 PressSolo(s.S(0));
                                 // There is one solo at a time: "amm" turns into "mma", with slot
                                 // 0 losing the solo and being muted like slot 1.
                                 PressSolo(s.S(2));
                               },
                               "mma", 2},
                      SoloCase{"solo_one_mute_another", 3,
                               [](BeatStageTest& t) {
                                 auto& s = static_cast<SoloMuteTest&>(t);
                                 // Leaves "amm". The mute press then yields "aam", unlike a second
                                 // solo press, which would bring back all three.
                                 PressSolo(s.S(0));
                                 PressMute(s.S(1));  // the solo ends; the second's mute flips; the third stays muted
                               },
                               "aam", -1},
                      SoloCase{"remove_the_soloing_slot", 3,
                               [](BeatStageTest& t) {
                                 auto& s = static_cast<SoloMuteTest&>(t);
                                 PressSolo(s.S(1));
                                 // Before this the slots stand at "mam". Removing the soloing
                                 // character must free the other two, or nothing would be heard.
                                 s.S(1)->XBtnClick();
                               },
                               "a-a", -1},
                      SoloCase{"place_while_another_solos", 1,
                               [](BeatStageTest& t) {
                                 auto& s = static_cast<SoloMuteTest&>(t);
                                 PressSolo(s.S(0));
                                 s.PlaceOn(2, 5);  // the newcomer starts muted
                               },
                               "a-m", 0},
                      SoloCase{"muted_slot_removed_and_refilled_is_audible", 2,
                               [](BeatStageTest& t) {
                                 auto& s = static_cast<SoloMuteTest&>(t);
                                 PressMute(s.S(1));
                                 // The mute belongs to the character's stay and not to the slot:
                                 // clearing it drops the mute, so item 7 starts audible.
                                 s.S(1)->XBtnClick();
                                 s.PlaceOn(1, 7);
                               },
                               "aa-", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeatStageTest, AMutedLoopLeavesTheMixAtOnceAndComesBackOnItsGrid) {
  OpenStage();
  Place(0, 0);
  Place(1, 1);
  Run(1);
  PressMute(Slot(1));
  // Read with no frame run since the press, so the source must be muted within the click itself.
  EXPECT_TRUE(Slot(1)->audioObjectController->AudioSource()->mute());
  const int64_t before = LastPlay(Slot(1));
  // Long enough for the loops to restart at least once. Equal starts alone could also mean that
  // neither loop had moved on, which is why the last check wants a later start than before.
  Run(9);
  EXPECT_EQ(LastPlay(Slot(1)), LastPlay(Slot(0))) << "a muted slot still restarts with the bar";
  EXPECT_GT(LastPlay(Slot(1)), before);
}

}  // namespace
}  // namespace BeatTest
