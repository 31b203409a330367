#pragma once
// BeatKeyboardPlay — the stage played from the keyboard, beside the pointer: number keys 1–7 select a
// slot, M mutes it, S solos it, Delete removes its character; the arrow keys move the picker's highlight
// (left/right by one, up/down by a row) and Enter puts the highlighted character on the selected slot,
// by the same rules as a drop. The selected slot and the highlighted item show a frame.
//
//   menu                    the stage menu whose slots and picker it drives (the same object's when unset)
//   columns                 picker items per row, for up and down
//   SelectSlot(n) / Highlight(index) / PlaceHighlighted()   what the keys do, for tools and tests
//   selectedSlot() / highlighted()
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Thrumbo {

class GameBeatMenu;
class CharacterBeatUIController;

class BeatKeyboardPlay : public Engine::Component {
 public:
  Engine::Ref<GameBeatMenu> menu;
  int columns = 10;

  void Start() override;
  void Update() override;

  void SelectSlot(int slot);
  void Highlight(int index);
  void PlaceHighlighted();
  int selectedSlot() const { return selectedSlot_; }
  int highlighted() const { return highlighted_; }

 private:
  CharacterBeatUIController* Slot() const;
  int ItemCount() const;

  int selectedSlot_ = 0;
  int highlighted_ = 0;
};

}  // namespace Thrumbo
