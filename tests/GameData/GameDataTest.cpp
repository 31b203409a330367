// The player profile: first launch, write-through setters and the operations over the stored values.
#include <gtest/gtest.h>

#include <climits>

#include <fstream>
#include <string>
#include <vector>

#include "Foundation/SaveData/SaveGameData.h"
#include "GameData/ProfileFixture.h"
#include "Platform/Engine/Log.h"

using GameModeName = AnalyticID::GameModeName;
using Korvel::EventCallback;
using Korvel::EventDispatcher;
using Korvel::EventID;

namespace {

// Checks the profile on two sides at once: what its getters answer and what its files hold.
// Setters write through, so a test can read the stored JSON straight after a call without saving
// first. A restart is played by resetting the runtime and making a new profile over the same
// files. Text comparisons are exact, which makes them a check of the save format as well as of the
// values.
class GameDataTest : public TestSupport::ProfileTest {};

// One row of the defaults table: the name a value is stored under and the exact text of its file.
struct DefaultFile {
  const char* member;
  const char* json;
};

TEST_F(GameDataTest, FirstLaunchWritesEveryKeyWithItsDefault) {
  // Has to exist before the profile is made, because the message is logged during loading.
  Engine::LogCapture log;
  GameData* profile = MakeProfile();
  EXPECT_TRUE(GameData::allDataLoaded);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "All Data Loaded!!!"));
  // One file per stored key, so adding or removing a key changes this number. The table below
  // samples eleven of them.
  EXPECT_EQ(DatFileCount(), 40);

  const DefaultFile table[] = {
      {"FirstOpen", R"({"value":false})"},
      {"GDPR", R"({"value":true})"},
      {"MasterVolume", R"({"value":1.0})"},
      {"CurrentLevel", R"({"value":1})"},
      {"ListLevelUnlockID", R"({"value":[0]})"},
      {"DictLevelPlayInfoData", R"({"value":{"list":[]}})"},
      {"TrySkinSelectedID", R"({"value":-1})"},
      {"ListSkinUnlockedID", R"({"value":[0]})"},
      {"DayLogin", R"({"value":1})"},
      {"CountDownTimeSpin", R"({"value":-1.0})"},
      {"ListCharacterBeatHorrorUnlockedID", R"({"value":[]})"},
  };
  for (const auto& row : table) EXPECT_EQ(Stored(row.member), row.json) << row.member;
  EXPECT_EQ(profile->CurrentLevel(), 1);
  EXPECT_TRUE(profile->GDPR());
  EXPECT_EQ(profile->TrySkinSelectedID(), -1);
  EXPECT_EQ(profile->ListSkinUnlockedID(), (std::vector<int>{0}));
}

TEST_F(GameDataTest, StoredValuesComeBackInTheNextProcess) {
  GameData* profile = MakeProfile();
  profile->SetCurrency(ItemResourceType::Coin, 20);
  profile->SetMusicVolume(0.35f);
  profile->UnlockSkin(4);
  // Ends the first profile but leaves its files, so the next one can know these values only from
  // disk. The old pointer must not be used after this.
  Engine::Runtime::Reset();

  GameData* next = MakeProfile();
  EXPECT_EQ(next->Coin(), 20);
  EXPECT_EQ(next->CoinFake, 20) << "display copies follow the loaded balances";
  // An exact float comparison on purpose: the value must survive being written as text and read
  // back without drift.
  EXPECT_EQ(next->MusicVolume(), 0.35f);
  EXPECT_EQ(next->ListSkinUnlockedID(), (std::vector<int>{0, 4}));
}

TEST_F(GameDataTest, ADamagedFileFallsBackToItsDefaultAloneOnTheNextLaunch) {
  GameData* profile = MakeProfile();
  profile->SetCoin(12);
  profile->SetDiamond(3);
  Engine::Runtime::Reset();
  // Written between the two profiles, so the next load is the first to meet the damage.
  StoreRaw("Coin", "{broken");

  Engine::LogCapture log;
  GameData* next = MakeProfile();
  EXPECT_EQ(next->Coin(), 0);
  EXPECT_EQ(next->Diamond(), 3);
  // Loading also repairs the file: the default is written back without any setter being called.
  EXPECT_EQ(Stored("Coin"), R"({"value":0})");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Coin"));
  EXPECT_TRUE(log.ContainsSubstring("Coin : "));
}

