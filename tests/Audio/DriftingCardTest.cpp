// The bar grid on a sound card whose clock drifts against the frame clock: the game's bar clock runs on
// frame time, the card on its own crystal, and the frame side's estimate of the card's clock moves in steps.
// Restarts at the bars are placed on the grid's samples, so they land exactly where the loops already are.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "AudioTestUtil.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/BarGrid.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Time.h"
#include "SimulatedCard.h"
#include "Support/EngineFixture.h"

using namespace Engine;
using namespace Engine::Audio;

namespace {

using AudioTest::Hook;

// The beat manager's bar clock in miniature: game-time bars, each one posted inside an OnBar scope.
class BarClock : public Component {
 public:
  int64_t barFrames = 0;
  std::function<void(int)> onBar;
  void Begin() { StartCoroutine(Clock()); }

 private:
  Routine Clock() {
    if (bar_ == 0) BarGrid::Start(barFrames);
    {
      BarGrid::OnBar bar;
      onBar(bar_++);
    }
    co_await WaitForSeconds{static_cast<double>(barFrames) / kOutputRate};
    StartCoroutine(Clock());
  }
  int bar_ = 0;
};

void RestartAsASlotDoes(AudioSource* source, const AudioClipPtr& loop) {
  source->SetClip(nullptr);  // StopBeat: clear the clip
  source->SetLoop(true);
  source->SetVolume(1);
  source->SetClip(loop);
  source->Play();
}

class GridOnACard : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AudioListener::SetVolume(1);
    AudioListener::SetPause(false);
  }
  void TearDown() override {
    EngineTest::TearDown();
    AudioOutput::Close();
  }
  // 100 ppm fast for the first half of the run, then 100 ppm slow.
  AudioTest::SimulatedCard* OpenDriftingCard(double switchAt, uint32_t seed) {
    auto card = std::make_unique<AudioTest::SimulatedCard>(
        [switchAt](double t) { return t < switchAt ? 100.0 : -100.0; }, seed);
    AudioTest::SimulatedCard* raw = card.get();
    AudioOutput::Open(std::move(card));
    return raw;
  }
  std::vector<AudioSource*> Slots(int count) {
    std::vector<AudioSource*> slots;
    for (int i = 0; i < count; ++i) {
      auto* source = GameObject::Create("slot")->AddComponent<AudioSource>();
      source->SetPlayOnAwake(false);
      source->SetBindToGameTime(true);
      slots.push_back(source);
    }
    return slots;
  }
  static std::vector<AudioClipPtr> Loops(int64_t frames) {
    std::vector<AudioClipPtr> loops;
    for (double hz : {110.0, 165.0, 220.0})
      loops.push_back(AudioTest::Sine(AudioTest::LoopFrequency(hz, frames), frames, 0.25));
    return loops;
  }
  static void Jittered(std::mt19937& rng, double seconds, const std::function<void()>& perFrame = {}) {
    std::uniform_real_distribution<double> dt(0.004, 0.045);
    for (double end = Time::frameUnscaledTime() + seconds; Time::frameUnscaledTime() < end;) {
      Runtime::Step(dt(rng));
      if (perFrame) perFrame();
    }
  }
};

struct DriftCase {
  const char* name;
  int64_t barFrames;
};

class DriftingCard : public GridOnACard, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(DriftingCard, ThirtyBarsOfThreeLoopsRestartOnTheGridAndRunOnUntouched) {
  const int64_t bar = GetParam().barFrames;
  const double barSeconds = static_cast<double>(bar) / kOutputRate;
  AudioTest::SimulatedCard* card = OpenDriftingCard(barSeconds * 15, 17);
  const auto loops = Loops(bar);
  const auto slots = Slots(3);
  const int joinBar = 3;  // the third character lands during bar 2 and starts with bar 3

  std::vector<std::vector<int64_t>> restarts(slots.size());
  auto* clock = GameObject::Create("BeatManager")->AddComponent<BarClock>();
  clock->barFrames = bar;
  clock->onBar = [&](int n) {
    for (size_t i = 0; i < slots.size(); ++i) {
      if (i == 2 && n < joinBar) continue;
      RestartAsASlotDoes(slots[i], loops[i]);
      restarts[i].push_back(AudioOutput::Mixer().Status(slots[i]->voice()).lastPlayAt);
    }
  };
  std::mt19937 rng(23);
  Jittered(rng, 0.37);
  clock->Begin();  // the first character lands mid-frame
  double lowest = card->offset(), highest = lowest;
  Jittered(rng, barSeconds * 30 + 0.3, [&] {
    lowest = std::min(lowest, card->offset());
    highest = std::max(highest, card->offset());
  });

