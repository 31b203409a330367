// The save store: file names and bytes checked against an encoding written here from the file format,
// round trips, and what happens to missing, damaged and unwritable files.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Foundation/SaveData/DataField.h"
#include "Foundation/SaveData/SaveGameData.h"
#include "Foundation/SaveData/SaveGameManager.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Storage.h"
#include "Support/TempDataDir.h"

using namespace Korvel::SaveData;

namespace {

// The format, independently: XOR with the identifier's bytes, names as decimal byte values.
std::string Xor(std::string data, const std::string& key) {
  // The key repeats over the data: with a key of 3 bytes, byte 3 uses key byte 0 again. The key
  // must not be empty, as the remainder by 0 is undefined. Applying the function twice gives the
  // input back, so it both scrambles and unscrambles.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
  return data;
}
std::string ExpectedFileName(const std::string& member, const std::string& key) {
  std::string name;
  // The numbers are joined without padding or separator: 'C' (67) XOR '0' (48) adds "115". The
  // cast to uint8_t comes first because a negative char would otherwise become a huge unsigned
  // number, 4294967295 instead of 255 for -1.
  for (char c : Xor(member, key)) name += std::to_string(static_cast<unsigned>(static_cast<uint8_t>(c)));
  return name + ".dat";
}

// Works on the files directly, past the store, with the encoding above. A mistake shared by the
// store's own reading and writing would cancel out in a round trip but shows up here.
class SaveStoreTest : public TestSupport::DataDirTest {
 protected:
  std::string key = Engine::SystemInfo::deviceUniqueIdentifier();

