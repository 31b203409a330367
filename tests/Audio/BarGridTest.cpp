// Loops restarted at every bar by a clock that comes round on jittered frames, as the beat stage does:
// each restart is placed at the bar's meant time through the device clock, so it lands on the grid and the
// music runs on untouched.
#include <gtest/gtest.h>

#include <random>

#include "AudioTestUtil.h"
#include "Platform/Audio/AudioDevice.h"

using namespace Engine;
using namespace Engine::Audio;

namespace {

struct GridCase {
  const char* name;
  double bar;         // seconds between restarts
  double loopLength;  // seconds of each loop clip
  double minFrame, maxFrame;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class BarGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(BarGrid, TenBarsOfThreeLoopsStayOnTheGridWithoutADiscontinuity) {
  const GridCase& c = GetParam();
  Mixer mixer;
  std::vector<float> rendered;
  NullAudioDevice device([&](const float* f, int n) { rendered.insert(rendered.end(), f, f + 2 * n); });
  device.Start(mixer, 0);

  const auto loopFrames = static_cast<int64_t>(std::llround(c.loopLength * kOutputRate));
  const double hz[3] = {110, 220, 330};
  std::vector<AudioClipPtr> loops;
  std::vector<VoiceId> voices;
  for (double f : hz) {
    loops.push_back(AudioTest::Sine(AudioTest::LoopFrequency(f, loopFrames), loopFrames, 0.25));
    voices.push_back(mixer.CreateVoice());
  }

  std::mt19937 rng(7);
  std::uniform_real_distribution<double> jitter(c.minFrame, c.maxFrame);
  double t = 0, nextBar = 0.3;  // the first character lands 0.3 s in
  int bars = 0;
  std::vector<int64_t> placed;
  while (bars < 10) {
    t += jitter(rng);
    if (t >= nextBar) {
      const double lateness = t - nextBar;
      const int64_t at = device.SampleAt(t - lateness + kOutputLatencySeconds);
      for (size_t i = 0; i < voices.size(); ++i) {
        mixer.Stop(voices[i], at);  // the slot's StopBeat, then its ShotAudioClip
        mixer.Play(voices[i], loops[i], 0, true, at);
      }
      nextBar += c.bar;
      ++bars;
    }
    mixer.Publish();
    device.Advance(t);
    if (bars > static_cast<int>(placed.size())) placed.push_back(mixer.Status(voices[0]).lastPlayAt);
    const int64_t expected = placed.empty() ? -1 : placed.back();
    for (VoiceId v : voices) ASSERT_EQ(mixer.Status(v).lastPlayAt, expected);
  }
  t += c.bar + 0.2;
  mixer.Publish();
  device.Advance(t);

  const int64_t first = placed.front();
  const auto barFrames = static_cast<double>(c.bar * kOutputRate);
  for (size_t n = 0; n < placed.size(); ++n)
    EXPECT_LE(std::abs(static_cast<double>(placed[n] - first) - n * barFrames), kOutputRate / 1000.0) << "bar " << n;

  const auto left = AudioTest::Channel(rendered, 0);
  ASSERT_GT(left.size(), static_cast<size_t>(first + 10 * barFrames));
  const size_t end = static_cast<size_t>(first + 10 * barFrames);
  if (loopFrames == static_cast<int64_t>(barFrames)) {
    // Bar-long loops: the output is the three loops running on, from the first placement.
    for (size_t s = first; s < end; s += 7) {
      float ideal = 0;
      for (const auto& loop : loops) ideal += loop->data()[(s - first) % loopFrames];
      ASSERT_NEAR(left[s], ideal, 1e-5) << "frame " << s;
    }
  }
  // No click at any bar: no step larger than the loops' own (the sum of their largest steps), plus, where a
  // restart must jump, what swapping the three full loops over the crossfade adds.
  float natural = 0;
  for (const auto& loop : loops) natural += AudioTest::MaxStep({loop->data(), loop->data() + loopFrames});
  const float ramp = loopFrames == static_cast<int64_t>(barFrames) ? 0.0f : 2 * 0.75f / kFadeFrames;
  EXPECT_LE(AudioTest::MaxStep(left, first + 1, end), natural * 1.02f + ramp + 1e-4f);
  // And no gap: the level around each bar is the level elsewhere.
  for (size_t n = 1; n < placed.size(); ++n) {
    const auto bar = static_cast<size_t>(placed[n]);
    double around = 0, inside = 0;
    for (size_t i = bar - 240; i < bar + 240; ++i) around += left[i] * left[i];
    for (size_t i = bar - 24000; i < bar - 23520; ++i) inside += left[i] * left[i];
    EXPECT_GT(around, inside * 0.5) << "bar " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BarGrid,
                         ::testing::Values(GridCase{"NormalBarSteadyFrames", 9.6, 9.6, 1 / 60.0, 1 / 60.0},
                                           GridCase{"NormalBarJitteredFrames", 9.6, 9.6, 0.004, 0.045},
                                           // The horror bar is a little shorter than its loop: each restart
                                           // jumps back a few frames and must crossfade.
                                           GridCase{"HorrorBarJitteredFrames", 6.857, 16 * 60.0 / 140, 0.004, 0.045}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