  // The card really drifted: the estimate moved by far more than the half-millisecond steps it takes.
  EXPECT_GT(highest - lowest, 0.005 * kOutputRate);
  const int64_t origin = BarGrid::Origin();
  ASSERT_EQ(restarts[0].size(), 31u);
  ASSERT_EQ(restarts[2].size(), 31u - joinBar);
  for (size_t i = 0; i < slots.size(); ++i) {
    const int first = i == 2 ? joinBar : 0;
    for (size_t k = 0; k < restarts[i].size(); ++k)
      ASSERT_EQ(restarts[i][k], origin + static_cast<int64_t>(first + k) * bar) << "slot " << i << " restart " << k;
  }
  EXPECT_EQ(AudioOutput::Mixer().Crossfades(), 0u);

  // What is heard is the loops running on untouched: two from bar 0, the third from bar 3.
  const auto out = AudioTest::Channel(card->rendered, 0);
  const auto end = static_cast<size_t>(origin + 30 * bar);
  ASSERT_GT(out.size(), end);
  float worst = 0;
  size_t worstAt = 0;
  for (size_t s = static_cast<size_t>(origin); s < end; s += 3) {
    const auto into = static_cast<int64_t>(s) - origin;
    float ideal = loops[0]->data()[into % bar] + loops[1]->data()[into % bar];
    if (into >= joinBar * bar) ideal += loops[2]->data()[into % bar];
    if (std::abs(out[s] - ideal) > worst) {
      worst = std::abs(out[s] - ideal);
      worstAt = s;
    }
  }
  EXPECT_LE(worst, 1e-6f) << "at sample " << worstAt << ", bar " << (worstAt - origin) / bar;
}

