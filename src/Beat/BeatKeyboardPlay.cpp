/*
 * Lets the keyboard work the beat menu through the same slot and item calls the menu's controls
 * offer. Two indices hold the state: the selected slot, set by the digit keys, and the highlighted
 * item, moved by the arrows. Update reads the keys each frame, and Return brings both together in
 * PlaceHighlighted.
 */
#include "Beat/BeatKeyboardPlay.h"

#include <algorithm>

#include "Beat/GameBeatMenu.h"
#include "Foundation/EventDispatcher.h"
#include "Platform/UI/Input.h"

namespace Thrumbo {

using Engine::KeyCode;
namespace Input = Engine::Input;

void BeatKeyboardPlay::Start() {
  if (!menu) menu = GetComponent<GameBeatMenu>();
  // Applies the stored indices once, so the menu shows the selection before a key is pressed.
  SelectSlot(selectedSlot_);
  Highlight(highlighted_);
}

CharacterBeatUIController* BeatKeyboardPlay::Slot() const {
  if (!menu) return nullptr;
  Engine::Ref<CharacterBeatUIController> slot;
  return menu->listCharacterBeatUIControl.TryGetValue(selectedSlot_, slot) ? slot.get() : nullptr;
}

int BeatKeyboardPlay::ItemCount() const { return menu ? menu->listSelectBeatItemControl.Count() : 0; }

void BeatKeyboardPlay::SelectSlot(int slot) {
  // An index without a slot is ignored and the old selection stays: with six slots, digit 7 does
  // nothing.
  if (!menu || slot < 0 || slot >= menu->listCharacterBeatUIControl.Count()) return;
  selectedSlot_ = slot;
  for (const auto& [index, s] : menu->listCharacterBeatUIControl)
    if (s) s->SetSelected(index == selectedSlot_);
}

void BeatKeyboardPlay::Highlight(int index) {
  const int count = ItemCount();
  // An empty list must return here, because the clamp below would get an upper bound of -1, under
  // its lower one.
  if (count <= 0) return;
  highlighted_ = std::clamp(index, 0, count - 1);
  for (const auto& [i, item] : menu->listSelectBeatItemControl)
    if (item) item->SetHighlighted(i == highlighted_);
}

void BeatKeyboardPlay::PlaceHighlighted() {
  CharacterBeatUIController* slot = Slot();
  Engine::Ref<SelectBeatItemUIController> item;
  if (!slot || !menu || !menu->listSelectBeatItemControl.TryGetValue(highlighted_, item) || !item) return;
  if (slot->HaveBeat() || !item->CanDrag()) return;
  if (!item->ItemUnlocked && item->ItemRewardAd) {
    // The unlock may finish later, so the callback holds refs and checks both before placing. It
    // keeps the slot and item chosen at the key press, even if the selection has moved since.
    Engine::Ref<CharacterBeatUIController> target(slot);
    Engine::Ref<SelectBeatItemUIController> placed(item);
    item->UnlockWithAd([target, placed] {
      if (target && placed) target->CheckSelectBeat(placed.get());
    });
    return;
  }
  slot->CheckSelectBeat(item.get());
}

void BeatKeyboardPlay::Update() {
  static constexpr KeyCode kDigits[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4,
                                        KeyCode::Alpha5, KeyCode::Alpha6, KeyCode::Alpha7};
  for (int i = 0; i < static_cast<int>(std::size(kDigits)); ++i)
    if (Input::GetKeyDown(kDigits[i])) SelectSlot(i);

  // The slot is looked up after the digit keys, so a digit and M in the same frame act on the
  // newly selected slot.
  if (CharacterBeatUIController* slot = Slot(); slot && slot->HaveBeat()) {
    if (Input::GetKeyDown(KeyCode::M)) {
      // As the slot's own sound button: the toggle, then the solo check of the others.
      slot->SoundBtnClick();
      Korvel::EventDispatcher::PostEvent(Korvel::EventID::CheckPlayOnly, slot, {slot});
    }
    if (Input::GetKeyDown(KeyCode::S)) slot->HeadphoneBtnClick();
    if (Input::GetKeyDown(KeyCode::Delete)) slot->XBtnClick();
  }

  if (Input::GetKeyDown(KeyCode::LeftArrow)) Highlight(highlighted_ - 1);
  if (Input::GetKeyDown(KeyCode::RightArrow)) Highlight(highlighted_ + 1);
  // Up and Down check the range themselves, since Highlight would clamp to the first or last item
  // and change column. With 4 columns, Up from item 2 stays put instead of jumping to 0.
  if (Input::GetKeyDown(KeyCode::UpArrow) && highlighted_ - columns >= 0) Highlight(highlighted_ - columns);
  if (Input::GetKeyDown(KeyCode::DownArrow) && highlighted_ + columns < ItemCount()) Highlight(highlighted_ + columns);
  if (Input::GetKeyDown(KeyCode::Return)) PlaceHighlighted();
}

}  // namespace Thrumbo
