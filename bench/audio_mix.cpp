// One second of output from 24 looping sources (the full beat stage plus music) and sound effects fired
// over them, rendered in sound-card-sized callbacks with a frame's commands handed over between them.
// Goal: under 20 ms per second of audio, and no allocation inside Render (counted with a replaced new).
// The master limiter on its own: one second of a mix under its ceiling (untouched) and of one far over it.
#include <benchmark/benchmark.h>

// The replaced operators below pair malloc with free; the compiler cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <numbers>
#include <vector>

#include "Platform/Audio/Mixer.h"
#include "Platform/Audio/detail/Limiter.h"
#include "Platform/Engine/Log.h"

namespace {
thread_local bool gCounting = false;
std::atomic<uint64_t> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (gCounting) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Engine;
using namespace Engine::Audio;

AudioClipPtr Tone(double hz, double seconds, int channels, double amplitude) {
  const auto frames = static_cast<size_t>(seconds * kOutputRate);
  std::vector<float> s(frames * channels);
  for (size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      s[i * channels + c] =
          static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * (1 + 0.01 * c) * i / kOutputRate));
  return AudioClip::Create("tone", std::move(s), channels, kOutputRate);
}

void MixOneSecond(benchmark::State& state, float loopPitch) {
  Log::SetConsoleLevel(LogLevel::Error);
  Mixer mixer;
  const GroupId music = mixer.AddGroup("Music", kMasterGroup);
  const GroupId fx = mixer.AddGroup("SoundFX", kMasterGroup);
  std::vector<VoiceId> loops;
  std::vector<AudioClipPtr> clips;
  for (int i = 0; i < 24; ++i) {
    clips.push_back(Tone(110.0 + 20 * i, 9.6, 2, 0.03));
    VoiceId v = mixer.CreateVoice();
    mixer.SetGroup(v, i == 0 ? music : fx, 0);
    mixer.SetPitch(v, loopPitch, 0);
    mixer.Play(v, clips.back(), 0, true, 0);
    loops.push_back(v);
  }
  VoiceId effects = mixer.CreateVoice();
  mixer.SetGroup(effects, fx, 0);
  auto click = Tone(1200, 0.12, 1, 0.2);
  mixer.VoiceSpectrum(loops[0], nullptr, 0);  // a visualizer reads one slot
  std::vector<float> spectrum(64);
  mixer.VoiceSpectrum(loops[0], spectrum.data(), 64);
  mixer.Publish();

  constexpr int kCallback = 512;
  std::vector<float> buffer(kCallback * 2);
  uint64_t allocations = 0;
  double renderSeconds = 0;
  int64_t frame = 0;
  for (auto _ : state) {
    // One second: 60 frames of commands, each followed by the callbacks that cover it.
    for (int f = 0; f < 60; ++f) {
      const int64_t at = mixer.RenderedFrames() + 2400;
      if (f % 6 == 0) mixer.PlayOneShot(effects, click, 0.8f, at);  // an effect every 100 ms
      mixer.SetVolume(loops[f % 24], f % 2 ? 0.9f : 1.0f, at);
      if (++frame % 576 == 0)  // a bar (9.6 s): every slot restarts on one sample
        for (size_t i = 0; i < loops.size(); ++i) mixer.Play(loops[i], clips[i], 0, true, at);
      mixer.VoiceSpectrum(loops[0], spectrum.data(), 64);
      mixer.Publish();
      const uint64_t before = gAllocations.load();
      const auto start = std::chrono::steady_clock::now();
      gCounting = true;
      for (int rendered = 0; rendered < kOutputRate / 60; rendered += kCallback / 2)
        mixer.Render(buffer.data(), kCallback / 2);
      gCounting = false;
      renderSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      allocations += gAllocations.load() - before;
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  state.counters["allocations_in_render"] = static_cast<double>(allocations);
  // Time inside Render per second of audio, as a share of one core (the goal is under 2).
  state.counters["render_percent_of_core"] = renderSeconds * 100.0 / static_cast<double>(state.iterations());
}

void BM_Mix24LoopsAndEffectsOneSecond(benchmark::State& state) { MixOneSecond(state, 1.0f); }
void BM_Mix24PitchedLoopsAndEffectsOneSecond(benchmark::State& state) { MixOneSecond(state, 1.01f); }
BENCHMARK(BM_Mix24LoopsAndEffectsOneSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix24PitchedLoopsAndEffectsOneSecond)->Unit(benchmark::kMillisecond);

void LimitOneSecond(benchmark::State& state, double amplitude) {
  std::vector<float> in(2 * kOutputRate), out(in.size());
  for (size_t i = 0; i < in.size(); ++i)  // twenty loops' worth of chords
    for (int k = 0; k < 20; ++k)
      in[i] += static_cast<float>(amplitude / 20 *
                                  std::sin(2 * std::numbers::pi * 110 * (1 + k % 5) * (i / 2 + 37 * k) / kOutputRate));
  detail::Limiter limiter;
  for (auto _ : state) {
    for (int done = 0; done < kOutputRate; done += 250)
      limiter.Process(in.data() + 2 * done, out.data() + 2 * done, 250);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["gain"] = limiter.gain();
}

void BM_LimiterUntouchedOneSecond(benchmark::State& state) { LimitOneSecond(state, 0.5); }
void BM_LimiterLimitingOneSecond(benchmark::State& state) { LimitOneSecond(state, 4.0); }
BENCHMARK(BM_LimiterUntouchedOneSecond)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LimiterLimitingOneSecond)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
