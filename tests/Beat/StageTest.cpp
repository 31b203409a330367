// A slot's looks and sound in every theme, the picker the menu builds, the unlock by rewarded ad, and the
// slot's animation through a character's coming and going.
#include <gtest/gtest.h>

#include "Animation/SpineUIAnimationController.h"
#include "Audio/AudioManager.h"
#include "BeatFixture.h"
#include "Canvas/CanvasManager.h"
#include "Foundation/Random.h"
#include "GameData/CharacterResourceData.h"
#include "GameData/GameConfig.h"
#include "Platform/Engine/Log.h"
#include "Platform/Skeleton/Skin.h"
#include "Platform/Skeleton/UISkeleton.h"

namespace BeatTest {
namespace {

using Korvel::Audio::AudioManager;

// Dereferences the controller's player without a check, so the controller must already have its
// skeleton player. The two readers below go through here.
const Skeletal::SkeletonPlayer& Player(Korvel::SpineAnimation::SpineUIAnimationController* c) {
  return *c->spineSkeleton.get();
}
// Gives the name of the skin worn now, or an empty string while there is no skeleton or no skin
// set, so a missing skin fails a comparison instead of crashing.
std::string SkinOf(Korvel::SpineAnimation::SpineUIAnimationController* c) {
  const auto* skeleton = Player(c).skeleton();
  return skeleton && skeleton->skin() ? skeleton->skin()->name() : "";
}
// Reads the entry now playing on track 0; with no state or nothing playing the result is an empty
// string, which matches no expected animation name.
std::string AnimationOf(Korvel::SpineAnimation::SpineUIAnimationController* c) {
  const auto* state = Player(c).state();
  const auto* entry = state ? state->GetCurrent(0) : nullptr;
  return entry ? entry->animation().name : "";
}

// One theme and the looks expected of it. Loop, icon, skin, dance, the two colours and the mode
// are separate fields, so a failure names the one that went wrong.
struct ThemeCase {
  StateGame theme;
  bool horrorLoop;
  const char* skin;
  const char* dance;
  Engine::Color endurance, bottom;
  bool horrorIcon;
  GameModeName mode;
};
// googletest finds this by its name and prints the theme in failure messages instead of the raw
// bytes of the struct.
void PrintTo(const ThemeCase& c, std::ostream* os) { *os << Engine::EnumName(c.theme); }

class ThemeTest : public BeatStageTest, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(ThemeTest, TheStageAndAPlacedCharacterTakeTheThemesLooks) {
  const ThemeCase& c = GetParam();
  OpenStage(c.theme);
  EXPECT_EQ(manager->gameMode, c.mode);
  EXPECT_EQ(menu->img_Endurance->color, c.endurance);
  EXPECT_EQ(menu->img_Bot->color, c.bottom);
  // The loop's comparison would also pass if no background belonged to the theme, or if two did.
  // Counting the active ones and asking for exactly one rules out both.
  int shown = 0;
  for (const auto& background : menu->typebackGround) {
    EXPECT_EQ(background->gameObject()->activeSelf(), background->state == c.theme);
    shown += background->gameObject()->activeSelf();
  }
  EXPECT_EQ(shown, 1);
  // The mode, not the theme, picks the object set: Christmas shows the normal objects and
  // ChristmasHorror the horror ones.
  const bool normalMode = c.mode == GameModeName::beat_normal;
  EXPECT_EQ(menu->normalObj[0]->activeSelf(), normalMode);
  EXPECT_EQ(menu->horrorObj[0]->activeSelf(), !normalMode);

  auto table = GameConfig::Instance()->CharacterResourceData.Get();
  const CharacterResourceInfo* bongo = table->GetCharacterResourceInfo(0);
  EXPECT_EQ(Item(0)->iconImg->sprite, (c.horrorIcon ? bongo->IconSelectBeatHorror : bongo->IconSelectBeat).Get());

