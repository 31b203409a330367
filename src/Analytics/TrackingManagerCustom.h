#pragma once
// TrackingManagerCustom — the game's analytics facade: screens, buttons, modes, unlocks, ad states and paid
// impressions, each composed from the game's identifiers and handed to the SDK hub, which sends it to every
// back-end. All static; frame thread only.
//
// Shared context most events add: "play_mode" (the caller's mode), "level" (the profile's CurrentLevel),
// "location" / "prelocation" (the hub's current and previous screen names, "none" while absent) and
// "time_event" (whole real seconds since the app started).
//
//   GetLocation() / GetPreLocation()        the location texts read back as ScreenName (None if not one)
//   SetLocation(screen)                     logs "Tracking: game_screen :" + name, then sets the location
//   LocationStart                           reported by "level_start"; Home
//   RunningGameMode                         the running mode manager's mode, for the screen events; the
//                                           game-mode manager sets it while it lives (unset: none)
//
//   TrackingGameScreen(button, state, open, close, int, text, float, mode)   "game_screen"
//   TrackingGameScreenAutoOpen(open, close, int, text, float)     a screen appeared (state Show); close None →
//                                           the current location; the location becomes `open` unless None
//   TrackingGameScreenButtonClick(button, open, close, int, text, float)   a press (state Click); close None →
//                                           the current location only when `open` is set
//   Callers with nothing to add pass 0, "None", 0.0.
//
//   TrackingLevelStart / TrackingLevelEnd / TrackingUnlockBeat / TrackingPlayMode /
//   TrackingAnswerFullQuestion / TrackingSkin / TrackingFeature / TrackingMoreGamePubScale / TrackingResource
//   TrackingAd                              "ads" (the time argument is not reported)
//   TrackingAdImpresstionCostCenter         "ad_impression", plus "ad_impression_admob" or
//                                           "_mediation" by kind; nothing for another kind
//   TrackingAdRevenueCostcenter             "ad_revenue_sdk"
//   TrackingAdRevenueMMP                    an Adjust ad-revenue record (source GetSourceNameAdjust(mediation),
//                                           placement the format's name)
//   TrackIAPMMP / SetUserProperties         purchase revenue to the attribution back-ends / a user property
//
// TrackingGameScreen (component) and ScreenAnalytics (component) report screens and buttons without code.
#include <functional>
#include <string>

#include "Analytics/AnalyticID.h"
#include "Analytics/Sdk/TrackingTypes.h"
#include "Analytics/TrackingManagerCustomIds.h"
#include "GameData/ItemResourceType.h"
#include "Platform/Engine/Component.h"

class TrackingManagerCustom : public TrackingManagerCustomIds {
 public:
  TrackingManagerCustom() = delete;

  using GameModeName = AnalyticID::GameModeName;

  static inline LocationStartType LocationStart = LocationStartType::Home;
  static inline std::function<GameModeName()> RunningGameMode;

  static ScreenName GetLocation();
  static ScreenName GetPreLocation();
  static void SetLocation(ScreenName screen);

  static void TrackingGameScreen(ButtonName button, ButtonState state, ScreenName screenOpen, ScreenName screenClose,
                                 int valueInt, const std::string& valueString, float valueFloat, GameModeName mode);
  static void TrackingGameScreenAutoOpen(ScreenName screenOpen, ScreenName screenClose, int valueInt,
                                         const std::string& valueString, float valueFloat);
  static void TrackingGameScreenButtonClick(ButtonName button, ScreenName screenOpen, ScreenName screenClose,
                                            int valueInt, const std::string& valueString, float valueFloat);

  static void TrackingLevelStart(GameModeName mode);
  static void TrackingLevelEnd(GameModeName mode, bool success, LevelEndReason reason);
  static void TrackingUnlockBeat(int id, GameModeName mode);
  static void TrackingPlayMode(GameModeName mode, int times);
  static void TrackingAnswerFullQuestion(GameModeName mode, int timesPlay);
  static void TrackingSkin(int skinId, SkinType type, SkinState state, GameModeName mode);
  static void TrackingFeature(FeatureName name, FeatureState state, int valueInt, const std::string& valueString);
  static void TrackingMoreGamePubScale(const std::string& adTag, const std::string& state, const std::string& target);
  static void TrackingResource(ResourceState state, ItemResourceType name, int amount, int balance,
                               TypeGetResource itemTypeGet, TypeItem typeItem, Booster booster);

  static void TrackingAd(AdFormatTracking format, AdState state, AdMediation mediation, double time,
                         const std::string& adNetwork, GameModeName mode, ButtonName button);
  static void TrackingAdImpresstionCostCenter(AdImpressionCostCenterType kind, AdMediation mediation,
                                              AdFormatTracking format, const std::string& adNetwork,
                                              const std::string& currency, double revenue);
  static void TrackingAdRevenueCostcenter(AdMediation mediation, AdFormatTracking format, double revenue,
                                          const std::string& adNetwork, const std::string& currency, GameModeName mode);
  static void TrackingAdRevenueMMP(AdMediation mediation, AdFormatTracking format, double revenue,
                                   const std::string& adNetwork, const std::string& currency,
                                   const std::string& adUnit);
  static std::string GetSourceNameAdjust(AdMediation mediation);

  static void TrackIAPMMP(const std::string& name, double revenue, const std::string& currencyCode,
                          const std::string& productId, const std::string& transactionId, const std::string& receipt);
  static void SetUserProperties(UserProperties key, const KorvelSDK::Runtime::Analytics::TrackingValue& value);

  // Tests: the location start and the running-mode source back to their start (the hub keeps the locations).
  static void ResetForTests();
};

// Attached to a screen, popup or button: reports it when shown and, with a button, when clicked.
class TrackingGameScreen : public Engine::Component {
 public:
  using ButtonName = TrackingManagerCustom::ButtonName;
  using ScreenName = TrackingManagerCustom::ScreenName;

  ButtonName buttonName = ButtonName::None;
  ScreenName screenOpen = ScreenName::None;
  ScreenName screenClose = ScreenName::None;  // None: captured from the location once, then kept
  bool isTrackingShowButton = false;
  bool isTrackingClickButton = true;

  void OnEnable() override;
  void Start() override;

 private:
  void CaptureScreenClose();
  void OnClick();
};

// The framework's counterpart: reports screens shown and hidden, or button presses, through the framework
// analytics manager's TrackButtonGameScreen with the profile's current level.
class ScreenAnalytics : public Engine::Component {
 public:
#define SCREEN_ANALYTICS_TRACKING_TYPE_VALUES(X) X(Screen, 0) X(Button, 1)
  THRUMBO_CLASS_ENUM(TrackingType, int, SCREEN_ANALYTICS_TRACKING_TYPE_VALUES)

  AnalyticID::ScreenID screenID = AnalyticID::ScreenID::none;
  AnalyticID::ButtonID buttonID = AnalyticID::ButtonID::none;
  TrackingType trackingType = TrackingType::Button;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Report(AnalyticID::ButtonID button);
};
