// The beat stage as the game runs it, headless on the null audio device:
//   BM_StageFrame      one frame with seven characters dancing and the picker of twenty shown: the frame
//                      thread's whole step (sequences, tweens, skeletons, layout, draw list, audio hand-over).
//                      Goal: under 1 ms.
//   BM_EnterStage      from a running game (services up, as from home) to the stage standing: the scene
//                      built, the menu and its picker made, the first frame drawn. Goal: under 300 ms.
//   BM_TwentyCharacters  every character placed once (so all twenty skeletons and atlases are loaded),
//                      then seven dancing; reports the process's resident memory. Goal: under 150 MB.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Beat/CharacterBeatUIController.h"
#include "Beat/GameBeatMenu.h"
#include "Beat/SelectBeatItemUIController.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Storage.h"
#include "Platform/UI/UI.h"
#include "Scenes/GamePlayBeatScene.h"

namespace {

using Thrumbo::GameBeatMenu;

void Step(int frames) {
  for (int i = 0; i < frames; ++i) Engine::Runtime::Step(1.0 / 60.0);
}

// A data folder of its own, the null device, the stage loaded with its services; answers its menu.
GameBeatMenu* OpenStage() {
  static std::string folder;
  if (folder.empty()) {
    folder = (std::filesystem::temp_directory_path() / "thrumbo-bench-beat").string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Engine::Storage::SetDataPath(folder);
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    Engine::UI::Install();
    Engine::AudioOutput::Open();
    Thrumbo::RegisterGamePlayBeatScene();
  }
  Engine::SceneManager::LoadScene("GamePlayBeat");
  Step(3);
  return GameBeatMenu::Instance();
}

void Place(GameBeatMenu* menu, int slot, int item) {
  menu->listCharacterBeatUIControl[slot]->CheckSelectBeat(menu->listSelectBeatItemControl[item].get());
}

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

void BM_StageFrame(benchmark::State& state) {
  GameBeatMenu* menu = OpenStage();
  for (int i = 0; i < Thrumbo::kStageSlots; ++i) Place(menu, i, i * 2);
  Step(120);
  for (auto _ : state) Engine::Runtime::Step(1.0 / 60.0);
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

void BM_EnterStage(benchmark::State& state) {
  OpenStage();
  for (auto _ : state) {
    Engine::SceneManager::LoadScene("GamePlayBeat");
    Step(3);
    benchmark::DoNotOptimize(GameBeatMenu::Instance());
  }
}
BENCHMARK(BM_EnterStage)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TwentyCharacters(benchmark::State& state) {
  GameBeatMenu* menu = OpenStage();
  for (auto _ : state) {
    for (int round = 0; round < 3; ++round) {
      for (int i = 0; i < Thrumbo::kStageSlots && round * 7 + i < 20; ++i) Place(menu, i, round * 7 + i);
      Step(30);
      menu->ReplayBeatBtnClick();
      Step(60);
    }
    for (int i = 0; i < Thrumbo::kStageSlots; ++i) Place(menu, i, 13 + i);
    Step(60);
  }
  state.counters["resident_MB"] = static_cast<double>(ResidentKilobytes()) / 1024.0;
}
BENCHMARK(BM_TwentyCharacters)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
