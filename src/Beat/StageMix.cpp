/*
 * Turns the live stage into a plain StageMix and back. Position i in `slots` is key i in the
 * menu's list of stage slots, and `character` is a key in its list of picker items; both
 * directions depend on that. Apply works in two passes, first looking up and checking everything,
 * then changing the stage.
 */
#include "Beat/StageMix.h"

#include "Beat/CharacterBeatUIController.h"
#include "Beat/GameBeatMenu.h"
#include "Beat/SelectBeatItemUIController.h"
#include "Beat/ThrumboBeatGameManager.h"
#include "GameData/CharacterResourceInfo.h"
#include "GameData/GameData.h"
#include "Platform/Engine/Log.h"

namespace Thrumbo {

bool StageMix::Empty() const {
  for (const SlotMix& s : slots)
    if (s.character >= 0) return false;
  return true;
}

StageMix Capture(const GameBeatMenu& menu) {
  StageMix mix;
  mix.theme = GameData::stateSelect;
  for (int i = 0; i < kMixSlots; ++i) {
    Engine::Ref<CharacterBeatUIController> slot;
    // A slot skipped here keeps the default character of -1, so a missing slot and an empty one
    // look the same in the mix.
    if (!menu.listCharacterBeatUIControl.TryGetValue(i, slot) || !slot || !slot->HaveBeat()) continue;
    mix.slots[i] = {slot->currentSelectBeatItemUI->Index, slot->isMute, slot->isPlayAlone};
  }
  return mix;
}

bool Apply(GameBeatMenu& menu, const StageMix& mix, std::string* why) {
  auto refuse = [why](const char* text) {
    if (why) *why = text;
    return false;
  };
  if (mix.theme != GameData::stateSelect) return refuse("another theme");
  // Everything is looked up before the stage changes, so a mix that cannot be built leaves it alone.
  std::array<SelectBeatItemUIController*, kMixSlots> items{};
  std::array<CharacterBeatUIController*, kMixSlots> slots{};
  for (int i = 0; i < kMixSlots; ++i) {
    Engine::Ref<CharacterBeatUIController> slot;
    // Noted before the check for an empty entry, because slots the mix leaves empty have to be
    // cleared as well.
    if (menu.listCharacterBeatUIControl.TryGetValue(i, slot) && slot) slots[i] = slot.get();
    if (mix.slots[i].character < 0) continue;
    Engine::Ref<SelectBeatItemUIController> item;
    if (!slots[i] || !menu.listSelectBeatItemControl.TryGetValue(mix.slots[i].character, item) || !item ||
        !item->CharacterResourceInfo) {
      Engine::Log::Warning(Engine::Log::Format("Mix: character {0} is not on this stage", mix.slots[i].character));
      return refuse("a character is not on this stage");
    }
    if (!item->ItemUnlocked && item->ItemRewardAd) return refuse("a character is still locked");
    items[i] = item.get();
  }
  // All slots are emptied before the first character is placed, so nobody from the old stage stays
  // where the mix has no one.
  for (CharacterBeatUIController* slot : slots)
    if (slot) slot->CheckSelectBeat(nullptr);
  for (int i = 0; i < kMixSlots; ++i)
    if (items[i]) slots[i]->CheckSelectBeat(items[i]);
  ThrumboBeatGameManager* manager = ThrumboBeatGameManager::Instance();
  // Forgets the old stage's solo before the mix's own mute and solo states are set.
  if (manager) manager->CharacterBeatPlayOnly = nullptr;
  // A pass of its own, so the states are set with every character already in place.
  for (int i = 0; i < kMixSlots; ++i)
    if (items[i]) slots[i]->SetMixState(mix.slots[i].mute, mix.slots[i].solo);
  // Every loop from the same fresh bar: the newcomers need not wait for the bar of the first.
  if (manager && !mix.Empty()) manager->ReplayAllBeatFrame();
  return true;
}

std::vector<std::string> Names(const GameBeatMenu& menu, const StageMix& mix) {
  std::vector<std::string> names;
  for (const SlotMix& s : mix.slots) {
    if (s.character < 0) continue;
    Engine::Ref<SelectBeatItemUIController> item;
    // Characters without an item or a table entry are left out, so the list can be shorter than
    // the number of filled slots and its positions are not slot numbers.
    if (menu.listSelectBeatItemControl.TryGetValue(s.character, item) && item && item->CharacterResourceInfo)
      names.push_back(item->CharacterResourceInfo->Name);
  }
  return names;
}

}  // namespace Thrumbo
