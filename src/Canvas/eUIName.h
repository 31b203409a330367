#pragma once
// eUIName, eUIType — what the UI stack calls its screens and the layers it draws them in.
//
//   eUIName   every screen the stack can push (None 0 … RatePopup 11). The member names are the keys of the
//             "CanvasPrefTable" resource, so renaming one changes the data format.
//   eUIType   the layers, bottom to top: Menu 0, Popup 1, AlwaysOnTop 2 (also the names of the layer objects)
//   EnumName(name) / EnumFromName<eUIName>(text)   see Platform/Engine/Json.h
#include "Platform/Engine/Json.h"

namespace Korvel::UIManager {

#define KORVEL_UI_NAME_VALUES(X) \
  X(None, 0)                     \
  X(GameBeatMenu, 1)             \
  X(GuessEmojiGameMenu, 2)       \
  X(GuessEmojiLosePopup, 3)      \
  X(GuessEmojiCorrectPopup, 4)   \
  X(GuessVoiceGameMenu, 5)       \
  X(GuessVoiceCorrectPopup, 6)   \
  X(GuessVoiceLosePopup, 7)      \
  X(HomeMenu, 8)                 \
  X(SettingPopup, 9)             \
  X(SplashMenu, 10)              \
  X(RatePopup, 11)
THRUMBO_ENUM(eUIName, int, KORVEL_UI_NAME_VALUES)

#define KORVEL_UI_TYPE_VALUES(X) \
  X(Menu, 0)                     \
  X(Popup, 1)                    \
  X(AlwaysOnTop, 2)
THRUMBO_ENUM(eUIType, int, KORVEL_UI_TYPE_VALUES)

}  // namespace Korvel::UIManager
