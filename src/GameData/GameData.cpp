/*
 * Keeps the player profile in memory and writes each change through to the save store. Awake hands
 * over to SaveGameData::LoadAllData, which refills Data and comes back through OnAllDataLoaded to
 * copy the display balances and raise allDataLoaded. After that, setters and list operations
 * change a field of Data and save that field's key in the same call. Currency calls also move the
 * display copies and post UpdateData, on which the labels redraw.
 */
#include "GameData/GameData.h"

#include <algorithm>
#include <climits>

#include "Foundation/EventDispatcher.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"

using Korvel::SaveData::eData;
using Korvel::SaveData::SaveGameData;

namespace {
bool Has(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Appends when absent; answers whether the list changed.
bool AddOnce(std::vector<int>& list, int id) {
  if (Has(list, id)) return false;
  list.push_back(id);
  return true;
}

// Erases the first match only, which is enough for a list filled through AddOnce, since that holds
// no id twice.
bool RemoveOnce(std::vector<int>& list, int id) {
  auto at = std::find(list.begin(), list.end(), id);
  if (at == list.end()) return false;
  list.erase(at);
  return true;
}
}  // namespace

void GameData::Awake() {
  SingletonBehaviour::Awake();
  // LoadAllData works on GameData::Instance(), not on this object. A profile that did not survive
  // the base Awake must stop here, or it would reset and reload the Data of the live one.
  if (!IsAlive()) return;
  SaveGameData::LoadAllData();
}

void GameData::OnAllDataLoaded() {
  // The display copies come before the flag, so code that waits for allDataLoaded finds balances
  // that match the stored ones.
  SetDataFake();
  allDataLoaded = true;
  Engine::Log::Info("All Data Loaded!!!");
}

void GameData::SetDataFake() {
  CoinFake = Data.Coin;
  DiamondFake = Data.Diamond;
}

void GameData::SetCurrentLevel(int value) {
  // With LevelUnlocked at 4, a value of 6 saves LevelUnlocked 6 and then CurrentLevel 6; a value
  // of 3 moves CurrentLevel alone. Raising the limit first means a stop between the two saves
  // cannot leave the current level above the unlocked one.
  if (value > Data.LevelUnlocked) SetLevelUnlocked(value);
  Store(eData::CurrentLevel, Data.CurrentLevel, value);
}

void GameData::SetSkinSelectedID(int value) {
  // Store saves without comparing, so the test that spares a write for an unchanged id has to
  // stand here.
  if (value == Data.SkinSelectedID) return;
  Store(eData::SkinSelectedID, Data.SkinSelectedID, value);
}

void GameData::SetTrySkinSelectedID(int value) {
  if (value == Data.TrySkinSelectedID) return;
  Store(eData::TrySkinSelectedID, Data.TrySkinSelectedID, value);
}

// ---- currency ----

int GameData::TotalValueOfCurrency(ItemResourceType type) const {
  switch (type) {
    case ItemResourceType::Coin:
      return Data.Coin;
    case ItemResourceType::Diamond:
      return Data.Diamond;
    default:
      return 0;
  }
}

namespace {
// A balance stops at the ends of its type instead of wrapping (a reward on a full purse once made it negative).
int Saturated(int balance, int change) {
  int sum = 0;
  // The builtin reports overflow instead of running into undefined signed arithmetic. A sum can
  // only overflow when both numbers have the same sign, so the sign of the change tells which end
  // was passed: 2147483600 plus 100 gives INT_MAX. Zero is no floor: 30 with a change of -50 gives
  // -20.
  if (!__builtin_add_overflow(balance, change, &sum)) return sum;
  return change > 0 ? INT_MAX : INT_MIN;
}
}  // namespace

// The change is added to each balance separately, so a display that lags keeps its distance: Coin
// 100 and CoinFake 80 become 150 and 130 after adding 50.
void GameData::AddCurrency(ItemResourceType type, int value) {
  if (type == ItemResourceType::Diamond) {
    SetDiamond(Saturated(Data.Diamond, value));
    DiamondFake = Saturated(DiamondFake, value);
  } else if (type == ItemResourceType::Coin) {
    SetCoin(Saturated(Data.Coin, value));
    CoinFake = Saturated(CoinFake, value);
  }
  // Posted after both numbers have moved, because TextData reads the display copy when the event
  // arrives.
  Korvel::EventDispatcher::PostEvent(Korvel::EventID::UpdateData, this);
}

// Unlike AddCurrency, this puts the display copy on the same value and so closes a gap between the
// two.
void GameData::SetCurrency(ItemResourceType type, int value) {
  if (type == ItemResourceType::Diamond) {
    SetDiamond(value);
    DiamondFake = value;
  } else if (type == ItemResourceType::Coin) {
    SetCoin(value);
    CoinFake = value;
  }
  Korvel::EventDispatcher::PostEvent(Korvel::EventID::UpdateData, this);
}

// ---- levels ----

void GameData::UnlockLevel(int id) {
  AddOnce(Data.ListLevelUnlockID, id);
  SaveGameData::SaveData(eData::ListLevelUnlockID, Data.ListLevelUnlockID);
}

void GameData::LockLevel(int id) {
  RemoveOnce(Data.ListLevelUnlockID, id);
  SaveGameData::SaveData(eData::ListLevelUnlockID, Data.ListLevelUnlockID);
}

bool GameData::CheckLevelUnlock(int id) const { return Has(Data.ListLevelUnlockID, id); }

// ---- play statistics ----

GameData::LevelPlayInfoData GameData::GetLevelPlayInfoData(int id) {
  LevelPlayInfoData record;
  if (Data.DictLevelPlayInfoData.TryGetValue(id, record)) return record;
  record = LevelPlayInfoData(id, 0, 0, 0, 0, 0, 0, 0, 0);
  Data.DictLevelPlayInfoData.Add(id, record);
  SaveGameData::SaveData(eData::DictLevelPlayInfoData, Data.DictLevelPlayInfoData);
  return record;
}

void GameData::SetLevelPlayInfoData(const LevelPlayInfoData& record) {
  // The key comes from the record itself, so a record with a changed levelId is filed under that
  // other level.
  Data.DictLevelPlayInfoData.SetElementAtKey(record.levelId, record);
  SaveGameData::SaveData(eData::DictLevelPlayInfoData, Data.DictLevelPlayInfoData);
}

GameData::GameModePlayInfoData GameData::GetGameModePlayInfoData(GameModeName mode) {
  GameModePlayInfoData record;
  if (Data.DictGameModePlayInfoData.TryGetValue(mode, record)) return record;
  record = GameModePlayInfoData(0);
  Data.DictGameModePlayInfoData.Add(mode, record);
  SaveGameData::SaveData(eData::DictGameModePlayInfoData, Data.DictGameModePlayInfoData);
  return record;
}

void GameData::SetGameModePlayInfoData(GameModeName mode, const GameModePlayInfoData& record) {
  Data.DictGameModePlayInfoData.SetElementAtKey(mode, record);
  SaveGameData::SaveData(eData::DictGameModePlayInfoData, Data.DictGameModePlayInfoData);
}

// ---- skins ----

void GameData::UnlockSkin(int id) {
  AddOnce(Data.ListSkinUnlockedID, id);
  SaveGameData::SaveData(eData::ListSkinUnlockedID, Data.ListSkinUnlockedID);
}

void GameData::LockSkin(int id) {
  RemoveOnce(Data.ListSkinUnlockedID, id);
  SaveGameData::SaveData(eData::ListSkinUnlockedID, Data.ListSkinUnlockedID);
}

bool GameData::CheckSkinUnlock(int id) const { return Has(Data.ListSkinUnlockedID, id); }

bool GameData::IsSkinVictoryProgressDisplayed(int id) const { return Has(Data.ListIdSkinVictoryProgressDisplayed, id); }

void GameData::SetSkinVictoryProgressDisplay(int id) {
  AddOnce(Data.ListIdSkinVictoryProgressDisplayed, id);
  SaveGameData::SaveData(eData::ListIdSkinVictoryProgressDisplayed, Data.ListIdSkinVictoryProgressDisplayed);
}

void GameData::ClearSkinVictoryProgressDisplay() {
  Data.ListIdSkinVictoryProgressDisplayed.clear();
  SaveGameData::SaveData(eData::ListIdSkinVictoryProgressDisplayed, Data.ListIdSkinVictoryProgressDisplayed);
}

// ---- beat characters ----

std::vector<int>& GameData::CharacterBeatList(GameModeName mode) {
  return mode == GameModeName::beat_normal ? Data.ListCharacterBeatUnlockedID : Data.ListCharacterBeatHorrorUnlockedID;
}

const std::vector<int>& GameData::CharacterBeatList(GameModeName mode) const {
  return mode == GameModeName::beat_normal ? Data.ListCharacterBeatUnlockedID : Data.ListCharacterBeatHorrorUnlockedID;
}

// Must choose by the same test as CharacterBeatList; if the two differed, one mode's list would be
// saved under the other's key.
eData GameData::CharacterBeatKey(GameModeName mode) const {
  return mode == GameModeName::beat_normal ? eData::ListCharacterBeatUnlockedID
                                           : eData::ListCharacterBeatHorrorUnlockedID;
}

void GameData::UnlockCharacterBeat(int id, GameModeName mode) {
  AddOnce(CharacterBeatList(mode), id);
  SaveGameData::SaveData(CharacterBeatKey(mode), CharacterBeatList(mode));
}

void GameData::LockCharacterBeat(int id, GameModeName mode) {
  RemoveOnce(CharacterBeatList(mode), id);
  SaveGameData::SaveData(CharacterBeatKey(mode), CharacterBeatList(mode));
}

bool GameData::CheckCharacterBeatUnlock(int id, GameModeName mode) const { return Has(CharacterBeatList(mode), id); }

namespace {
// The constant exists for its initializer, which registers the hook at program start. The flag is
// static and outlives the profile object, so without the hook services started after a reset would
// take the next profile as loaded too early.
const int kReset =
    Engine::Runtime::AddResetHook("Profile", Engine::Runtime::kResetServices, [] { GameData::allDataLoaded = false; });
}  // namespace
