// The master bus's look-ahead limiter: untouched below its ceiling, never above it, and no pumping.
#include "Platform/Audio/detail/Limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <random>

#include "AudioTestUtil.h"

using Engine::Audio::detail::Limiter;

namespace {

constexpr int kDelay = Limiter::kLookAhead;

// Runs interleaved stereo through a limiter in uneven blocks; answers the output realigned with the input.
std::vector<float> Limit(const std::vector<float>& in, Limiter& limiter) {
  std::vector<float> padded(in);
  padded.resize(in.size() + 2 * kDelay, 0.0f);
  std::vector<float> out(padded.size());
  const size_t frames = padded.size() / 2;
  for (size_t done = 0, n = 1; done < frames; done += n, n = n * 7 % 509 + 1) {
    n = std::min(n, frames - done);
    limiter.Process(padded.data() + 2 * done, out.data() + 2 * done, static_cast<int>(n));
  }
  return {out.begin() + 2 * kDelay, out.end()};
}

std::vector<float> Stereo(size_t frames, const std::function<float(size_t, int)>& f) {
  std::vector<float> s(frames * 2);
  for (size_t i = 0; i < frames; ++i)
    for (int c = 0; c < 2; ++c) s[i * 2 + c] = f(i, c);
  return s;
}

float SinAt(double hz, size_t i) { return static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / 48000.0)); }

TEST(Limiter, BelowTheCeilingTheOutputIsTheInputBitForBit) {
  std::mt19937 rng(4);
  std::uniform_real_distribution<float> noise(-Limiter::kCeiling, Limiter::kCeiling);
  auto in = Stereo(48000, [&](size_t, int) { return noise(rng); });
  in[1000 * 2] = Limiter::kCeiling;  // right at the ceiling is still under it
  in[2000 * 2 + 1] = -Limiter::kCeiling;
  Limiter limiter;
  const auto out = Limit(in, limiter);
  ASSERT_EQ(out.size(), in.size());
  EXPECT_EQ(std::memcmp(out.data(), in.data(), in.size() * sizeof(float)), 0);
  EXPECT_EQ(limiter.gain(), 1.0f);
}

TEST(Limiter, AfterAPeakHasFullyReleasedTheOutputIsUntouchedAgain) {
  Limiter limiter;
  auto in = Stereo(4 * 48000, [](size_t i, int) { return 0.5f * SinAt(300, i); });
  in[1000 * 2] = 3.0f;  // one wild sample early on
  const auto out = Limit(in, limiter);
  EXPECT_LE(AudioTest::Peak(out), Limiter::kCeiling);
  EXPECT_LT(std::abs(out[1000 * 2]), 1.0f);
  // Seconds later the gain is back at exactly 1.
  for (size_t i = 3 * 48000 * 2; i < in.size(); ++i) ASSERT_EQ(out[i], in[i]) << i;
}

struct LoudCase {
  const char* name;
  std::function<float(size_t, int)> signal;
};

void PrintTo(const LoudCase& c, std::ostream* os) { *os << c.name; }

class LimiterLoud : public ::testing::TestWithParam<LoudCase> {};

TEST_P(LimiterLoud, NoSampleExceedsTheCeiling) {
  Limiter limiter;
  const auto in = Stereo(3 * 48000, GetParam().signal);
  const auto out = Limit(in, limiter);
  EXPECT_LE(AudioTest::Peak(out), Limiter::kCeiling);
  EXPECT_GT(AudioTest::Peak(out), 0.9f * Limiter::kCeiling) << "and not far under it";
}

INSTANTIATE_TEST_SUITE_P(
    Signals, LimiterLoud,
    ::testing::Values(LoudCase{"TwiceFullScaleSine", [](size_t i, int) { return 2 * SinAt(220, i); }},
                      LoudCase{"SquareOnOneChannel",
                               [](size_t i, int c) { return c == 1 ? (i / 100 % 2 ? 4.f : -4.f) : 0.f; }},
                      LoudCase{"LoneSpikes", [](size_t i, int) { return i % 10007 == 0 ? 9.0f : 0.3f * SinAt(90, i); }},
                      LoudCase{"DcStepUp", [](size_t i, int) { return i < 48000 ? 0.2f : 1.7f; }},
                      LoudCase{"TwentyLoopsOfChords",
                               [](size_t i, int c) {
                                 float s = 0;
                                 for (int k = 0; k < 20; ++k)
                                   s += 0.25f * SinAt(110.0 * (1 + k % 5) * (1 + 0.001 * c), i + 37 * k);
                                 return s;
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// A steady loud mix settles on a steady gain: it holds instead of pumping with the waveform's peaks.
TEST(Limiter, ASteadyOverloadSettlesOnASteadyGain) {
  for (double hz : {55.0, 110.0, 440.0}) {
    Limiter limiter;
    float lowest = 1, highest = 0;
    for (size_t i = 0; i < 3 * 48000; ++i) {
      const float x = 1.6f * SinAt(hz, i), frame[2] = {x, x};
      float out[2];
      limiter.Process(frame, out, 1);
      if (i < 48000) continue;  // settled after a second
      lowest = std::min(lowest, limiter.gain());
      highest = std::max(highest, limiter.gain());
    }
    EXPECT_GT(lowest, 0.95f * Limiter::kCeiling / 1.6f) << hz;  // about what the peaks need …
    EXPECT_LT(20 * std::log10(highest / lowest), 1.0f) << hz;   // … and it ripples by under 1 dB
  }
}

}  // namespace