TEST_F(GameDataTest, CurrentLevelRaisesLevelUnlockedButNeverLowersIt) {
  GameData* profile = MakeProfile();
  profile->SetLevelUnlocked(3);
  // Raises the unlocked level from 3 to 5 and stores both values. The later call with 2 moves only
  // the current level.
  profile->SetCurrentLevel(5);
  EXPECT_EQ(profile->LevelUnlocked(), 5);
  EXPECT_EQ(profile->CurrentLevel(), 5);
  EXPECT_EQ(Stored("LevelUnlocked"), R"({"value":5})");
  EXPECT_EQ(Stored("CurrentLevel"), R"({"value":5})");

  profile->SetCurrentLevel(2);
  EXPECT_EQ(profile->LevelUnlocked(), 5);
  EXPECT_EQ(Stored("CurrentLevel"), R"({"value":2})");
}

TEST_F(GameDataTest, CurrencyOperationsSaveFollowTheDisplayCopyAndPostUpdateData) {
  GameData* profile = MakeProfile();
  int posts = 0;
  // Counts every UpdateData post, so the totals below build on each other through the whole test.
  EventDispatcher::RegisterListener(EventID::UpdateData,
                                    EventCallback([&](Engine::Component*, const Korvel::EventParams&) { ++posts; }));
  profile->AddCurrency(ItemResourceType::Coin, 10);
  profile->AddCurrency(ItemResourceType::Coin, 10);
  EXPECT_EQ(profile->Coin(), 20);
  EXPECT_EQ(profile->CoinFake, 20);
  EXPECT_EQ(Stored("Coin"), R"({"value":20})");
  EXPECT_EQ(posts, 2);

  // Skin has no balance here: both currencies stay as they are and its total reads 0, yet the
  // event still goes out.
  profile->AddCurrency(ItemResourceType::Skin, 1);
  EXPECT_EQ(posts, 3) << "any type posts";
  EXPECT_EQ(profile->Coin(), 20);
  EXPECT_EQ(profile->Diamond(), 0);
  EXPECT_EQ(profile->TotalValueOfCurrency(ItemResourceType::Skin), 0);

  profile->SetCurrency(ItemResourceType::Diamond, 7);
  EXPECT_EQ(profile->TotalValueOfCurrency(ItemResourceType::Diamond), 7);
  EXPECT_EQ(profile->DiamondFake, 7);
  EXPECT_EQ(posts, 4);
}

TEST_F(GameDataTest, ABalanceStopsAtTheEndsOfItsTypeInsteadOfWrapping) {
  GameData* profile = MakeProfile();
  profile->SetCurrency(ItemResourceType::Coin, INT_MAX - 5);
  // The plain sum would overflow, which is undefined for a signed int, so the balance is held at
  // INT_MAX. The display copy and the file must show the same limit.
  profile->AddCurrency(ItemResourceType::Coin, 100);
  EXPECT_EQ(profile->Coin(), INT_MAX);
  EXPECT_EQ(profile->CoinFake, INT_MAX);
  EXPECT_EQ(Stored("Coin"), R"({"value":2147483647})");
  profile->SetCurrency(ItemResourceType::Diamond, INT_MIN + 1);
  // The lower end works the same way: INT_MIN + 1 - 10 lies out of range and is held at INT_MIN.
  profile->AddCurrency(ItemResourceType::Diamond, -10);
  EXPECT_EQ(profile->Diamond(), INT_MIN);
  // A balance at its limit is not stuck there; it can be spent from as usual.
  profile->AddCurrency(ItemResourceType::Coin, -7);
  EXPECT_EQ(profile->Coin(), INT_MAX - 7) << "ordinary changes are plain sums";
}

TEST_F(GameDataTest, SettingSkinSelectedIDToItsCurrentValueWritesNoFile) {
  GameData* profile = MakeProfile();
  // Deleting the files first makes a write visible: a setter that saved anyway would bring its
  // file back. The values set next, 0 and -1, are the ones already loaded.
  ASSERT_TRUE(Engine::Storage::Delete(FileOf("SkinSelectedID")));
  ASSERT_TRUE(Engine::Storage::Delete(FileOf("TrySkinSelectedID")));
  profile->SetSkinSelectedID(0);
  profile->SetTrySkinSelectedID(-1);
  EXPECT_FALSE(HasFile("SkinSelectedID"));
  EXPECT_FALSE(HasFile("TrySkinSelectedID"));

  profile->SetSkinSelectedID(2);
  EXPECT_EQ(Stored("SkinSelectedID"), R"({"value":2})");
  EXPECT_TRUE(profile->CheckSkinSelected(2));
}

