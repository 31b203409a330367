/*
 * Defines the ids that key the bus's listener table. Names and numbers stand together in one list
 * macro, which is handed to the enum macro once, so a name and its value cannot drift apart.
 */
#pragma once
// EventID — the messages of the event bus. Member names are what the bus's log lines print;
// ids nobody posts stay listed with their values.
#include "Platform/Engine/Json.h"

namespace Korvel {

// The values run from 0 to 34 without gaps or repeats. Each line but the last needs its trailing
// backslash, and a line comment inside the list would swallow every entry after it, since lines
// are joined before comments are removed.
#define KORVEL_EVENT_ID_VALUES(X) \
  X(UpdateData, 0)                \
  X(SetMusic, 1)                  \
  X(SetSound, 2)                  \
  X(SetVibrate, 3)                \
  X(BuyRemoveAds, 4)              \
  X(BannerShowing, 5)             \
  X(UpdateSkin, 6)                \
  X(StartGame, 7)                 \
  X(PauseGame, 8)                 \
  X(ContinueGame, 9)              \
  X(Victory, 10)                  \
  X(Lose, 11)                     \
  X(PlayerDead, 12)               \
  X(PlayerRevive, 13)             \
  X(PlayerPause, 14)              \
  X(PlayerContinue, 15)           \
  X(StartTimeCountdown, 16)       \
  X(EndTimeCountdown, 17)         \
  X(CheckLanguage, 18)            \
  X(ChangeCamera, 19)             \
  X(Slomotion, 20)                \
  X(ResetTime, 21)                \
  X(UpdateCanvas, 22)             \
  X(OnLandcrapeChange, 23)        \
  X(OnPortraitChange, 24)         \
  X(ShowToast, 25)                \
  X(Mute, 26)                     \
  X(Unmute, 27)                   \
  X(ShowSpendItemUI, 28)          \
  X(StartBeatFrame, 29)           \
  X(ReplayAllBeatFrame, 30)       \
  X(RemoveAllBeat, 31)            \
  X(HeadphonePlayAlone, 32)       \
  X(DisableNativeAdPubScale, 33)  \
  X(CheckPlayOnly, 34)
THRUMBO_ENUM(EventID, int, KORVEL_EVENT_ID_VALUES)

}  // namespace Korvel
