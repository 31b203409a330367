#pragma once
// The beat stage "GamePlayBeat", built in code: the stage menu GameBeatMenu (pushed by the scene's UI stack
// from its template) with seven slots and a picker of every character, and the mode manager
// ThrumboBeatGameManager (play counting on: playOnStart). The mode is the home screen's choice
// (GameManager::gameModeSelect), the theme GameData::stateSelect.
//
//   RegisterGamePlayBeatScene()   registers the scene and the templates "Screens/GameBeatMenu" and
//                                 "Widgets/SelectBeatItem"
//   EnsureKeepAliveServices()     started directly (--scene GamePlayBeat), the stage first brings up the
//                                 splash scene's services under the keep-alive root, as if "SPL" had run
//
// The layout is pinned, so input scripts can play it. In window pixels of the default 1280x720 window (y down):
//   kSlotWindowX[i], kSlotWindowY  the centre of slot i (drop a character here; a tap removes it)
//   SlotButtonWindow(i, b)         the slot's mute (b = 0), solo (1) and remove (2) buttons
//   PickerItemWindow(index)        the centre of picker item `index` (ten a row, two rows)
//   kBackHomeWindow, kReplayWindow, kSettingsWindow, kTutorialWindow   the top bar's buttons
//   kRecordCanvas, kShareCanvas, kPasteCanvas   record (the lengths popup), share (copy the code), paste box
#include <array>

#include "Platform/Engine/Math.h"

namespace Thrumbo {

inline constexpr int kStageSlots = 7;
inline constexpr int kPickerColumns = 10;

// Canvas units (the scene canvas's 1920x1080 reference, y up).
inline constexpr float kSlotPitch = 264, kSlotCentreY = 638;
inline constexpr Engine::Vec2 kSlotSize{246, 495};
inline constexpr float kSlotButtonDy = -290, kSlotButtonDx = 75;
inline constexpr Engine::Vec2 kPickerCell{168, 126}, kPickerSpacing{18, 14};
inline constexpr float kPickerRow0Y = 220;
// The slots and the picker are one layout from the bottom up to kPlayContentHeight (just over the slots'
// tops), kept under kPlayContentTop (the top bar's lower edge). A banner (145) with its strip (56) above it
// takes kBannerRoom at the bottom; the layout then shrinks by (kPlayContentTop - kBannerRoom) /
// kPlayContentHeight, about 0.84, and sits on the strip: positions then come from a `dump`.
inline constexpr float kPlayContentHeight = 890, kPlayContentTop = 950, kBannerRoom = 145 + 56;

inline constexpr float kWindowScale = 1280.0f / 1920.0f;
constexpr Engine::Vec2 CanvasToWindow(Engine::Vec2 c) { return {c.x * kWindowScale, 720 - c.y * kWindowScale}; }
constexpr Engine::Vec2 SlotCanvas(int i) { return {960 + (i - 3) * kSlotPitch, kSlotCentreY}; }
constexpr Engine::Vec2 SlotWindow(int i) { return CanvasToWindow(SlotCanvas(i)); }
constexpr Engine::Vec2 SlotButtonWindow(int i, int button) {
  return CanvasToWindow({SlotCanvas(i).x + (button - 1) * kSlotButtonDx, kSlotCentreY + kSlotButtonDy});
}
constexpr Engine::Vec2 PickerItemCanvas(int index) {
  const int column = index % kPickerColumns, row = index / kPickerColumns;
  const float width = kPickerColumns * kPickerCell.x + (kPickerColumns - 1) * kPickerSpacing.x;
  return {960 - width / 2 + kPickerCell.x / 2 + column * (kPickerCell.x + kPickerSpacing.x),
          kPickerRow0Y - row * (kPickerCell.y + kPickerSpacing.y)};
}
constexpr Engine::Vec2 PickerItemWindow(int index) { return CanvasToWindow(PickerItemCanvas(index)); }

inline constexpr Engine::Vec2 kBackHomeCanvas{84, 1008}, kTutorialCanvas{210, 1008};
inline constexpr Engine::Vec2 kReplayCanvas{1704, 1008}, kSettingsCanvas{1836, 1008};
inline constexpr Engine::Vec2 kProgressCanvas{960, 1008}, kProgressSize{660, 44};
// Record and share right of the progress, the paste box left of it.
inline constexpr Engine::Vec2 kRecordCanvas{1420, 1008}, kShareCanvas{1548, 1008};
inline constexpr Engine::Vec2 kPasteCanvas{440, 1008}, kPasteSize{330, 84};

void RegisterGamePlayBeatScene();
void EnsureKeepAliveServices();

}  // namespace Thrumbo
