// One frame of 10,000 running tweens: plain values, scene objects' transforms, and tweens inside sequences.
// Goal: under 1 ms per frame, and no allocation per frame once they run (counted with a replaced new).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Tween/Tween.h"

namespace {
bool gCounting = false;
std::atomic<uint64_t> gAllocations{0};
}  // namespace

// The counting new and its deletes go through these out-of-line helpers, so the compiler does not pair
// an inlined free with the replaced new and warn about a mismatch that is not there.
[[gnu::noinline]] static void* Acquire(std::size_t size) { return std::malloc(size ? size : 1); }
[[gnu::noinline]] static void Release(void* p) { std::free(p); }

void* operator new(std::size_t size) {
  if (gCounting) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = Acquire(size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }

namespace {

constexpr int kTweens = 10000;
constexpr double kFrame = 1.0 / 60.0;

Tween::Ease EaseFor(int i) { return static_cast<Tween::Ease>(i % Tween::kEaseCount); }
float DurationFor(int i) { return 0.5f + static_cast<float>(i % 16) * 0.1f; }

// Runs the measured frames and reports time and allocations per frame.
void MeasureFrames(benchmark::State& state) {
  for (int i = 0; i < 10; ++i) Tween::Manager::Step(kFrame, kFrame);  // every tween has started
  uint64_t frames = 0;
  gAllocations = 0;
  for (auto _ : state) {
    gCounting = true;
    Tween::Manager::Step(kFrame, kFrame);
    gCounting = false;
    ++frames;
  }
  state.counters["tweens"] = Tween::Manager::ActiveCount();
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(gAllocations) / frames : 0;
}

void BM_Step10000Values(benchmark::State& state) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  Tween::Manager::Reset();
  Tween::Manager::Reserve(kTweens);
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[i];
    Tween::To(
        Tween::Target::Pointer(v), [v] { return *v; }, [v](float x) { *v = x; }, 100.0f, DurationFor(i))
        .SetEase(EaseFor(i))
        .SetLoops(-1, Tween::LoopType::Yoyo)
        .SetUnscaledTime(i % 2 == 0);
  }
  MeasureFrames(state);
  benchmark::DoNotOptimize(values.data());
  Tween::Manager::Reset();
}
BENCHMARK(BM_Step10000Values)->Unit(benchmark::kMicrosecond);

void BM_Step10000Transforms(benchmark::State& state) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  Engine::Runtime::Reset();
  Tween::Manager::Reset();
  Tween::Manager::Reserve(kTweens);
  // 2,500 objects with four tweens each: a move, a scale, a shake and a path.
  for (int i = 0; i < kTweens / 4; ++i) {
    Engine::Transform& t = Engine::GameObject::Create("o" + std::to_string(i))->transform();
    Tween::LocalMove(t, Engine::Vec3{50, 20, 0}, DurationFor(i))
        .SetEase(EaseFor(i))
        .SetLoops(-1, Tween::LoopType::Yoyo);
    Tween::Scale(t, 1.2f, DurationFor(i + 1)).SetLoops(-1, Tween::LoopType::Yoyo);
    Tween::ShakeRotation(t, 1.0f, Engine::Vec3{0, 0, 15}).SetLoops(-1);
    Tween::LocalPath(t, {Engine::Vec3{1, 2, 0}, Engine::Vec3{3, -1, 0}, Engine::Vec3{5, 0, 0}}, 1.5f)
        .SetLoops(-1, Tween::LoopType::Yoyo);
  }
  MeasureFrames(state);
  Tween::Manager::Reset();
  Engine::Runtime::Reset();
}
BENCHMARK(BM_Step10000Transforms)->Unit(benchmark::kMicrosecond);

void BM_Step2000SequencesOf5(benchmark::State& state) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  Tween::Manager::Reset();
  Tween::Manager::Reserve(kTweens + kTweens / 5);
  std::vector<float> values(kTweens, 0.0f);
  auto move = [&](int i) {
    float* v = &values[i];
    return Tween::To(
        Tween::Target::Pointer(v), [v] { return *v; }, [v](float x) { *v = x; }, 10.0f, 0.3f);
  };
  for (int s = 0; s < kTweens / 5; ++s) {
    int i = s * 5;
    Tween::NewSequence()
        .Append(move(i))
        .Join(move(i + 1))
        .Append(move(i + 2))
        .Insert(0.1f, move(i + 3))
        .Append(move(i + 4))
        .SetLoops(-1, Tween::LoopType::Yoyo);
  }
  MeasureFrames(state);
  benchmark::DoNotOptimize(values.data());
  Tween::Manager::Reset();
}
BENCHMARK(BM_Step2000SequencesOf5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