INSTANTIATE_TEST_SUITE_P(Bars, DriftingCard,
                         ::testing::Values(DriftCase{"Normal", SecondsToFrames(9.6)},
                                           DriftCase{"Horror", SecondsToFrames(6.857)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridOnACard, APauseHoldsTheGridAndTheLoopsTogether) {
  const int64_t bar = SecondsToFrames(1.2);
  AudioTest::SimulatedCard* card = OpenDriftingCard(4.0, 5);
  const auto loops = Loops(bar);
  const auto slots = Slots(3);
  std::vector<int64_t> restarts;
  std::vector<int64_t> origins;
  auto* clock = GameObject::Create("BeatManager")->AddComponent<BarClock>();
  clock->barFrames = bar;
  clock->onBar = [&](int) {
    for (size_t i = 0; i < slots.size(); ++i) RestartAsASlotDoes(slots[i], loops[i]);
    restarts.push_back(AudioOutput::Mixer().Status(slots[0]->voice()).lastPlayAt);
    origins.push_back(BarGrid::Origin());
  };
  // An ad covers the game from 3.0 s to 4.7 s of real time: the time scale is 0 meanwhile.
  int64_t holdAt = -1, releaseAt = -1;
  auto* ad = GameObject::Create("ad")->AddComponent<Hook>();
  ad->onUpdate = [&] {
    const double t = Time::frameUnscaledTime();
    if (holdAt < 0 && t >= 3.0) {
      Time::SetTimeScale(0);
      holdAt = AudioOutput::MeantSample();
    } else if (holdAt >= 0 && releaseAt < 0 && t >= 4.7) {
      Time::SetTimeScale(1);
      releaseAt = AudioOutput::MeantSample();
    }
  };
  std::mt19937 rng(9);
  Jittered(rng, 0.2);
  const int64_t start = AudioOutput::MeantSample();
  clock->Begin();
  Jittered(rng, 9.0);

  ASSERT_GT(releaseAt, holdAt);
  ASSERT_GE(restarts.size(), 6u);
  EXPECT_EQ(origins.front(), start);
  // Every bar is on the grid, and the grid moved on by exactly the held samples (within the frame the hold
  // was seen in).
  for (size_t k = 0; k < restarts.size(); ++k) EXPECT_EQ(restarts[k], origins[k] + static_cast<int64_t>(k) * bar) << k;
  const int64_t shift = origins.back() - origins.front();
  EXPECT_NEAR(static_cast<double>(shift), static_cast<double>(releaseAt - holdAt), 0.05 * kOutputRate);
  EXPECT_EQ(AudioOutput::Mixer().Crossfades(), 0u);

  const auto out = AudioTest::Channel(card->rendered, 0);
  const int64_t origin = origins.back();
  // Silent while held; after it, the loops are where an unpaused run would have them, moved on by the hold.
  EXPECT_EQ(AudioTest::Peak(out, static_cast<size_t>(holdAt + 2 * kFadeFrames), static_cast<size_t>(releaseAt)), 0.0f);
  float worst = 0;
  for (size_t s = static_cast<size_t>(releaseAt + 2 * kFadeFrames); s + 2 * kOutputRate < out.size(); s += 5) {
    const int64_t into = static_cast<int64_t>(s) - origin;
    const float ideal = loops[0]->data()[into % bar] + loops[1]->data()[into % bar] + loops[2]->data()[into % bar];
    worst = std::max(worst, std::abs(out[s] - ideal));
  }
  EXPECT_LE(worst, 1e-6f);
}

// Where a bar asked for lands: on the nearest grid sample, or, far off the grid, on a fresh grid.
struct SnapCase {
  const char* name;
  double intoBar;  // seconds after a bar sample that the bar is asked for
  int barsOn;      // which bar (from the one before) it lands on; -1: the grid starts again on it
};

class BarSnap : public GridOnACard, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(BarSnap, ABarAskedForNearTheGridLandsOnIt) {
  const SnapCase& c = GetParam();
  AudioOutput::Open();  // the null device: samples follow the frame clock exactly
  Frames(3);
  const int64_t bar = kOutputRate;  // one-second bars
  const int64_t origin = BarGrid::Start(bar);
  EXPECT_EQ(origin, AudioOutput::MeantSample());
  EXPECT_TRUE(BarGrid::IsRunning());
  EXPECT_EQ(BarGrid::NextBar(), origin);
  Frames(1, 2.0 + c.intoBar);
  const int64_t now = AudioOutput::MeantSample();
  EXPECT_EQ(BarGrid::NextBar(), origin + 3 * bar);
  EXPECT_NEAR(BarGrid::SecondsToNextBar(), 1.0 - c.intoBar, 1e-4);
  LogCapture log;
  BarGrid::OnBar scope;
  if (c.barsOn < 0) {
    EXPECT_EQ(scope.sample(), now);
    EXPECT_EQ(BarGrid::Origin(), now);
    EXPECT_TRUE(log.ContainsSubstring("off the grid"));
  } else {
    EXPECT_EQ(scope.sample(), origin + (2 + c.barsOn) * bar);
    EXPECT_EQ(BarGrid::Origin(), origin);
    EXPECT_FALSE(log.ContainsSubstring("BarGrid"));
  }
  EXPECT_EQ(AudioOutput::ScheduleSample(), scope.sample());  // everything asked for in the scope lands there
  {
    BarGrid::OnBar inner;
    EXPECT_EQ(inner.sample(), scope.sample());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BarSnap,
                         ::testing::Values(SnapCase{"JustAfterABar", 0.03, 0}, SnapCase{"JustBeforeABar", 0.96, 1},
                                           SnapCase{"MidBar", 0.5, -1}, SnapCase{"ALittleTooLate", 0.15, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridOnACard, WithoutAGridNothingSnapsAndANewOutputEndsTheGrid) {
  AudioOutput::Open();
  Frames(2);
  EXPECT_FALSE(BarGrid::IsRunning());
  {
    BarGrid::OnBar scope;
    EXPECT_EQ(scope.sample(), AudioOutput::MeantSample());
  }
  BarGrid::Start(1000);
  EXPECT_EQ(BarGrid::BarFrames(), 1000);
  AudioOutput::Open();
  EXPECT_FALSE(BarGrid::IsRunning());
  EXPECT_EQ(BarGrid::BarFrames(), 0);
  BarGrid::Start(1000);
  BarGrid::Stop();
  EXPECT_FALSE(BarGrid::IsRunning());
  LogCapture log;
  BarGrid::Start(0);
  EXPECT_FALSE(BarGrid::IsRunning());
  EXPECT_TRUE(log.ContainsSubstring("no bar"));
}

}  // namespace
