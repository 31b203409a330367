// What keeps a profile when the files around it go wrong: a lost or replaced device id, a damaged save
// file, and what interrupted saves leave behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "Foundation/SaveData/GameDataControl.h"
#include "Foundation/SaveData/SaveGameData.h"
#include "Foundation/SaveData/SaveRecovery.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Storage.h"
#include "Support/TempDataDir.h"

using namespace Korvel::SaveData;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error.
std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every regular file of a folder by name, with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder, const std::string& extension = ".dat") {
  std::map<std::string, std::string> files;
  // With an error code a folder that does not exist gives an empty map instead of throwing. The
  // walk does not enter subfolders, so files set aside are not counted among the profile's own.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    // Only the last extension counts: a file set aside as "name.dat.1" has the extension ".1" and
    // is left out.
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      files[entry.path().filename().string()] = Slurp(entry.path());
    }
  }
  return files;
}

// Counts lines of Warning level that hold the given text; a match at another level does not count.
int WarningsContaining(const Engine::LogCapture& log, const std::string& part) {
  int count = 0;
  for (const Engine::LogLine& line : log.Lines()) {
    if (line.level == Engine::LogLevel::Warning && line.text.find(part) != std::string::npos) ++count;
  }
  return count;
}

class SaveRecoveryTest : public ::testing::Test {
 protected:
  // The check is installed for the whole program, not for one object, so TearDown takes it out
  // again and other tests run without it.
  void SetUp() override { SaveRecovery::InstallDeviceIdCheck(); }
  void TearDown() override { Engine::SystemInfo::SetDeviceIdCheck({}); }

  // A start of the game: the id is read afresh from the folder, then every key is loaded.
  static DataField Start(const TestSupport::TempDataDir& dir) {
    // Setting the path again stands for a new process: loading then has to work with what is on
    // disk, including a damaged or missing id file.
    Engine::Storage::SetDataPath(dir.path());
    DataField data;
    GameDataControl::LoadAllData(data);
    return data;
  }
  // Truncates first, so writing an empty text empties the file, which the "emptied" case relies
  // on.
  static void Write(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }
};

TEST_F(SaveRecoveryTest, AProfileSurvivesALostOrReplacedDeviceId) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; the path is
    // handed in.
    void (*damage)(const std::string& idFile);
    const char* said;  // how the warning names what was wrong
  };
  const Case cases[] = {
      {"deleted", [](const std::string& f) { fs::remove(f); }, "was missing"},
      {"emptied", [](const std::string& f) { Write(f, ""); }, "was damaged"},
      {"garbage", [](const std::string& f) { Write(f, "\x01\x02 not an id"); }, "was damaged"},
      {"another id", [](const std::string& f) { Write(f, "0123456789abcdef0123456789abcdef\n"); },
       "did not match the profile"},
  };
  for (const Case& c : cases) {
    TestSupport::TempDataDir dir;
    // The first start creates the id and a default file for each key, so the two saves below
    // change files that already exist.
    Start(dir);
    const std::string id = Engine::SystemInfo::deviceUniqueIdentifier();
    SaveGameData::SaveData(eData::Coin, 1234);
    SaveGameData::SaveData(eData::ListSkinUnlockedID, IntList{0, 3, 7});
    const auto before = Files(dir.path());
    ASSERT_EQ(before.size(), static_cast<size_t>(kStoredKeyCount)) << c.name;

    // Only the id file is damaged. Its copy is left alone, and that is where the id can be
    // recovered from.
    c.damage(dir.File(std::string(Engine::SystemInfo::kDeviceIdFile)));
    // Capturing begins after the setup, so the single line expected below can come only from the
    // start that repairs the id.
    Engine::LogCapture log;
    DataField data = Start(dir);

    EXPECT_EQ(data.Coin, 1234) << c.name;
    EXPECT_EQ(data.ListSkinUnlockedID, (IntList{0, 3, 7})) << c.name;
    EXPECT_EQ(Engine::SystemInfo::deviceUniqueIdentifier(), id) << c.name;
    EXPECT_EQ(Slurp(dir.File(std::string(Engine::SystemInfo::kDeviceIdFile))), id + "\n") << c.name;
    EXPECT_EQ(Files(dir.path()), before) << c.name << ": no file is added, moved or rewritten";
    EXPECT_EQ(WarningsContaining(log, c.said), 1) << c.name;
    EXPECT_EQ(log.Lines().size(), 1u) << c.name << ": the one warning says it all";
  }
}