TEST_F(GameDataTest, HorrorAndNormalUnlockListsAreKeptApart) {
  GameData* profile = MakeProfile();
  profile->UnlockCharacterBeat(3, GameModeName::beat_horror);
  EXPECT_TRUE(profile->CheckCharacterBeatUnlock(3, GameModeName::beat_horror));
  EXPECT_FALSE(profile->CheckCharacterBeatUnlock(3, GameModeName::beat_normal));
  EXPECT_EQ(Stored("ListCharacterBeatHorrorUnlockedID"), R"({"value":[3]})");
  EXPECT_EQ(Stored("ListCharacterBeatUnlockedID"), R"({"value":[]})");

  profile->UnlockCharacterBeat(8, GameModeName::beat_normal);
  profile->UnlockCharacterBeat(8, GameModeName::beat_normal);
  EXPECT_EQ(profile->ListCharacterBeatUnlockedID(), (std::vector<int>{8})) << "appended once";
  // The 3 is only in the horror list, so this positive answer shows which list a mode other than
  // beat_normal is checked against.
  EXPECT_TRUE(profile->CheckCharacterBeatUnlock(3, GameModeName::guess_voice)) << "other modes use the horror list";

  profile->LockCharacterBeat(3, GameModeName::beat_horror);
  EXPECT_EQ(Stored("ListCharacterBeatHorrorUnlockedID"), R"({"value":[]})");
}

