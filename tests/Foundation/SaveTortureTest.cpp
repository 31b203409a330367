// The save store under abuse: a writer killed with SIGKILL at random moments, hundreds of times, never
// leaves a torn or emptied file, never touches the keys it was not writing, and what interrupted writes
// leave behind is cleaned at the next start; a data folder that cannot be written costs the profile
// nothing it already had and says so once a key.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/SaveData/GameDataControl.h"
#include "Foundation/SaveData/SaveGameData.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Storage.h"
#include "Support/TempDataDir.h"

using namespace Korvel::SaveData;
namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::map<std::string, std::string> DatFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& file : Engine::Storage::ListFiles(folder, ".dat"))
    files[fs::path(file).filename().string()] = Slurp(file);
  return files;
}

// The value a key's file holds now, as the store would read it; false when it does not decode.
template <class T>
bool Stored(eData key, T& out, std::string* why) {
  const std::string id = SaveUtility<T>::GetUDID();
  auto bytes = Engine::Storage::ReadAllBytes(detail::FileName(key, id));
  if (!bytes) return *why = "missing", false;
  detail::Scramble(*bytes, id);
  auto read = detail::DecodeValueText(std::string(bytes->begin(), bytes->end()));
  if (!detail::DecodeStored(read, out)) return *why = read.failure, false;
  return true;
}

std::vector<int> Unlocked(int count) {
  std::vector<int> ids(count);
  for (int i = 0; i < count; ++i) ids[i] = i;
  return ids;
}

class SaveTortureTest : public TestSupport::DataDirTest {};

TEST_F(SaveTortureTest, AWriterKilledAtRandomMomentsLeavesEveryFileOldOrNew) {
  DataField start;
  start.Diamond = 77;
  start.Music = false;
  start.ListSkinUnlockedID = {0, 5};
  start.Coin = 0;
  start.ListCharacterBeatUnlockedID = Unlocked(1);
  GameDataControl::SaveAllData(start);
  const std::string coinFile = detail::FileName(eData::Coin, SaveUtility<int>::GetUDID());
  const std::string listFile =
      detail::FileName(eData::ListCharacterBeatUnlockedID, SaveUtility<std::vector<int>>::GetUDID());
  auto others = DatFiles(dataDir.path());
  others.erase(coinFile);
  others.erase(listFile);
  ASSERT_EQ(others.size(), static_cast<size_t>(kStoredKeyCount - 2));

  std::mt19937 rng(14);
  int lastCoin = 0, kills = 0;
  const auto began = std::chrono::steady_clock::now();
  for (; kills < 300 && std::chrono::steady_clock::now() - began < std::chrono::seconds(25); ++kills) {
    const int base = lastCoin + 1;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The writer: the two keys, over and over, until it is killed (or, as a safety, after a while).
      for (int i = 0; i < 100000; ++i) {
        SaveGameData::SaveData(eData::Coin, base + i);
        SaveGameData::SaveData(eData::ListCharacterBeatUnlockedID, Unlocked(1 + (base + i) % 40));
      }
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 6000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    std::string why;
    int coin = -1;
    ASSERT_TRUE(Stored(eData::Coin, coin, &why)) << "after kill " << kills << ": " << why;
    ASSERT_GE(coin, lastCoin) << "a kill never brings back an older value";
    std::vector<int> list;
    ASSERT_TRUE(Stored(eData::ListCharacterBeatUnlockedID, list, &why)) << "after kill " << kills << ": " << why;
    ASSERT_FALSE(list.empty());
    ASSERT_EQ(list, Unlocked(int(list.size()))) << "a whole list, never a torn one";
    lastCoin = coin;
    if (kills % 50 == 0) {
      auto now = DatFiles(dataDir.path());
      for (const auto& [name, bytes] : others) ASSERT_EQ(now[name], bytes) << "a key nobody wrote changed";
    }
  }
  EXPECT_GE(kills, 100) << "too few kills in the time";
  EXPECT_GT(lastCoin, 0) << "the writer never got a value out";

  // The next start: temporaries of the killed writers go, and every key reads as it was left.
  Engine::Storage::RemoveStaleTemporaries();
  for (const auto& entry : fs::directory_iterator(dataDir.path()))
    EXPECT_EQ(entry.path().filename().string().find(".thrumbo-tmp-"), std::string::npos) << entry.path();
  auto now = DatFiles(dataDir.path());
  for (const auto& [name, bytes] : others) EXPECT_EQ(now[name], bytes);
  Engine::LogCapture log;
  DataField loaded;
  GameDataControl::LoadAllData(loaded);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  EXPECT_EQ(loaded.Diamond, 77);
  EXPECT_FALSE(loaded.Music);
  EXPECT_EQ(loaded.ListSkinUnlockedID, (std::vector<int>{0, 5}));
  EXPECT_EQ(loaded.Coin, lastCoin);
}

// A data folder that cannot be written (here: its path runs through a file): every key starts from its
// default, each key says once that its changes are not kept, and nothing throws or retries forever.
TEST_F(SaveTortureTest, AnUnwritableDataFolderGivesDefaultsAndOneLineAKey) {
  std::ofstream(dataDir.File("blocker")) << "a file where the data folder's parent should be";
  const auto previous = Engine::Storage::DataPathOverride();
  Engine::Storage::SetDataPath(dataDir.File("blocker/thrumbo"));
  Engine::LogCapture log;
  DataField loaded;
  GameDataControl::LoadAllData(loaded);
  for (int i = 0; i < 5; ++i) SaveGameData::SaveData(eData::Coin, 100 + i);
  Engine::Storage::SetDataPath(previous.value_or(""));

  EXPECT_EQ(loaded.CurrentLevel, 1);
  EXPECT_EQ(loaded.TrySkinSelectedID, -1);
  int keyLines = 0, coinLines = 0;
  for (const auto& line : log.Lines()) {
    keyLines += line.text.find(" : the file could not be written") != std::string::npos;
    coinLines += line.text.rfind("Coin : ", 0) == 0;
  }
  EXPECT_EQ(keyLines, kStoredKeyCount) << "one line for each key";
  EXPECT_EQ(coinLines, 1) << "a key that keeps failing is told once";
  EXPECT_LE(log.Lines().size(), static_cast<size_t>(kStoredKeyCount) + 3u)
      << "the folder's own trouble is told once, not once a file";
}

}  // namespace
