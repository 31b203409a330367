// The profile's file work: loading every key (39 files) and one write-through save.
// Runs in a temporary data folder (on the system's temporary file system) that it removes at the end.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "Foundation/SaveData/DataField.h"
#include "Foundation/SaveData/GameDataControl.h"
#include "Foundation/SaveData/SaveGameData.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Storage.h"

using namespace Korvel::SaveData;

namespace {

// Must be declared before the first save in a benchmark, since it points Storage at the scratch
// folder; its lifetime is the folder's.
class DataFolder {
 public:
  DataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "thrumbo-bench-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so pattern holds the real path
    // afterwards.
    if (mkdtemp(pattern.data())) path_ = pattern;
    Engine::Storage::SetDataPath(path_);
  }
  ~DataFolder() {
    // Storage is pointed away first, then the folder is deleted. The error_code overload reports a
    // failed delete through ec instead of throwing out of the destructor.
    Engine::Storage::SetDataPath("");
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }

 private:
  std::string path_;
};

// A profile of some size: a few dozen level records, unlocked characters and skins.
DataField PlayedProfile() {
  DataField data;
  data.Coin = 12345;
  for (int level = 1; level <= 40; ++level)
    data.DictLevelPlayInfoData.Add(level, LevelPlayInfoData(level, 5, 2, 3, 0, 0, 1, 1, 100));
  data.DictGameModePlayInfoData.Add(AnalyticID::GameModeName::beat_normal, GameModePlayInfoData(12));
  for (int id = 0; id < 20; ++id) data.ListCharacterBeatUnlockedID.push_back(id);
  for (int id = 0; id < 10; ++id) data.ListSkinUnlockedID.push_back(id);
  return data;
}

void BM_LoadWholeProfile(benchmark::State& state) {
  DataFolder folder;
  GameDataControl::SaveAllData(PlayedProfile());
  for (auto _ : state) {
    // A fresh DataField each pass, so the coin check below sees what was loaded and not a value
    // left from the pass before.
    DataField data;
    GameDataControl::LoadAllData(data);
    benchmark::DoNotOptimize(data.Coin);
    if (data.Coin != 12345) state.SkipWithError("the profile did not read back");
  }
  // Counts keys, not whole loads, so the items-per-second figure is per stored key.
  state.SetItemsProcessed(state.iterations() * kStoredKeyCount);
}
BENCHMARK(BM_LoadWholeProfile)->Unit(benchmark::kMicrosecond);

void BM_SaveOneKey(benchmark::State& state) {
  DataFolder folder;
  int coin = 0;
  // The coin goes up before each save, so no two saves in a row write the same value.
  for (auto _ : state) SaveGameData::SaveData(eData::Coin, ++coin);
}
BENCHMARK(BM_SaveOneKey)->Unit(benchmark::kMicrosecond);

void BM_SaveLevelStatistics(benchmark::State& state) {
  DataFolder folder;
  // Built once outside the loop, so only saving the 40 level records is timed.
  DataField data = PlayedProfile();
  for (auto _ : state) SaveGameData::SaveData(eData::DictLevelPlayInfoData, data.DictLevelPlayInfoData);
}
BENCHMARK(BM_SaveLevelStatistics)->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out instead of BENCHMARK_MAIN so the log level is set once, before any benchmark runs.
int main(int argc, char** argv) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
