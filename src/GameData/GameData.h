#pragma once
// GameData — the player profile: the stored record and typed properties over it, written through at once.
//
//   Awake()                     loads every key (missing or unreadable files get their default), then
//                               OnAllDataLoaded: display balances copied, allDataLoaded, "All Data Loaded!!!"
//   static allDataLoaded        other services wait for it (tested once a frame)
//   static stateSelect          the visual theme of the current screen; not stored
//   Data                        the stored values (DataField); read freely, change through the setters
//   CoinFake / DiamondFake      the balances as shown; follow every currency operation
//
//   <Key>() / Set<Key>(value)   one property per stored key; every setter saves its key at once.
//                               SetCurrentLevel raises LevelUnlocked first when needed; SetSkinSelectedID
//                               and SetTrySkinSelectedID write nothing when the value does not change.
//                               DayLogin / TimeSpin are date-times over stored ticks.
//   currency                    TotalValueOfCurrency, AddCurrency, SetCurrency (Coin and Diamond only;
//                               the last two post UpdateData for any type)
//   levels, statistics, skins, beat characters   see each group below
//
// Frame thread only.
#include <string>
#include <vector>

#include "Analytics/AnalyticID.h"
#include "Foundation/SaveData/DataField.h"
#include "Foundation/SaveData/SaveGameData.h"
#include "Foundation/SingletonBehaviour.h"
#include "GameData/ItemResourceType.h"
#include "GameData/StateGame.h"
#include "Platform/Engine/DateTime.h"

#define GAMEDATA_PROPERTY_(Type, Name)    \
  Type Name() const { return Data.Name; } \
  void Set##Name(Type value) { Store(Korvel::SaveData::eData::Name, Data.Name, value); }
#define GAMEDATA_LIST_PROPERTY_(Type, Name)      \
  const Type& Name() const { return Data.Name; } \
  void Set##Name(Type value) { Store(Korvel::SaveData::eData::Name, Data.Name, std::move(value)); }

class GameData : public SingletonBehaviour<GameData> {
 public:
  using DataField = Korvel::SaveData::DataField;
  using LevelPlayInfoData = Korvel::SaveData::LevelPlayInfoData;
  using GameModePlayInfoData = Korvel::SaveData::GameModePlayInfoData;
  using SkinAdsProgress = Korvel::SaveData::SkinAdsProgress;
  using GameModeName = AnalyticID::GameModeName;

  static inline bool allDataLoaded = false;
  static inline StateGame stateSelect = StateGame::Nomal;

  DataField Data;
  int CoinFake = 0;
  int DiamondFake = 0;

  void Awake() override;
  void OnAllDataLoaded();
  void SetDataFake();

  // ---- stored properties ----
  GAMEDATA_PROPERTY_(bool, FirstOpen)
  GAMEDATA_PROPERTY_(bool, FirstPlay)
  GAMEDATA_PROPERTY_(bool, Rated)
  GAMEDATA_PROPERTY_(bool, RemoveAds)
  GAMEDATA_PROPERTY_(bool, GDPR)
  GAMEDATA_PROPERTY_(bool, GDPRShowed)
  GAMEDATA_PROPERTY_(bool, MuteAll)
  GAMEDATA_PROPERTY_(bool, Music)
  GAMEDATA_PROPERTY_(bool, SoundFX)
  GAMEDATA_PROPERTY_(bool, Vibrate)
  GAMEDATA_PROPERTY_(bool, CanSpin)
  GAMEDATA_PROPERTY_(float, MasterVolume)  // linear 0–1
  GAMEDATA_PROPERTY_(float, MusicVolume)
  GAMEDATA_PROPERTY_(float, SoundFXVolume)
  GAMEDATA_PROPERTY_(float, StartAngleSpin)
  GAMEDATA_PROPERTY_(float, CountDownTimeSpin)
  GAMEDATA_PROPERTY_(int, Coin)
  GAMEDATA_PROPERTY_(int, Diamond)
  GAMEDATA_PROPERTY_(int, VictoryCount)
  GAMEDATA_PROPERTY_(int, LoseCount)
  GAMEDATA_PROPERTY_(int, LevelUnlocked)
  GAMEDATA_PROPERTY_(int, DayDailyReward)
  GAMEDATA_PROPERTY_(int, LastSkinSelectedID)
  GAMEDATA_PROPERTY_(int, ProgressSkinVictoryCurrentCount)
  GAMEDATA_PROPERTY_(int, CurrentLanguage)
  GAMEDATA_LIST_PROPERTY_(std::vector<int>, ListIdSkinSpin)
  GAMEDATA_LIST_PROPERTY_(std::vector<int>, ListSkinUnlockedID)
  GAMEDATA_LIST_PROPERTY_(std::vector<SkinAdsProgress>, ListSkinAdsID)
  GAMEDATA_LIST_PROPERTY_(std::vector<int>, ListIdSkinVictoryProgressDisplayed)
  GAMEDATA_LIST_PROPERTY_(std::vector<int>, ListCharacterBeatUnlockedID)
  GAMEDATA_LIST_PROPERTY_(std::vector<int>, ListCharacterBeatHorrorUnlockedID)
  GAMEDATA_LIST_PROPERTY_(Korvel::SaveData::LevelPlayInfoDict, DictLevelPlayInfoData)
  GAMEDATA_LIST_PROPERTY_(Korvel::SaveData::StringList, BeatStageMix)  // the stage left last, a code per theme

