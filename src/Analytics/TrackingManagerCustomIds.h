/*
 * Holds the fixed words that the game's analytics events are built from, as nested enums in a
 * struct without data or behaviour. Each enum is declared in two steps: a list macro gives its
 * names and numbers, then THRUMBO_CLASS_ENUM turns that list into a type inside the struct.
 * TrackingManagerCustom inherits these types publicly and uses them as parameters of its tracking
 * calls, so a caller picks a value here and the facade puts it into an event. Nothing is stored
 * and no call order applies, but an edit to a name is an edit to the reported data.
 */
#pragma once
// TrackingManagerCustomIds — this game's analytics vocabulary: screens, buttons, ad formats and states.
//
// The game facade `TrackingManagerCustom` derives from this, so the values read as
// TrackingManagerCustom::ButtonName::BtnFiveStar; the vocabulary stands alone so senders and tests
// need not pull in the facade.
//
//   LocationStartType, LevelEndReason, TutorialType, TutorialState, IAPState, AdFormatTracking, AdState,
//   AdMediation, AdImpressionCostCenterType, ResourceState, TypeGetResource, TypeItem, Booster,
//   ButtonState, SkinType, SkinState, FeatureName, FeatureState, UserProperties,
//   ScreenName (14), ButtonName (32)
//
// Every value travels as its name, capitalised or not as declared; the number never leaves the process.
#include "Platform/Engine/Json.h"