  // Slot 3 takes character 0, two different numbers, so code that mixed up slot and character
  // index would not pass by luck.
  Place(3, 0);
  Run(0.2);
  CharacterBeatUIController* slot = Slot(3);
  const auto loop = c.horrorLoop ? bongo->audioBeatHorrorName : bongo->audioBeatName;
  EXPECT_EQ(slot->audioObjectController->AudioSource()->clip(), AudioManager::Instance()->GetAudioClip(loop, 0));
  EXPECT_TRUE(slot->audioObjectController->Loop());
  EXPECT_EQ(Player(slot->spineUIAnimationController.get()).skeletonData, bongo->DataAssetFollowBeat.Get());
  EXPECT_EQ(SkinOf(slot->spineUIAnimationController.get()), c.skin);
  EXPECT_EQ(SkinOf(slot->spineUIAnimationControllerFake.get()), c.skin) << "the grey copy wears the same";
  EXPECT_EQ(AnimationOf(slot->spineUIAnimationController.get()), c.dance);
  EXPECT_EQ(AnimationOf(slot->spineUIAnimationControllerFake.get()), c.dance) << "and dances along";
  // 0.3529412 is 90/255, an even grey with full alpha: the picker icon is dimmed while its
  // character stands on a slot.
  EXPECT_EQ(Item(0)->iconImg->color, (Engine::Color{0.3529412f, 0.3529412f, 0.3529412f, 1})) << "on stage";
}

// Christmas shares colours, dance and mode with the normal theme and differs only in its skin, S2;
// ChristmasHorror differs from Horror in the same way, S3 against S1.
INSTANTIATE_TEST_SUITE_P(
    Themes, ThemeTest,
    ::testing::Values(ThemeCase{StateGame::Nomal, false, "S0", "animation", GameBeatMenu::kEnduranceNormal,
                                GameBeatMenu::kBotNormal, false, GameModeName::beat_normal},
                      ThemeCase{StateGame::Christmas, false, "S2", "animation", GameBeatMenu::kEnduranceNormal,
                                GameBeatMenu::kBotNormal, false, GameModeName::beat_normal},
                      ThemeCase{StateGame::ChristmasHorror, true, "S3", "animation2", GameBeatMenu::kEnduranceHorror,
                                GameBeatMenu::kBotHorror, true, GameModeName::beat_horror},
                      ThemeCase{StateGame::Horror, true, "S1", "animation2", GameBeatMenu::kEnduranceHorror,
                                GameBeatMenu::kBotHorror, true, GameModeName::beat_horror}),
    [](const auto& info) { return Engine::EnumName(info.param.theme); });

// The stage's settings button opens the settings popup, as home's does.
TEST_F(BeatStageTest, TheSettingsButtonOpensTheSettingsPopup) {
  OpenStage();
  menu->SettingBtnClick();
  // The popup is given up to 30 frames to come up before the canvas is asked about it.
  for (int i = 0; i < 30; ++i) Frame();
  auto* canvas = Korvel::UIManager::CanvasManager::Instance();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->IsShowing(Korvel::UIManager::eUIName::SettingPopup));
}

TEST_F(BeatStageTest, ThePickerHoldsEveryCharacterInIndexOrderWithItsMarks) {
  OpenStage();
  // The remote lists can change which characters are locked, so the marks are read only once they
  // have arrived.
  ASSERT_TRUE(FramesUntilRemoteData());
  auto table = GameConfig::Instance()->CharacterResourceData.Get();
  ASSERT_EQ(menu->listSelectBeatItemControl.Count(), table->ListCharacterResourceInfo.Count());
  // With the counts already equal, meeting k = 0, 1, 2 and so on in iteration order proves there
  // is no gap, no duplicate and no character out of place.
  int k = 0;
  for (const auto& [index, item] : menu->listSelectBeatItemControl) {
    EXPECT_EQ(index, k) << "index order";
    EXPECT_EQ(item->Index, k);
    EXPECT_EQ(item->CharacterResourceInfo, table->GetCharacterResourceInfo(k));
    EXPECT_EQ(item->iconAdObj->activeSelf(), item->ItemRewardAd) << k;
    EXPECT_EQ(item->lockObj->activeSelf(), !item->ItemUnlocked) << k;
    ++k;
  }
  // The shipped lists: character 4 wants an ad in the normal mode.
  EXPECT_TRUE(Item(4)->ItemRewardAd);
  EXPECT_FALSE(Item(4)->ItemUnlocked);
}

TEST_F(BeatStageTest, AnAdLockedCharacterIsUnlockedForGoodOnlyByAnEarnedReward) {
  OpenStage();
  SelectBeatItemUIController* item = Item(4);
  ASSERT_TRUE(item->ItemRewardAd);

  // Keeping the close callback instead of calling it lets the test look at the stage while the ad
  // is still open, then end the ad either way.
  std::function<void(bool)> pending;
  TrackingManagerCustomIds::ButtonName asked = TrackingManagerCustomIds::ButtonName::None;
  // The hook is static and captures these locals by reference, so it may be called only while this
  // test body runs.
  SelectBeatItemUIController::RewardedAd = [&](std::function<void(bool)> onClosed,
                                               TrackingManagerCustomIds::ButtonName button) {
    pending = std::move(onClosed);
    asked = button;
  };
  item->UnlockWithAd([this] { Place(0, 4); });
  EXPECT_EQ(asked, TrackingManagerCustomIds::ButtonName::BtnUnlockBeatAdNormal);
  EXPECT_TRUE(manager->IsWatingShowAd) << "while the ad shows";
  // Closed without a reward: the waiting flag is released, but the lock stays and the placement
  // callback does not run.
  pending(false);
  EXPECT_FALSE(manager->IsWatingShowAd);
  EXPECT_FALSE(item->ItemUnlocked);
  EXPECT_FALSE(Slot(0)->HaveBeat());

  // The refused attempt leaves the item able to ask again, and this request replaces the callback
  // held from the first.
  item->UnlockWithAd([this] { Place(0, 4); });
  pending(true);
  EXPECT_TRUE(item->ItemUnlocked);
  EXPECT_FALSE(item->ItemRewardAd);
  EXPECT_FALSE(item->lockObj->activeSelf());
  EXPECT_FALSE(item->iconAdObj->activeSelf());
  EXPECT_TRUE(Slot(0)->HaveBeat()) << "placed once earned";
  EXPECT_TRUE(GameData::Instance()->CheckCharacterBeatUnlock(4, GameModeName::beat_normal));
  EXPECT_NE(Stored("ListCharacterBeatUnlockedID").find('4'), std::string::npos) << "stored at once";
}

TEST_F(BeatStageTest, AnItemWithoutATableEntryHasNoIconAndNoSlotTakesIt) {
  OpenStage();
  // The capture has to exist before the drop, because the warning is logged during
  // CheckSelectBeat.
  Engine::LogCapture log;
  auto* object = Engine::Resources::Instantiate("Widgets/SelectBeatItem", menu->posSpawnSelectBeatItem.get());
  auto* stray = object->GetComponent<SelectBeatItemUIController>();
  stray->Init(42, nullptr);
  EXPECT_EQ(stray->iconImg->sprite, nullptr);
  Slot(0)->CheckSelectBeat(stray);
  EXPECT_FALSE(Slot(0)->HaveBeat());
  // The refusal leaves nothing half done: the item is not marked selected and the stage count
  // stays at 0.
  EXPECT_FALSE(stray->IsSelected);
  EXPECT_EQ(manager->currentCharacterBeatCount, 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "CharacterBeat: character 42 has no table entry; not placed"));
}

