#pragma once
// StageMix — what stands on the beat stage: the theme and, per slot, the character (or none) and whether it
// is muted or plays solo. The one picture of a mix that the share codes, the stage memory and the
// recordings' names are made from.
//
//   Capture(menu)          the stage as it is now (theme from GameData::stateSelect)
//   Apply(menu, mix, why)  rebuilds the stage: clears it, places every character, sets mutes and solo, then
//                          restarts every loop together from a fresh bar. False with why (nothing changed) when
//                          the mix is of another theme, a character of it is not in the picker, or one still
//                          waits for its rewarded ad (a code must not unlock what the player has not)
//   Names(mix)             the characters' display names, slot order ("Drummer", …)
//   SetSlotState(slot, mute, solo)   see CharacterBeatUIController::SetMixState
#include <array>
#include <string>
#include <vector>

#include "GameData/StateGame.h"

namespace Thrumbo {

class GameBeatMenu;

inline constexpr int kMixSlots = 7;

struct SlotMix {
  int character = -1;  // -1: empty
  bool mute = false;
  bool solo = false;
  bool operator==(const SlotMix&) const = default;
};

struct StageMix {
  StateGame theme = StateGame::Nomal;
  std::array<SlotMix, kMixSlots> slots{};
  bool Empty() const;
  bool operator==(const StageMix&) const = default;
};

StageMix Capture(const GameBeatMenu& menu);
bool Apply(GameBeatMenu& menu, const StageMix& mix, std::string* why = nullptr);
std::vector<std::string> Names(const GameBeatMenu& menu, const StageMix& mix);

}  // namespace Thrumbo