  int CurrentLevel() const { return Data.CurrentLevel; }
  void SetCurrentLevel(int value);  // above LevelUnlocked: LevelUnlocked follows (saved first)

  int SkinSelectedID() const { return Data.SkinSelectedID; }
  void SetSkinSelectedID(int value);  // only when it changes
  int TrySkinSelectedID() const { return Data.TrySkinSelectedID; }
  void SetTrySkinSelectedID(int value);  // only when it changes

  int CurrenLanguage() const { return CurrentLanguage(); }  // the same field, under its older name
  void SetCurrenLanguage(int value) { SetCurrentLanguage(value); }

  Engine::DateTime DayLogin() const { return Engine::DateTime::FromTicks(Data.DayLogin); }
  void SetDayLogin(const Engine::DateTime& value) {
    Store(Korvel::SaveData::eData::DayLogin, Data.DayLogin, value.ticks());
  }
  Engine::DateTime TimeSpin() const { return Engine::DateTime::FromTicks(Data.TimeSpin); }
  void SetTimeSpin(const Engine::DateTime& value) {
    Store(Korvel::SaveData::eData::TimeSpin, Data.TimeSpin, value.ticks());
  }

  const std::vector<int>& ListLevelUnlockID() const { return Data.ListLevelUnlockID; }

  bool CanShowRate() const { return !Rated() && VictoryCount() == 1; }
  void SetRated() { SetRated(true); }

  // ---- currency (Coin and Diamond) ----
  int TotalValueOfCurrency(ItemResourceType type) const;
  void AddCurrency(ItemResourceType type, int value);  // then posts UpdateData, whatever the type
  void SetCurrency(ItemResourceType type, int value);  // balance and display copy; posts UpdateData

  // ---- levels ----
  void UnlockLevel(int id);
  void LockLevel(int id);
  bool CheckLevelUnlock(int id) const;

  // ---- play statistics: a missing record is created with zeros and stored before it is returned ----
  LevelPlayInfoData GetLevelPlayInfoData(int id);
  void SetLevelPlayInfoData(const LevelPlayInfoData& record);  // under its levelId
  GameModePlayInfoData GetGameModePlayInfoData(GameModeName mode);
  void SetGameModePlayInfoData(GameModeName mode, const GameModePlayInfoData& record);

  // ---- skins ----
  void UnlockSkin(int id);
  void LockSkin(int id);
  bool CheckSkinUnlock(int id) const;
  bool CheckSkinSelected(int id) const { return SkinSelectedID() == id; }
  std::vector<int> ListIdSkinLock() const { return {}; }
  bool IsSkinVictoryProgressDisplayed(int id) const;
  void SetSkinVictoryProgressDisplay(int id);
  void ClearSkinVictoryProgressDisplay();

  // ---- beat characters: beat_normal uses its own list, every other mode the horror list ----
  void UnlockCharacterBeat(int id, GameModeName mode);
  void LockCharacterBeat(int id, GameModeName mode);
  bool CheckCharacterBeatUnlock(int id, GameModeName mode) const;

 private:
  template <class T, class V>
  void Store(Korvel::SaveData::eData key, T& field, V&& value) {
    field = std::forward<V>(value);
    Korvel::SaveData::SaveGameData::SaveData<T>(key, field);
  }
  std::vector<int>& CharacterBeatList(GameModeName mode);
  const std::vector<int>& CharacterBeatList(GameModeName mode) const;
  Korvel::SaveData::eData CharacterBeatKey(GameModeName mode) const;
};

#undef GAMEDATA_PROPERTY_
#undef GAMEDATA_LIST_PROPERTY_
