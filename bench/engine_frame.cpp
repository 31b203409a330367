// One frame of 2,000 active objects, each with a per-frame component and a running timed sequence.
#include <benchmark/benchmark.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"

namespace {

struct Spinner : Engine::Component {
  float angle = 0;
  int ticks = 0;
  void Awake() override { StartCoroutine(Tick()); }
  void Update() override { angle += 0.5f; }
  // The loop has no exit, so the sequence keeps running as long as its object does. A 0.05 s wait
  // spans about three 1/60 s frames, so most frames find it still waiting.
  Engine::Routine Tick() {
    while (true) {
      ++ticks;
      co_await Engine::WaitForSeconds{0.05};
    }
  }
};

void BM_Frame2000Objects(benchmark::State& state) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  Engine::Runtime::Reset();
  for (int i = 0; i < 2000; ++i) {
    auto* parent = Engine::GameObject::Create("o" + std::to_string(i));
    parent->AddComponent<Spinner>();
  }
  // One untimed frame takes the first-step cost of the 2,000 new objects out of the measurement.
  Engine::Runtime::Step(1.0 / 60.0);
  for (auto _ : state) Engine::Runtime::Step(1.0 / 60.0);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_Frame2000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