// A struct's members are public by default, so the nested types can be reached through the derived
// facade without an object. Zero is the first value of every enum here, but it does not always
// mean absent: IAPState 0 is Complete, LocationStartType 0 is Home and AdImpressionCostCenterType
// 0 is OnlyImpression, while the other enums start with None or none. A zero-initialised IAPState
// therefore reads as Complete, so that one has to be set explicitly before it is used.
struct TrackingManagerCustomIds {
// A list macro takes another macro X and applies it to each name and number pair, so both are
// written once and cannot drift apart. The preprocessor ignores the struct's scope: these macros
// stay defined in every file that includes this header, and the TRACKING_CUSTOM_ prefix keeps them
// from clashing there. A list spread over several lines needs a backslash on every line but its
// last. Case counts too: AdMediation has none and AdState has None, which are different texts once
// reported.
#define TRACKING_CUSTOM_LOCATION_START_TYPE_VALUES(X) X(Home, 0)
  // Numbers are written out and run from 0 without gaps in each list. ScreenName goes from None at
  // 0 to PopupRate at 13, which makes 14 values; ButtonName goes from None at 0 to BtnFiveStar at
  // 31, which makes 32. A new entry belongs at the end with the next number, so 14 for a screen or
  // 32 for a button. Inserting one in the middle would shift the later entries and change the
  // meaning of a number kept anywhere else.
  THRUMBO_CLASS_ENUM(LocationStartType, int, TRACKING_CUSTOM_LOCATION_START_TYPE_VALUES)

#define TRACKING_CUSTOM_LEVEL_END_REASON_VALUES(X) \
  X(None, 0)                                       \
  X(Replay, 1)                                     \
  X(Lose, 2)                                       \
  X(BackHome, 3)                                   \
  X(Win, 4)
  THRUMBO_CLASS_ENUM(LevelEndReason, int, TRACKING_CUSTOM_LEVEL_END_REASON_VALUES)

#define TRACKING_CUSTOM_TUTORIAL_TYPE_VALUES(X) X(None, 0)
  THRUMBO_CLASS_ENUM(TutorialType, int, TRACKING_CUSTOM_TUTORIAL_TYPE_VALUES)

#define TRACKING_CUSTOM_TUTORIAL_STATE_VALUES(X) \
  X(None, 0)                                     \
  X(Done, 1)
  THRUMBO_CLASS_ENUM(TutorialState, int, TRACKING_CUSTOM_TUTORIAL_STATE_VALUES)

#define TRACKING_CUSTOM_IAPSTATE_VALUES(X) \
  X(Complete, 0)                           \
  X(Failed, 1)
  THRUMBO_CLASS_ENUM(IAPState, int, TRACKING_CUSTOM_IAPSTATE_VALUES)

// "ad_format" of ad events and the Adjust ad-revenue placement.
#define TRACKING_CUSTOM_AD_FORMAT_TRACKING_VALUES(X) \
  X(none, 0)                                         \
  X(banner, 1)                                       \
  X(interstitial, 2)                                 \
  X(rewarded, 3)                                     \
  X(app_open, 4)                                     \
  X(collapsible, 5)                                  \
  X(native, 6)                                       \
  X(audio, 7)                                        \
  X(mrec, 8)                                         \
  X(rewarded_inter, 9)
  THRUMBO_CLASS_ENUM(AdFormatTracking, int, TRACKING_CUSTOM_AD_FORMAT_TRACKING_VALUES)

// "ad_state" of ad events.
#define TRACKING_CUSTOM_AD_STATE_VALUES(X) \
  X(None, 0)                               \
  X(RequestLoad, 1)                        \
  X(Loaded, 2)                             \
  X(LoadFailed, 3)                         \
  X(Hide, 4)                               \
  X(RequestShow, 5)                        \
  X(ShowFailed, 6)                         \
  X(ShowSuccess, 7)                        \
  X(Completed, 8)                          \
  X(Click, 9)                              \
  X(Close, 10)                             \
  X(Collapsed, 11)
  THRUMBO_CLASS_ENUM(AdState, int, TRACKING_CUSTOM_AD_STATE_VALUES)

// "mediation" / "ad_platform" of ad events.
#define TRACKING_CUSTOM_AD_MEDIATION_VALUES(X) \
  X(none, 0)                                   \
  X(admob, 1)                                  \
  X(ironSource, 2)                             \
  X(max, 3)                                    \
  X(pubscale, 4)
  THRUMBO_CLASS_ENUM(AdMediation, int, TRACKING_CUSTOM_AD_MEDIATION_VALUES)

// Chooses which impression event goes out; never sent itself.
#define TRACKING_CUSTOM_AD_IMPRESSION_COST_CENTER_TYPE_VALUES(X) \
  X(OnlyImpression, 0)                                           \
  X(Admob, 1)                                                    \
  X(Mediation, 2)
  THRUMBO_CLASS_ENUM(AdImpressionCostCenterType, int, TRACKING_CUSTOM_AD_IMPRESSION_COST_CENTER_TYPE_VALUES)

#define TRACKING_CUSTOM_RESOURCE_STATE_VALUES(X) \
  X(None, 0)                                     \
  X(Earn, 1)                                     \
  X(Spend, 2)
  THRUMBO_CLASS_ENUM(ResourceState, int, TRACKING_CUSTOM_RESOURCE_STATE_VALUES)

#define TRACKING_CUSTOM_TYPE_GET_RESOURCE_VALUES(X) \
  X(None, 0)                                        \
  X(BuyIAP, 1)                                      \
  X(RewardEndLevel, 2)                              \
  X(Reward, 3)                                      \
  X(Spin, 4)                                        \
  X(BuySong, 5)                                     \
  X(UnlockSkin, 6)                                  \
  X(X2Reward, 7)                                    \
  X(Victory, 8)
  THRUMBO_CLASS_ENUM(TypeGetResource, int, TRACKING_CUSTOM_TYPE_GET_RESOURCE_VALUES)

#define TRACKING_CUSTOM_TYPE_ITEM_VALUES(X) \
  X(None, 0)                                \
  X(Reward, 1)                              \
  X(Continuity, 2)                          \
  X(Purchase, 3)
  THRUMBO_CLASS_ENUM(TypeItem, int, TRACKING_CUSTOM_TYPE_ITEM_VALUES)

#define TRACKING_CUSTOM_BOOSTER_VALUES(X) X(None, 0)
  THRUMBO_CLASS_ENUM(Booster, int, TRACKING_CUSTOM_BOOSTER_VALUES)

#define TRACKING_CUSTOM_BUTTON_STATE_VALUES(X) \
  X(None, 0)                                   \
  X(Click, 1)                                  \
  X(Show, 2)
  THRUMBO_CLASS_ENUM(ButtonState, int, TRACKING_CUSTOM_BUTTON_STATE_VALUES)

#define TRACKING_CUSTOM_SKIN_TYPE_VALUES(X) \
  X(None, 0)                                \
  X(Skin, 1)                                \
  X(Step, 2)                                \
  X(Tube, 3)
  THRUMBO_CLASS_ENUM(SkinType, int, TRACKING_CUSTOM_SKIN_TYPE_VALUES)

#define TRACKING_CUSTOM_SKIN_STATE_VALUES(X) \
  X(None, 0)                                 \
  X(Get, 1)                                  \
  X(Selected, 2)
  THRUMBO_CLASS_ENUM(SkinState, int, TRACKING_CUSTOM_SKIN_STATE_VALUES)

#define TRACKING_CUSTOM_FEATURE_NAME_VALUES(X) \
  X(None, 0)                                   \
  X(Loading, 1)
  THRUMBO_CLASS_ENUM(FeatureName, int, TRACKING_CUSTOM_FEATURE_NAME_VALUES)

#define TRACKING_CUSTOM_FEATURE_STATE_VALUES(X) X(None, 0)
  THRUMBO_CLASS_ENUM(FeatureState, int, TRACKING_CUSTOM_FEATURE_STATE_VALUES)

#define TRACKING_CUSTOM_USER_PROPERTIES_VALUES(X) \
  X(none, 0)                                      \
  X(current_level, 1)                             \
  X(current_play_mode, 2)                         \
  X(res_ticket, 3)                                \
  X(skin_ball, 4)                                 \
  X(skin_step, 5)
  THRUMBO_CLASS_ENUM(UserProperties, int, TRACKING_CUSTOM_USER_PROPERTIES_VALUES)

// Screens and popups; the name is also the stored current location. PopupLoseEmoji (7) and PopupLoseGuessEmoji (9) are
// distinct.
#define TRACKING_CUSTOM_SCREEN_NAME_VALUES(X) \
  X(None, 0)                                  \
  X(MenuHome, 1)                              \
  X(MenuBeatNormal, 2)                        \
  X(MenuBeatHorror, 3)                        \
  X(MenuGuessVoice, 4)                        \
  X(MenuGuessEmoji, 5)                        \
  X(PopupSetting, 6)                          \
  X(PopupLoseEmoji, 7)                        \
  X(PopupVictoryGuessEmoji, 8)                \
  X(PopupLoseGuessEmoji, 9)                   \
  X(PopupVictoryGuessVoice, 10)               \
  X(PopupLoseGuessVoice, 11)                  \
  X(PopupNoInternet, 12)                      \
  X(PopupRate, 13)
  THRUMBO_CLASS_ENUM(ScreenName, int, TRACKING_CUSTOM_SCREEN_NAME_VALUES)

// Buttons the game reports ("button" of "game_screen", "ad_button" of "ads").
#define TRACKING_CUSTOM_BUTTON_NAME_VALUES(X) \
  X(None, 0)                                  \
  X(BtnUnlockBeatAdNormal, 1)                 \
  X(BtnUnlockBeatAdHorror, 2)                 \
  X(BtnSkipQuestionGuessEmoji, 3)             \
  X(BtnSkipQuestionGuessVoice, 4)             \
  X(BtnHintGuessEmoji, 5)                     \
  X(BtnFiftyFiftyGuessEmoji, 6)               \
  X(BtnHintGuessVoice, 7)                     \
  X(BtnFiftyFiftyGuessVoice, 8)               \
  X(BtnBeatNormalModeSelect, 9)               \
  X(BtnGuessVoiceModeSelect, 10)              \
  X(BtnGuessEmojiModeSelect, 11)              \
  X(BtnBeatHorrorModeSelect, 12)              \
  X(BtnSettingHome, 13)                       \
  X(BtnClose, 14)                             \
  X(BtnMusicSetting, 15)                      \
  X(BtnSoundSetting, 16)                      \
  X(BtnVibrationSetting, 17)                  \
  X(BtnSelectBeatAd, 18)                      \
  X(BtnReplayBeat, 19)                        \
  X(BtnBackHome, 20)                          \
  X(BtnSettingBeatNormal, 21)                 \
  X(BtnSettingBeatHorror, 22)                 \
  X(BtnSettingGuessEmoji, 23)                 \
  X(BtnNextQuestionVictoryGuessEmoji, 24)     \
  X(BtnPlayAgainLoseGuessEmoji, 25)           \
  X(BtnSettingGuessVoice, 26)                 \
  X(BtnNextQuestionVictoryGuessVoice, 27)     \
  X(BtnPlayAgainLoseGuessVoice, 28)           \
  X(BtnRetryNoInternet, 29)                   \
  X(BtnOneToFourStar, 30)                     \
  X(BtnFiveStar, 31)
  THRUMBO_CLASS_ENUM(ButtonName, int, TRACKING_CUSTOM_BUTTON_NAME_VALUES)

 protected:
  // Protected, so the struct cannot be created on its own and serves purely as a base.
  // TrackingManagerCustom deletes its own default constructor, which leaves both as named scopes.
  // There are no data members or virtual functions here, so deriving from it adds no state.
  TrackingManagerCustomIds() = default;
};