  std::string PathOf(const std::string& member) { return dataDir.File(ExpectedFileName(member, key)); }
  // A missing file reads as an empty string, so a wrong name shows up as a failed comparison of
  // content.
  std::string RawFile(const std::string& member) {
    std::ifstream in(PathOf(member), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string Decoded(const std::string& member) { return Xor(RawFile(member), key); }
  // Takes readable text and scrambles it, so a test damages the content behind the scrambling. The
  // temporary stream closes at the end of the statement, before any load.
  void WriteRaw(const std::string& member, const std::string& plainText) {
    std::ofstream(PathOf(member), std::ios::binary) << Xor(plainText, key);
  }
};

TEST_F(SaveStoreTest, OneKeysFileNameAndBytesFollowTheFormat) {
  // An assertion and not an expectation: with an empty key the helpers above would divide by zero.
  ASSERT_FALSE(key.empty());
  SaveGameData::SaveData(eData::Coin, 42);
  ASSERT_TRUE(Engine::Storage::Exists(PathOf("Coin"))) << ExpectedFileName("Coin", key);
  EXPECT_EQ(RawFile("Coin"), Xor(R"({"value":42})", key));
  // The first character that is not a digit must be the dot of ".dat", 4 from the end.
  EXPECT_EQ(ExpectedFileName("Coin", key).find_first_not_of("0123456789"), ExpectedFileName("Coin", key).size() - 4);
}

TEST_F(SaveStoreTest, TheNameDependsOnTheKeyAndTheIdentifierOnly) {
  EXPECT_EQ(detail::FileName(eData::Coin, "abc"), detail::FileName(eData::Coin, "abc"));
  // One changed letter in the identifier is enough. "Coin" under "abc" gives 34, 13, 10, 15, so
  // 34131015.dat; under "abd" the third number becomes 13, so 34131315.dat.
  EXPECT_NE(detail::FileName(eData::Coin, "abc"), detail::FileName(eData::Coin, "abd"));
  EXPECT_NE(detail::FileName(eData::Coin, "abc"), detail::FileName(eData::Diamond, "abc"));
}

TEST_F(SaveStoreTest, ValuesOfEveryStoredKindReadBack) {
  SaveGameData::SaveData(eData::Music, false);
  SaveGameData::SaveData(eData::MusicVolume, 0.2f);
  // Far beyond 32 bits, so it shows that the value keeps its full width both ways.
  SaveGameData::SaveData(eData::DayLogin, int64_t{638000000000000000});
  SaveGameData::SaveData(eData::ListSkinAdsID, std::vector<SkinAdsProgress>{{3, 1}, {5, 2}});
  LevelPlayInfoDict levels;
  levels.Add(1, LevelPlayInfoData(1, 4, 1, 3, 0, 0, 0, 2, 90));
  levels.Add(2, LevelPlayInfoData(2, 1, 0, 1, 0, 0, 0, 0, 0));
  SaveGameData::SaveData(eData::DictLevelPlayInfoData, levels);
  GameModePlayInfoDict modes;
  modes.Add(AnalyticID::GameModeName::beat_horror, GameModePlayInfoData(6));
  SaveGameData::SaveData(eData::DictGameModePlayInfoData, modes);

  // Loads go into a separate record, so nothing can pass just because the saved variable still
  // held the value.
  DataField read;
  SaveGameData::LoadData(eData::Music, read.Music);
  SaveGameData::LoadData(eData::MusicVolume, read.MusicVolume);
  SaveGameData::LoadData(eData::DayLogin, read.DayLogin);
  SaveGameData::LoadData(eData::ListSkinAdsID, read.ListSkinAdsID);
  SaveGameData::LoadData(eData::DictLevelPlayInfoData, read.DictLevelPlayInfoData);
  SaveGameData::LoadData(eData::DictGameModePlayInfoData, read.DictGameModePlayInfoData);

  EXPECT_FALSE(read.Music);
  EXPECT_EQ(read.MusicVolume, 0.2f) << "exactly the same float";
  // 0.2f is not exactly 0.2, yet the short text is what must be stored. Read back and narrowed to
  // float it gives the same bits, where the widened double would have been written with a long
  // tail of digits.
  EXPECT_EQ(Decoded("MusicVolume"), R"({"value":0.2})");
  EXPECT_EQ(read.DayLogin, 638000000000000000);
  EXPECT_EQ(read.ListSkinAdsID, (std::vector<SkinAdsProgress>{{3, 1}, {5, 2}}));
  ASSERT_EQ(read.DictLevelPlayInfoData.Count(), 2);
  EXPECT_EQ(read.DictLevelPlayInfoData[1], LevelPlayInfoData(1, 4, 1, 3, 0, 0, 0, 2, 90));
  EXPECT_EQ(read.DictLevelPlayInfoData[2]->playCount, 1);
  // A dictionary is stored as a list of key and value pairs, since a JSON object could only have
  // text as keys. beat_horror is written as its number, 2, so renumbering the enumeration would
  // change the meaning of saved files.
  EXPECT_EQ(Decoded("DictGameModePlayInfoData"), R"({"value":{"list":[{"key":2,"value":{"timesPlay":6}}]}})")
      << "enumeration keys are stored as integers";
  EXPECT_EQ(read.DictGameModePlayInfoData[AnalyticID::GameModeName::beat_horror]->timesPlay, 6);
}

TEST_F(SaveStoreTest, AMissingFileIsWrittenWithTheDefaultSilently) {
  // The value the variable holds before the call serves as the default: it is kept and also
  // written to the new file.
  int level = 1;
  Engine::LogCapture log;
  SaveGameData::LoadData(eData::CurrentLevel, level);
  EXPECT_EQ(level, 1);
  EXPECT_EQ(Decoded("CurrentLevel"), R"({"value":1})");
  // A missing file is the normal state of a first start, so unlike a damaged one it leaves no line
  // in the log.
  EXPECT_TRUE(log.Lines().empty());
}

struct DamageCase {
  const char* name;
  const char* content;  // plain text before scrambling
};

// Joins the store fixture with a parameter, so each damaged content runs as a test of its own in
// its own data folder.
class DamagedFileTest : public SaveStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, IsReplacedByTheDefaultWithTheTwoLogLines) {
  WriteRaw("Coin", GetParam().content);
  int coin = 0;
  Engine::LogCapture log;
  SaveGameData::LoadData(eData::Coin, coin);

