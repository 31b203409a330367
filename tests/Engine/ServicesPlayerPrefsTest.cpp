/*
 * Checks that preferences live in memory, reach the data folder only through Save, and are read
 * back on first use after an Unload. Tests set values, call Restart to drop the memory, then query
 * again to see what the file held. Some write the file by hand to test damaged or foreign content.
 * The loaded values are shared by the whole process, so the fixture unloads them around each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Storage.h"
#include "Support/TempDataDir.h"

namespace {

namespace Prefs = Engine::PlayerPrefs;
using Engine::LogCapture;

// Unloads on both sides of a test, so neither values left by earlier code nor those of this test
// reach the next one.
class ServicesPlayerPrefsTest : public TestSupport::DataDirTest {
 protected:
  void SetUp() override { Prefs::Unload(); }
  void TearDown() override { Prefs::Unload(); }

  // Forgets the values in memory, as a new run of the game would.
  static void Restart() { Prefs::Unload(); }
};

TEST_F(ServicesPlayerPrefsTest, ValuesSurviveAFreshLoadAfterSave) {
  Prefs::SetInt("SessionCount", 3);
  // The smallest int, written as a subtraction because 2147483648 does not fit an int literal
  // before the minus applies.
  Prefs::SetInt("Negative", -2147483647 - 1);
  Prefs::SetFloat("Volume", 0.1f);
  Prefs::SetFloat("Whole", 2.0f);
  Prefs::SetString("LastSessionDate", "2026-12-30");
  Prefs::SetString("Unicode", "caf\xC3\xA9 \"quoted\"\n");
  Prefs::SetString("Empty", "");
  Prefs::Save();

  Restart();
  EXPECT_EQ(Prefs::GetInt("SessionCount"), 3);
  EXPECT_EQ(Prefs::GetInt("Negative"), -2147483647 - 1);
  EXPECT_EQ(Prefs::GetFloat("Volume"), 0.1f);
  EXPECT_EQ(Prefs::GetFloat("Whole"), 2.0f) << "a whole float stays a float";
  // The int getter falls back to -1, which proves that 2.0 was not stored as the integer 2.
  EXPECT_EQ(Prefs::GetInt("Whole", -1), -1);
  EXPECT_EQ(Prefs::GetString("LastSessionDate"), "2026-12-30");
  EXPECT_EQ(Prefs::GetString("Unicode"), "caf\xC3\xA9 \"quoted\"\n");
  EXPECT_TRUE(Prefs::HasKey("Empty"));
  // An empty string that was stored counts as a value, so the default is not used.
  EXPECT_EQ(Prefs::GetString("Empty", "default"), "");

  auto file = Engine::Json::Parse(Engine::Storage::ReadAllText(Prefs::kFileName).value_or(""));
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ((*file)["SessionCount"], 3);
  // Widening 0.1f to double and printing that would give 0.10000000149011612. The file must hold
  // the short form, which still reads back as exactly 0.1f above.
  EXPECT_EQ((*file)["Volume"].dump(), "0.1") << "floats are written readably";
}

TEST_F(ServicesPlayerPrefsTest, ChangesWithoutSaveAreNotOnDisk) {
  Prefs::SetInt("Saved", 1);
  Prefs::Save();
  Prefs::SetInt("Saved", 2);
  Prefs::SetInt("Unsaved", 5);
  Restart();
  EXPECT_EQ(Prefs::GetInt("Saved"), 1);
  EXPECT_FALSE(Prefs::HasKey("Unsaved"));
}

TEST_F(ServicesPlayerPrefsTest, EachKeyHoldsOneTypeAndOtherTypesAnswerTheDefault) {
  Prefs::SetInt("k", 7);
  EXPECT_EQ(Prefs::GetFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(Prefs::GetString("k", "d"), "d");
  Prefs::SetString("k", "text");
  EXPECT_EQ(Prefs::GetInt("k", -4), -4) << "setting another type replaces the value";
  EXPECT_EQ(Prefs::GetString("k"), "text");
  EXPECT_EQ(Prefs::GetInt("missing"), 0);
  EXPECT_EQ(Prefs::GetFloat("missing"), 0.0f);
  EXPECT_EQ(Prefs::GetString("missing"), "");
  EXPECT_EQ(Prefs::GetInt("missing", 9), 9);
}

TEST_F(ServicesPlayerPrefsTest, DeletionsPersist) {
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  Prefs::Save();
  Prefs::DeleteKey("a");
  EXPECT_FALSE(Prefs::HasKey("a"));
  // The deletion needs its own Save; without it the Restart would bring "a" back from the first
  // one.
  Prefs::Save();
  Restart();
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_EQ(Prefs::GetInt("b"), 2);

  Prefs::DeleteAll();
  Prefs::Save();
  Restart();
  EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(ServicesPlayerPrefsTest, ADamagedFileWarnsOnceAndStartsEmpty) {
  // A cut-off object, a text that is no JSON, and two valid documents whose top level is not an
  // object.
  const char* damaged[] = {"{\"SessionCount\": 3", "[1,2,3]", "\x01\x02garbage", "\"text\""};
  for (const char* content : damaged) {
    std::ofstream(dataDir.File(std::string(Prefs::kFileName)), std::ios::trunc) << content;
    Restart();
    // Capture starts before the first query, since that query loads the file. The second query
    // finds it loaded already, so one warning is expected, not two.
    LogCapture log;
    EXPECT_FALSE(Prefs::HasKey("SessionCount")) << content;
    EXPECT_EQ(Prefs::GetInt("SessionCount", 0), 0) << content;
    ASSERT_EQ(log.Lines().size(), 1u) << content;
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Warning);

    Prefs::SetInt("SessionCount", 1);
    Prefs::Save();
    Restart();
    EXPECT_EQ(Prefs::GetInt("SessionCount"), 1) << "the next save replaces the damaged file";
  }
}

TEST_F(ServicesPlayerPrefsTest, ForeignValuesInAHandEditedFileAreSkipped) {
  // Written before any preference is touched, so the first GetInt loads it. 99999999999 is skipped
  // because it exceeds the int maximum of 2147483647; the skipping leaves no log line.
  std::ofstream(dataDir.File(std::string(Prefs::kFileName)))
      << R"({"ok": 4, "flag": true, "list": [1], "huge": 99999999999, "obj": {}, "name": "n", "f": 1.25})";
  LogCapture log;
  EXPECT_EQ(Prefs::GetInt("ok"), 4);
  EXPECT_FALSE(Prefs::HasKey("flag"));
  EXPECT_FALSE(Prefs::HasKey("list"));
  EXPECT_FALSE(Prefs::HasKey("huge"));
  EXPECT_FALSE(Prefs::HasKey("obj"));
  EXPECT_EQ(Prefs::GetString("name"), "n");
  EXPECT_EQ(Prefs::GetFloat("f"), 1.25f);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ServicesPlayerPrefsTest, ANewDataFolderHasItsOwnPreferences) {
  Prefs::SetInt("here", 1);
  Prefs::Save();
  {
    // Moves the data folder for this block only. The preferences must notice both the move and the
    // return by themselves, as no Unload is called here.
    TestSupport::TempDataDir other;
    EXPECT_FALSE(Prefs::HasKey("here"));
    Prefs::SetInt("there", 2);
    Prefs::Save();
  }
  EXPECT_EQ(Prefs::GetInt("here"), 1);
  EXPECT_FALSE(Prefs::HasKey("there"));
}

}  // namespace
