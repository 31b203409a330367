#pragma once
// Korvel::Analytics::TrackingManager — the framework's analytics manager, a scene singleton kept with the
// splash scene's services. It reports the framework vocabulary (AnalyticID) to a main list of back-ends
// (Firebase Analytics) and a "limited" list (Adjust marker events); level and purchase events also go to
// Adjust as token events (not sent while the tokens are empty), the cost-center events straight to Firebase.
//
// Start-up: Awake starts the app-instance-id wait; Start takes the Adjust app token from the app settings
// (AdjustAppTokenSource; "Korvel Settings is NULL" without them) and runs InitTracking.
//
// Dispatch (back-ends in list order; an exception reaches the caller):
//   TrackEvent(name, params)        main list, the name as given
//   TrackEvent(name)                main list, spaces removed
//   TrackLimitedEvent(name [, params]), TrackAjustEvent(name)   limited list, spaces removed
//   TrackSingularEvent(name)        nothing
// Levels: TrackLevelFirstPlay / FirstVictory / FirstLose / FirstSkip / FirstReplay send the limited
//   event ("lv_start", "lv_start_beat_normal"), the cost-center event, then the main event ("Lv_Start_3",
//   "Lv_Start_beat_normal_3"); TrackLevelStartCostCenter, TrackLevelEndCostCenter, the Adjust level events.
// Play: TrackGamePlay(event, level, mode, additions) — "game_end" or "game_end_beat_horror" with "level"
//   (text) then the additions (a repeated key throws).
// Screens: TrackButtonGameScreen(screen, button, level) remembers the screen; focus changes send "app_back"
//   / "app_ignore" with "screen" (the full-screen ad on show, else the last screen).
// Economy, skins, skills, spin, daily reward, resources, ads, purchases, user behaviour: one operation each.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Analytics/AnalyticID.h"
#include "Analytics/IAnalytic.h"
#include "Foundation/SingletonBehaviour.h"
#include "GameData/ItemResourceType.h"
#include "GameData/TypeGet.h"
#include "Platform/Engine/Routine.h"

namespace Korvel::Analytics {

class TrackingManager : public SingletonBehaviour<TrackingManager> {
 public:
  using GameModeName = AnalyticID::GameModeName;
  using LevelFailedReason = AnalyticID::LevelFailedReason;
  using LocationTracking = AnalyticID::LocationTracking;

  // Where Start finds the app settings' Adjust token. The ad facade, which owns the settings asset, sets it
  // when it wakes (its GetKorvelSettings); unset, or nullopt, means there is no settings record.
  static inline std::function<std::optional<std::string>()> AdjustAppTokenSource;

  std::string currentScreen = "spl";
  std::string adjustAppToken;
  std::vector<std::unique_ptr<IAnalytic>> Analytics;
  std::vector<std::unique_ptr<IAnalytic>> LimitedAnalytics;
  bool IsInited = false;
  AnalyticID::AdsType adsType = AnalyticID::AdsType::none;
  static inline std::string attributionId;
  static inline std::string firebaseAppInstanceId;

  void InitTracking();

  void TrackEvent(const std::string& name, const Parameters& parameters);
  void TrackEvent(const std::string& name);
  void TrackLimitedEvent(const std::string& name);
  void TrackLimitedEvent(const std::string& name, const Parameters& parameters);
  void TrackAjustEvent(const std::string& name);
  void TrackSingularEvent(const std::string&) {}

  void TrackLevelFirstPlay(int level, GameModeName mode);
  void TrackLevelFirstVictory(int level, GameModeName mode, LevelFailedReason reason);
  void TrackLevelFirstLose(int level, GameModeName mode, LevelFailedReason reason);
  void TrackLevelFirstSkip(int level, GameModeName mode, LevelFailedReason reason);
  void TrackLevelFirstReplay(int level, GameModeName mode, LevelFailedReason reason);
  void TrackLevelStartCostCenter(int level, GameModeName mode);
  void TrackLevelEndCostCenter(int level, GameModeName mode, bool isSuccess, LevelFailedReason reason);
  void TrackLevelStartAdjust(int level, GameModeName mode);
  void TrackLevelCompleteAdjust(int level, GameModeName mode);
  void TrackLevelLoseAdjust(int level, GameModeName mode);
  void LevelAdjustTracking(const std::string& token, int level, GameModeName mode);

  void TrackGamePlay(AnalyticID::GamePlayEvent event, int level, GameModeName mode, const Parameters& addingTracking);
  void TrackButtonGameScreen(AnalyticID::ScreenID screen, AnalyticID::ButtonID button, int level);
  void ShowAdsEvent(int adsType);
  void CloseAdsEvent();

  void TrackGameEconomy(const std::string& currency, int value, AnalyticID::GameEconomyState state,
                        LocationTracking location, const Parameters& adding = {});
  void TrackGameSkin(const std::string& type, int id, AnalyticID::GameItemState state, LocationTracking location,
                     const Parameters& adding = {});
  void TrackGameSkill(const std::string& type, AnalyticID::GameItemState state, LocationTracking location,
                      const Parameters& adding = {});
  void TrackSpin(int level, GameModeName mode, int times);
  void TrackDailyReward(int level, GameModeName mode, int day, const std::string& claimType);
  void TrackingTotalResource(ItemResourceType type);
  void TrackAds(AnalyticID::AdsType type, AnalyticID::MonetizationState state, LocationTracking location,
                const Parameters& adding = {});
  void TrackIAP(const std::string& id, LocationTracking location, AnalyticID::MonetizationState state,
                const Parameters& adding = {});
  void TrackUserBehavior(AnalyticID::UseBehaviourState state, LocationTracking location, const Parameters& adding = {});
  void TrackingResourceCostCenter(AnalyticID::GameEconomyState state, int level, GameModeName mode,
                                  ItemResourceType name, int amount, LocationTracking location, TypeGet typeGet,
                                  int booster);
  void TrackIAPCostCenter(int level, GameModeName mode, const std::string& productId, double value,
                          const std::string& currencyCode);
  void TrackAdjustIAPRevenue(double revenue, const std::string& currencyCode, const std::string& productId,
                             const std::string& transactionId, const std::string& receipt);
  void SetUserProperty(const std::string& attributionId);

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

 private:
  void SendLimitedLevel(const char* limited, GameModeName mode);
  Engine::Routine WaitForAppInstanceId();
  Engine::Routine AdBackReset();
  Engine::Routine SetAttributionWhenReady(std::string id);
};

}  // namespace Korvel::Analytics
