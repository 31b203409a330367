// The reward effects' hot paths: a pooled icon handed out and given back (the queue rotation included),
// and one frame of the audio visualizer over a playing source (its own spectrum and 32 bars).
// Goals: a hand-out and return under 2 µs; a visualizer frame under 50 µs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Audio/AudioVisualizer.h"
#include "Foundation/Pooling/PoolingManager.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/UI/UI.h"

namespace {

using Korvel::ObjectPool::BasePooling;
using Korvel::ObjectPool::ePoolName;
using Korvel::ObjectPool::PoolingManager;

// Both benchmarks call this first. The reset comes before the UI install, so leftovers of an
// earlier run are cleared before anything new is set up.
void Setup() {
  Engine::Log::SetOutputEnabled(false);
  Engine::Runtime::ResetAll();
  Engine::UI::Install();
}

void BM_PoolHandOutAndReturn(benchmark::State& state) {
  Setup();
  Engine::Resources::RegisterTemplate("Bench/Pooled",
                                      [](Engine::GameObject& root) { root.AddComponent<BasePooling>(); });
  PoolingManager* pools = nullptr;
  {
    Engine::BuildScope scope;
    pools = Engine::GameObject::Create("Pools")->AddComponent<PoolingManager>();
    // The timed loop reads entry 25 of this pool's first list, so at least 26 copies must exist by
    // then; keep the 50 above that.
    pools->Serializers.poolAsset = {{"ItemShowUI", ePoolName::ItemShowUI, {"Bench/Pooled"}, 50}};
  }
  Engine::GameObject* parent = Engine::GameObject::Create("Parent");
  for (auto _ : state) {
    BasePooling* copy = pools->GetObject(ePoolName::ItemShowUI, parent, {1, 2, 0}, {}, {}, 0);
    // Giving the copy back within the iteration keeps the pool level; without it every pass would
    // hold one more copy.
    copy->Disable();
    // Showing an idle copy directly walks the queue to take it out.
    BasePooling* idle = pools->DisPoolers[ePoolName::ItemShowUI][0][25].get();
    // Activating the copy bypasses GetObject, and the Disable after it puts the copy back, so the
    // next pass finds an idle one again.
    idle->gameObject()->SetActive(true);
    idle->Disable();
  }
  Engine::Runtime::ResetAll();
}
BENCHMARK(BM_PoolHandOutAndReturn);

void BM_VisualizerFrame(benchmark::State& state) {
  Setup();
  Engine::AudioOutput::Open();
  // The visualizer names this template by string, so it is registered before the component is
  // built.
  Engine::Resources::RegisterTemplate("Bench/Bar", [](Engine::GameObject& root) {
    auto* rect = root.AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({10, 14});
    auto* bar = root.AddComponent<Korvel::Audio::VisualizerObjectController>();
    bar->MainRect = rect;
    bar->MainImg = root.AddComponent<Engine::UI::Image>();
  });
  // Two seconds of mono at 48,000 samples a second. A 1000 Hz cycle takes 48 samples, so the
  // 96,000 hold exactly 2,000 cycles and the loop joins without a jump.
  std::vector<float> tone(48000 * 2);
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = float(0.5 * std::sin(2 * std::numbers::pi * 1000 * double(i) / 48000));
  auto clip = Engine::AudioClip::Create("tone", std::move(tone), 1, 48000);
  Engine::GameObject* go = nullptr;
  {
    Engine::BuildScope scope;
    go = Engine::GameObject::Create("Visualizer");
    go->AddComponent<Engine::UI::Canvas>();
    auto* source = go->AddComponent<Engine::AudioSource>();
    source->SetClip(clip);
    source->SetLoop(true);
    auto* v = go->AddComponent<Korvel::Audio::AudioVisualizer>();
    v->audioSource = source;
    v->barTemplate = "Bench/Bar";
  }
  // Ten untimed frames, a sixth of a second, keep start-up work out of the figure.
  for (int i = 0; i < 10; ++i) Engine::Runtime::Step(1.0 / 60.0);
  auto* v = go->GetComponent<Korvel::Audio::AudioVisualizer>();
  // Update is called directly, not through Runtime::Step, so the rest of an engine frame is not
  // measured.
  for (auto _ : state) v->Update();
  Engine::AudioOutput::Close();
  Engine::Runtime::ResetAll();
}
BENCHMARK(BM_VisualizerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
