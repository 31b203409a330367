// What reporting costs the frame thread: 10,000 analytics events logged in one frame, the writer thread
// draining them to analytics.jsonl meanwhile (its own work is not counted; the queue is emptied between
// rounds). Goal: the vendor calls of one such frame under 2 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Analytics/Sdk/TrackingManager.h"
#include "FirebaseServices/Core/FirebaseInstance.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Storage.h"
#include "Platform/Vendors/Adjust/Adjust.h"
#include "Platform/Vendors/AnalyticsLog/AnalyticsLog.h"
#include "Platform/Vendors/Firebase/Analytics.h"
#include "Platform/Vendors/Firebase/Testing.h"

namespace {

using Vendors::Firebase::FirebaseAnalytics;
using Vendors::Firebase::Parameter;

constexpr int kEventsPerFrame = 10000;

// A scratch data folder for the run, removed at the end.
struct ScratchData {
  ScratchData() {
    char pattern[] = "/tmp/thrumbo-bench-XXXXXX";
    path = mkdtemp(pattern);
    Engine::Storage::SetDataPath(path);
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  }
  ~ScratchData() {
    Vendors::AnalyticsLog::Shutdown();
    Engine::Storage::SetDataPath("");
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

void Drain(benchmark::State& state) {
  state.PauseTiming();
  Vendors::AnalyticsLog::Flush();
  state.ResumeTiming();
}

void BM_FirebaseEventsInOneFrame(benchmark::State& state) {
  ScratchData data;
  FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
  for (auto _ : state) {
    for (int i = 0; i < kEventsPerFrame; ++i) {
      FirebaseAnalytics::LogEvent("game_screen", {Parameter("screen_open", "MenuHome"), Parameter("level", i),
                                                  Parameter("button_value_float", 0.5)});
    }
    Drain(state);
  }
  state.counters["events/frame"] = kEventsPerFrame;
}
BENCHMARK(BM_FirebaseEventsInOneFrame)->Unit(benchmark::kMillisecond);

// For comparison: building the same parameters without logging them (what the caller pays either way).
void BM_FirebaseParametersOnly(benchmark::State& state) {
  for (auto _ : state) {
    for (int i = 0; i < kEventsPerFrame; ++i) {
      const Parameter params[] = {Parameter("screen_open", "MenuHome"), Parameter("level", i),
                                  Parameter("button_value_float", 0.5)};
      benchmark::DoNotOptimize(params);
    }
  }
}
BENCHMARK(BM_FirebaseParametersOnly)->Unit(benchmark::kMillisecond);

void BM_AdjustEventsInOneFrame(benchmark::State& state) {
  ScratchData data;
  Vendors::Adjust::Adjust::Start(
      Vendors::Adjust::AdjustConfig("demo-app-token", Vendors::Adjust::AdjustEnvironment::Production));
  Vendors::Adjust::AdjustEvent event("demo-event");
  event.AddPartnerParameter("level", "3");
  for (auto _ : state) {
    for (int i = 0; i < kEventsPerFrame; ++i) Vendors::Adjust::Adjust::TrackEvent(event);
    Drain(state);
  }
}
BENCHMARK(BM_AdjustEventsInOneFrame)->Unit(benchmark::kMillisecond);

// For comparison: the same events through the tracking hub and its Firebase back-end (maps, name cleaning,
// the back-end's log line), which is what game code pays per event.
void BM_HubEventsInOneFrame(benchmark::State& state) {
  ScratchData data;
  namespace Sdk = KorvelSDK::Runtime::Analytics;
  Sdk::TrackingManager::ResetForTests();
  auto settings = std::make_shared<Sdk::GdkTrackingSettings>();
  settings->trackingTypes = Sdk::Types::TrackingType::Firebase;
  Sdk::TrackingManager::UseSettingsForTests(settings);
  Sdk::TrackingManager::Adapters();
  for (int i = 0; i < 100 && !KorvelSDK::Runtime::Core::FirebaseInstance::HasInstance(); ++i) {
    Vendors::Firebase::Testing::WaitForCompletions();
    Engine::Runtime::Step(1.0 / 60.0);
  }
  for (auto _ : state) {
    for (int i = 0; i < kEventsPerFrame; ++i) {
      Sdk::TrackingManager::LogEvent(
          "game_screen",
          Sdk::TrackingMap{{"screen_open", std::string("MenuHome")}, {"level", i}, {"button_value_float", 0.5}});
    }
    Drain(state);
  }
}
BENCHMARK(BM_HubEventsInOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