// With both copies gone the old files cannot be read; they are moved aside untouched, never mixed with or
// overwritten by the fresh profile's, and this is said once.
TEST_F(SaveRecoveryTest, FilesNoCopyOfTheIdReadsAreSetAsideOnce) {
  TestSupport::TempDataDir dir;
  Start(dir);
  SaveGameData::SaveData(eData::Coin, 77);
  const auto old = Files(dir.path());
  // Both places that hold the id are removed, so the next start has to make a new one and cannot
  // decode what the old one scrambled.
  fs::remove(dir.File(std::string(Engine::SystemInfo::kDeviceIdFile)));
  fs::remove(dir.File(std::string(Engine::SystemInfo::kDeviceIdCopyFile)));

  Engine::LogCapture log;
  DataField fresh = Start(dir);
  // The 77 is not carried over: the new profile starts from the default.
  EXPECT_EQ(fresh.Coin, 0);
  const fs::path aside = fs::path(dir.path()) / kSetAsideFolder;
  EXPECT_EQ(Files(aside), old) << "every old file, byte for byte";
  const auto now = Files(dir.path());
  EXPECT_EQ(now.size(), static_cast<size_t>(kStoredKeyCount));
  // File names are derived from the id as well as the key, so a new id gives new names and the two
  // profiles cannot collide in the folder.
  for (const auto& [name, bytes] : now) EXPECT_EQ(old.count(name), 0u) << name << " is the new profile's";
  EXPECT_EQ(WarningsContaining(log, "written under another device id"), 1);
  EXPECT_TRUE(log.ContainsSubstring(aside.string()));

  // Cleared so that the next check sees only what a normal second start says.
  log.Clear();
  SaveGameData::SaveData(eData::Coin, 5);
  EXPECT_EQ(Start(dir).Coin, 5) << "the fresh profile is the profile now";
  EXPECT_EQ(WarningsContaining(log, "another device id"), 0) << "said once";
  EXPECT_EQ(Files(aside), old);

  // The same loss again: the second set of orphans joins the first without replacing any of it.
  const auto second = Files(dir.path());
  // A third id is forced here. The second profile's files become orphans in turn, under names
  // different from the first set, which is why the two counts simply add up.
  fs::remove(dir.File(std::string(Engine::SystemInfo::kDeviceIdFile)));
  fs::remove(dir.File(std::string(Engine::SystemInfo::kDeviceIdCopyFile)));
  Start(dir);
  const auto all = Files(aside);
  EXPECT_EQ(all.size(), old.size() + second.size());
  for (const auto& [name, bytes] : old) EXPECT_EQ(all.at(name), bytes);
}

TEST_F(SaveRecoveryTest, ADamagedFileIsKeptAsideBeforeTheDefaultReplacesIt) {
  TestSupport::TempDataDir dir;
  Start(dir);
  const std::string name = detail::FileName(eData::Diamond, Engine::SystemInfo::deviceUniqueIdentifier());
  // Each pass damages the same file name. The start in the first pass has already written a fresh
  // default there, so the second pass spoils a new file, and its remains meet a name already taken
  // in the folder.
  for (const char* damage : {"\x01\x02 first", "\x03\x04 second"}) {
    Write(dir.File(name), damage);
    Engine::LogCapture log;
    // The default comes back both times, but the damaged bytes must have been moved away before it
    // is written.
    EXPECT_EQ(Start(dir).Diamond, 0);
    EXPECT_TRUE(log.ContainsSubstring("Diamond : "));
  }
  const fs::path folder = fs::path(dir.path()) / kSetAsideFolder;
  EXPECT_EQ(Slurp(folder / name), "\x01\x02 first");
  EXPECT_EQ(Slurp(folder / (name + ".1")), "\x03\x04 second") << "a taken name is never overwritten";
}

TEST_F(SaveRecoveryTest, TemporaryFilesOfInterruptedSavesAreRemovedAtStart) {
  TestSupport::TempDataDir dir;
  const std::string dead = dir.File("123.dat.thrumbo-tmp-2147483000-4");  // no such process
  // The number after "tmp-" is the writer's process id. Using this test's own id makes the file
  // belong to a process that is certainly running.
  const std::string running = dir.File("123.dat.thrumbo-tmp-" + std::to_string(::getpid()) + "-9");
  Write(dead, "half");
  Write(running, "in flight");
  Engine::LogCapture log;
  Start(dir);
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(running)) << "a writer that still runs keeps its file";
  // The count of 1 covers the dead writer's file alone.
  EXPECT_TRUE(log.ContainsSubstring("removed 1 temporary files left by interrupted saves"));
}

}  // namespace