  EXPECT_EQ(coin, 0);
  EXPECT_EQ(Decoded("Coin"), R"({"value":0})");
  const auto lines = log.Lines();
  // Asserted, because the lines are indexed below. Their order matters too: first the bare key as
  // Info, then the key with the reason as Error.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, Engine::LogLevel::Info);
  EXPECT_EQ(lines[0].text, "Coin");
  EXPECT_EQ(lines[1].level, Engine::LogLevel::Error);
  // A search from the end limited to position 0 finds the text only at the very start, so this is
  // a "starts with" check.
  EXPECT_EQ(lines[1].text.rfind("Coin : ", 0), 0u) << lines[1].text;
  EXPECT_GT(lines[1].text.size(), std::string("Coin : ").size()) << "the failure's message follows";
}

// The two range cases sit one step outside a 32-bit int, whose limits are 2147483647 and
// -2147483648. The names become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFileTest,
    ::testing::Values(DamageCase{"NotJson", "\x01\x02garbage"}, DamageCase{"Empty", ""},
                      DamageCase{"NoValue", R"({"other":5})"}, DamageCase{"WrongType", R"({"value":"five"})"},
                      DamageCase{"NullValue", R"({"value":null})"}, DamageCase{"NotAnObject", "[5]"},
                      DamageCase{"PastIntRange", R"({"value":2147483648})"},
                      DamageCase{"BelowIntRange", R"({"value":-2147483649})"},
                      DamageCase{"Fraction", R"({"value":1.5})"}, DamageCase{"HugeFloat", R"({"value":1e300})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers that would wrap or round on reading are refused deep inside collections and of every width,
// while edge values that fit, and floats that only lose digits, read as stored.
TEST_F(SaveStoreTest, NumbersOutOfTheirTypesRangeAreRefusedEverywhereAndFittingOnesKept) {
  // The largest float is about 3.4e38, so 1e39 would turn into infinity.
  WriteRaw("MusicVolume", R"({"value":1e39})");
  // One more than the largest int64.
  WriteRaw("DayLogin", R"({"value":9223372036854775808})");
  // 4294967296 is 2 to the power 32 and would wrap to 0 in 32 bits. The first entry is sound, yet
  // the whole list falls back to empty: a value is taken entirely or not at all.
  WriteRaw("ListSkinAdsID", R"({"value":[{"id":1,"currentProgress":2},{"id":4294967296,"currentProgress":0}]})");
  // The bad number lies three levels down, below the int minimum of -2147483648, so the check has
  // to reach the fields of each dictionary value.
  WriteRaw("DictLevelPlayInfoData", R"({"value":{"list":[{"key":1,"value":{"levelId":1,"score":-3000000000}}]}})");
  WriteRaw("Coin", R"({"value":2147483647})");
  WriteRaw("Diamond", R"({"value":-2147483648})");
  // Written with a point but without a fraction, so it is accepted as 7; 1.5 for an int is refused
  // among the damaged files.
  WriteRaw("CurrentLevel", R"({"value":7.0})");
  // More digits than a float can hold. Losing them is allowed, unlike overflow, so the nearest
  // float is what comes back.
  WriteRaw("SoundFXVolume", R"({"value":0.123456789})");
  WriteRaw("TimeSpin", R"({"value":9223372036854775807})");

  DataField read;
  Engine::LogCapture log;
  SaveGameData::LoadData(eData::MusicVolume, read.MusicVolume);
  SaveGameData::LoadData(eData::DayLogin, read.DayLogin);
  SaveGameData::LoadData(eData::ListSkinAdsID, read.ListSkinAdsID);
  SaveGameData::LoadData(eData::DictLevelPlayInfoData, read.DictLevelPlayInfoData);
  SaveGameData::LoadData(eData::Coin, read.Coin);
  SaveGameData::LoadData(eData::Diamond, read.Diamond);
  SaveGameData::LoadData(eData::CurrentLevel, read.CurrentLevel);
  SaveGameData::LoadData(eData::SoundFXVolume, read.SoundFXVolume);
  SaveGameData::LoadData(eData::TimeSpin, read.TimeSpin);

  // Compared against a fresh record rather than written-out numbers, so changing a default does
  // not break these checks.
  const DataField defaults;
  EXPECT_EQ(read.MusicVolume, defaults.MusicVolume);
  EXPECT_EQ(read.DayLogin, defaults.DayLogin);
  EXPECT_TRUE(read.ListSkinAdsID.empty());
  EXPECT_EQ(read.DictLevelPlayInfoData.Count(), 0);
  // The loop variable hides the fixture's key, the identifier, inside this loop. Decoded in the
  // line after it uses the identifier again.
  for (const char* key : {"MusicVolume", "DayLogin", "ListSkinAdsID", "DictLevelPlayInfoData"})
    EXPECT_TRUE(log.ContainsSubstring(std::string(key) + " : the stored number")) << key;
  EXPECT_EQ(Decoded("DayLogin"), R"({"value":1})") << "the default replaces the refused value";

  EXPECT_EQ(read.Coin, 2147483647);
  EXPECT_EQ(read.Diamond, -2147483648);
  EXPECT_EQ(read.CurrentLevel, 7);
  EXPECT_FLOAT_EQ(read.SoundFXVolume, 0.123456789f);
  EXPECT_EQ(read.TimeSpin, INT64_MAX);
  int errors = 0;
  for (const auto& line : log.Lines()) errors += line.level == Engine::LogLevel::Error;
  EXPECT_EQ(errors, 4) << "only the four refused keys are reported";
}

TEST_F(SaveStoreTest, ADamagedDictionaryFallsBackToEmpty) {
  // An array stands where the dictionary's object with its "list" is expected.
  WriteRaw("DictLevelPlayInfoData", R"({"value":[1,2]})");
  LevelPlayInfoDict levels;
  Engine::LogCapture log;
  SaveGameData::LoadData(eData::DictLevelPlayInfoData, levels);
  EXPECT_EQ(levels.Count(), 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "DictLevelPlayInfoData"));
  // The repaired file holds an empty list in the usual shape, so the next load reads it without
  // complaint.
  EXPECT_EQ(Decoded("DictLevelPlayInfoData"), R"({"value":{"list":[]}})");
}

TEST_F(SaveStoreTest, AFailedWriteLogsAndKeepsThePreviousFileWhole) {
  SaveGameData::SaveData(eData::Diamond, 5);
  // The switch belongs to the storage and not to the fixture, so a test that turns it on must turn
  // it off again, or later saves would fail as well.
  Engine::Storage::SetInterruptWritesForTests(true);
  Engine::LogCapture log;
  SaveGameData::SaveData(eData::Diamond, 900);
  Engine::Storage::SetInterruptWritesForTests(false);

  EXPECT_TRUE(log.ContainsSubstring("Diamond : "));
  EXPECT_EQ(Decoded("Diamond"), R"({"value":5})") << "a write cut short never replaces the old value";
  int diamond = 0;
  // The old value also loads through the store, so the failed save left nothing behind that
  // disturbs reading.
  SaveGameData::LoadData(eData::Diamond, diamond);
  EXPECT_EQ(diamond, 5);
}

TEST_F(SaveStoreTest, AKeyThatCannotBeWrittenIsReportedOnceUntilItsNextGoodWrite) {
  Engine::LogCapture log;
  Engine::Storage::SetInterruptWritesForTests(true);
  // Three failures in a row for one key give one line. Diamond fails for the first time after them
  // and gets its own, so the memory of failures is kept per key.
  for (int coin : {1, 2, 3}) SaveGameData::SaveData(eData::Coin, coin);
  SaveGameData::SaveData(eData::Diamond, 4);
  EXPECT_EQ(log.Lines().size(), 2u) << "one line for Coin, one for Diamond";
  Engine::Storage::SetInterruptWritesForTests(false);
  // This write succeeds and re-arms the report, so the failure of 6 below is logged again. That
  // makes two Coin lines: one for 1, 2 and 3 together, one for 6.
  SaveGameData::SaveData(eData::Coin, 5);
  Engine::Storage::SetInterruptWritesForTests(true);
  SaveGameData::SaveData(eData::Coin, 6);
  Engine::Storage::SetInterruptWritesForTests(false);
  int coinLines = 0;
  for (const auto& line : log.Lines()) coinLines += line.text.rfind("Coin : ", 0) == 0;
  EXPECT_EQ(coinLines, 2);
  // 5 was the last value that reached the disk; the interrupted 6 left it in place.
  EXPECT_EQ(Decoded("Coin"), R"({"value":5})");
}

TEST_F(SaveStoreTest, DeleteAllSaveRemovesEveryDatFileAndNothingElse) {
  SaveGameData::SaveData(eData::Coin, 1);
  // Not written by the store and not named like its files, but it still goes: deletion works by
  // the extension alone.
  std::ofstream(dataDir.File("foreign.dat")) << "not ours";
  std::ofstream(dataDir.File("notes.txt")) << "keep";
  SaveGameManager::DeleteAllSave();
  EXPECT_TRUE(Engine::Storage::ListFiles({}, ".dat").empty());
  EXPECT_TRUE(Engine::Storage::Exists(dataDir.File("notes.txt")));
}

TEST(DataFieldTest, AFreshRecordHoldsEveryDefault) {
  DataField d;
  EXPECT_EQ(d.CurrentLevel, 1);
  EXPECT_TRUE(d.GDPR);
  // The default is -1 and not 0, because 0 is a real id, as the two lists below show.
  EXPECT_EQ(d.TrySkinSelectedID, -1);
  EXPECT_EQ(d.ListSkinUnlockedID, (std::vector<int>{0}));
  EXPECT_EQ(d.ListLevelUnlockID, (std::vector<int>{0}));
  EXPECT_TRUE(d.ListIdSkinSpin.empty());
  EXPECT_EQ(d.DayLogin, 1);
  // Exact comparison is fine here, since -1 has an exact float form and is never computed.
  EXPECT_EQ(d.CountDownTimeSpin, -1.0f);
  // Adding or removing a stored key has to be matched here. Other tests use this constant as the
  // number of files a complete profile has.
  EXPECT_EQ(kStoredKeyCount, 40);
}

}  // namespace