TEST_F(GameDataTest, AMissingLevelRecordIsCreatedWithZerosAndStored) {
  GameData* profile = MakeProfile();
  // Reading a missing level is not a pure read: it adds a record and saves the dictionary.
  GameData::LevelPlayInfoData record = profile->GetLevelPlayInfoData(7);
  EXPECT_EQ(record, GameData::LevelPlayInfoData(7, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(profile->DictLevelPlayInfoData().Count(), 1);
  EXPECT_NE(Stored("DictLevelPlayInfoData").find(R"("levelId":7)"), std::string::npos);

  // The record is a local copy, so the change reaches the profile only through the setter below.
  record.playCount = 3;
  profile->SetLevelPlayInfoData(record);
  EXPECT_EQ(profile->GetLevelPlayInfoData(7).playCount, 3);
  EXPECT_EQ(profile->DictLevelPlayInfoData().Count(), 1) << "a second call finds the same record";
}

TEST_F(GameDataTest, ModeRecordsAreKeyedByMode) {
  GameData* profile = MakeProfile();
  GameData::GameModePlayInfoData record = profile->GetGameModePlayInfoData(GameModeName::guess_voice);
  EXPECT_EQ(record.timesPlay, 0);
  record.timesPlay = 2;
  profile->SetGameModePlayInfoData(GameModeName::guess_voice, record);
  // The mode is saved as a number, 4 for guess_voice, inside a list of key and value pairs.
  // Changing that number would cut existing saves off from their records.
  EXPECT_EQ(Stored("DictGameModePlayInfoData"), R"({"value":{"list":[{"key":4,"value":{"timesPlay":2}}]}})");
  EXPECT_EQ(profile->GetGameModePlayInfoData(GameModeName::beat_normal).timesPlay, 0);
}

TEST_F(GameDataTest, LevelAndSkinListsAddOnceAndRemove) {
  GameData* profile = MakeProfile();
  profile->UnlockLevel(4);
  profile->UnlockLevel(4);
  // Level 0 comes from the defaults, and the second unlock of 4 adds nothing.
  EXPECT_EQ(profile->ListLevelUnlockID(), (std::vector<int>{0, 4}));
  // Even the level unlocked by default can be locked again, and the shorter list is saved at once.
  profile->LockLevel(0);
  EXPECT_FALSE(profile->CheckLevelUnlock(0));
  EXPECT_EQ(Stored("ListLevelUnlockID"), R"({"value":[4]})");

  profile->SetSkinVictoryProgressDisplay(6);
  EXPECT_TRUE(profile->IsSkinVictoryProgressDisplayed(6));
  // Clearing keeps the file and stores an empty list in it.
  profile->ClearSkinVictoryProgressDisplay();
  EXPECT_EQ(Stored("ListIdSkinVictoryProgressDisplayed"), R"({"value":[]})");
  profile->LockSkin(0);
  EXPECT_FALSE(profile->CheckSkinUnlock(0));
}

TEST_F(GameDataTest, DatesAreStoredAsTicks) {
  GameData* profile = MakeProfile();
  Engine::DateTime day{2026, 12, 30, 10, 0, 0, 0, 0};
  profile->SetDayLogin(day);
  // The file holds the bare tick count, not a formatted date.
  EXPECT_EQ(Stored("DayLogin"), "{\"value\":" + std::to_string(day.ticks()) + "}");
  EXPECT_EQ(profile->DayLogin(), day);
}

// A stored date comes back tick for tick: the "no date" 1 stays 1, and ticks below the millisecond survive
// a read and a write back.
TEST_F(GameDataTest, DatesWrittenBackKeepEveryTick) {
  GameData* profile = MakeProfile();
  // A millisecond is 10000 ticks, so these values sit around that edge. Going through whole
  // milliseconds would turn 9999 into 0 and 10001 into 10000, and the last value would lose its
  // final 4567.
  for (int64_t ticks : {int64_t{1}, int64_t{9999}, int64_t{10001}, int64_t{639033192001234567}}) {
    SCOPED_TRACE(ticks);
    profile->SetDayLogin(Engine::DateTime::FromTicks(ticks));
    EXPECT_EQ(Stored("DayLogin"), "{\"value\":" + std::to_string(ticks) + "}");
    // Passes the loaded date through a second field, so the getter is covered as well as the
    // setter.
    profile->SetTimeSpin(profile->DayLogin());
    EXPECT_EQ(Stored("TimeSpin"), "{\"value\":" + std::to_string(ticks) + "}");
    EXPECT_EQ(profile->TimeSpin().ticks(), ticks);
  }
  // A date moved by whole days or seconds keeps its ticks below the millisecond.
  const Engine::DateTime t = Engine::DateTime::FromTicks(639033192001234567);
  // A day is 24 * 3600 * 10000000 = 864000000000 ticks. The sum is exact, so the 4567 ticks below
  // the millisecond must still be there.
  EXPECT_EQ(t.AddDays(1).ticks(), 639033192001234567 + 864000000000);
  EXPECT_EQ(t.AddSeconds(2).ticks(), 639033192001234567 + 20000000);
  EXPECT_EQ(t.Date().ticks() % 10000, 0);
}

TEST_F(GameDataTest, CanShowRateOnlyAfterTheFirstVictoryWhenNotRated) {
  GameData* profile = MakeProfile();
  // A fresh profile has no victories yet, so it is refused although it is not rated; one victory
  // is enough, and rating closes it again.
  EXPECT_FALSE(profile->CanShowRate());
  profile->SetVictoryCount(1);
  EXPECT_TRUE(profile->CanShowRate());
  profile->SetRated();
  EXPECT_FALSE(profile->CanShowRate());
  EXPECT_EQ(Stored("Rated"), R"({"value":true})");
}

TEST_F(GameDataTest, ClearDataDeletesEveryDatFileAndWritesTheDefaults) {
  GameData* profile = MakeProfile();
  profile->SetCoin(50);
  // A .dat file that belongs to no stored key. If clearing skipped it, the count below would be
  // 41.
  std::ofstream(dataDir.File("stray.dat")) << "x";
  Korvel::SaveData::SaveGameData::ClearData();
  EXPECT_EQ(DatFileCount(), 40) << "the stray file went too";
  // The same live profile answers with the default, so clearing resets the values in memory along
  // with the files.
  EXPECT_EQ(profile->Coin(), 0);
  EXPECT_EQ(Stored("Coin"), R"({"value":0})");
}

TEST_F(GameDataTest, ASecondProfileDestroysItselfAndTheFirstAnswers) {
  GameData* first = MakeProfile();
  first->SetCoin(9);
  Engine::GameObject* second = Engine::GameObject::Create("GameData (2)");
  Engine::Ref<Engine::GameObject> secondRef(second);
  second->AddComponent<GameData>();
  EXPECT_FALSE(secondRef.alive());
  EXPECT_EQ(GameData::Instance(), first);
  // The duplicate must go without touching the data: the first profile keeps its 9 and does not
  // fall back to a default.
  EXPECT_EQ(first->Coin(), 9);
}

}  // namespace