TEST_F(BeatStageTest, AnOccupiedSlotIgnoresADropAndACharacterStandsOnOneSlotOnly) {
  OpenStage();
  Place(0, 0);
  Place(0, 1);
  EXPECT_EQ(Slot(0)->currentSelectBeatItemUI.get(), Item(0));
  EXPECT_FALSE(Item(1)->IsSelected);
  // The opposite case to the drop above: the slot is free but the character is taken, and the
  // count stays at 1.
  Place(1, 0);
  EXPECT_FALSE(Slot(1)->HaveBeat()) << "character 0 already stands on slot 0";
  EXPECT_EQ(manager->currentCharacterBeatCount, 1);
  // Clearing an empty slot must not lower the count, which would otherwise go from 1 to 0 with
  // character 0 still on stage.
  Slot(2)->XBtnClick();  // empty: nothing
  EXPECT_EQ(manager->currentCharacterBeatCount, 1);
}

TEST_F(BeatStageTest, AnEmptiedSlotIdlesWithTheEmptyFigureAfterItsMove) {
  // Looked up at each use, because the engine is reset between rounds and a pointer taken before
  // the loop would have to outlive that.
  auto empty = [] { return GameConfig::Instance()->CharacterResourceData.Get()->DefaultDataAsset.Get(); };
  // The wait before the idle is random, so three fixed seeds try different waits and a failing one
  // can be repeated.
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    OpenStage();
    // Seeded after the stage has opened, so random numbers drawn while opening do not shift the
    // ones used by the slots.
    Korvel::Random::InitState(seed);
    for (int i = 0; i < Thrumbo::kStageSlots; ++i) Place(i, i);
    Run(1);
    menu->ReplayBeatBtnClick();
    // The longest case is 0.43 + 1 = 1.43 s, which leaves 0.17 s to spare.
    Run(1.6);  // the drop and the climb back take 0.43 s, the idle waits up to 1 s after
    for (int i = 0; i < Thrumbo::kStageSlots; ++i) {
      auto* main = Slot(i)->spineUIAnimationController.get();
      EXPECT_EQ(Player(main).skeletonData, empty()) << "slot " << i;
      EXPECT_EQ(SkinOf(main), "default") << "slot " << i;
      EXPECT_EQ(AnimationOf(main), "idle") << "slot " << i;
      EXPECT_NEAR(Slot(i)->characterSpineRect->anchoredPosition().y, CharacterBeatUIController::kRestY, 0.5f);
    }
    // Each round opens its own stage, so the old one has to go before the next OpenStage.
    Engine::Runtime::Reset();
  }
}

TEST_F(BeatStageTest, ACharacterPlacedWhileTheSlotsRemovalMoveRunsKeepsTheSlot) {
  OpenStage();
  auto table = GameConfig::Instance()->CharacterResourceData.Get();
  Place(0, 0);
  Run(0.5);
  Slot(0)->XBtnClick();
  Run(0.1);  // half way down
  // At 0.1 s the 0.43 s removal move is still running, so the new character arrives while the slot
  // is on its way to the empty figure.
  Place(0, 6);
  // About 0.33 s of the move and up to 1 s of idle wait could remain, 1.33 s together. After 1.5 s
  // a leftover step of the removal would have swapped in the empty figure and its idle.
  Run(1.5);
  auto* main = Slot(0)->spineUIAnimationController.get();
  EXPECT_EQ(Player(main).skeletonData, table->GetCharacterResourceInfo(6)->DataAssetFollowBeat.Get());
  EXPECT_EQ(SkinOf(main), "S0");
  EXPECT_EQ(AnimationOf(main), "animation");
  // The slot must also be back at its rest height, not left where the interrupted move had taken
  // it.
  EXPECT_NEAR(Slot(0)->characterSpineRect->anchoredPosition().y, CharacterBeatUIController::kRestY, 0.5f);
}

}  // namespace
}  // namespace BeatTest
