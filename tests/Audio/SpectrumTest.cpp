// Spectrum of a source and of the mix, as a visualizer reads it.
#include "Platform/Audio/Spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "AudioTestUtil.h"

using namespace Engine;
using namespace Engine::Audio;

namespace {

int PeakBin(const std::vector<float>& s) { return static_cast<int>(std::max_element(s.begin(), s.end()) - s.begin()); }

class SpectrumSize : public ::testing::TestWithParam<int> {};

TEST_P(SpectrumSize, AThousandHertzSinePeaksInItsBin) {
  const int bins = GetParam();
  auto clip = AudioTest::Sine(1000, bins * 2, 0.5);
  SpectrumAnalyzer analyzer;
  std::vector<float> out(bins);
  ASSERT_TRUE(analyzer.Analyze(clip->data(), bins, out.data()));
  const int expected = static_cast<int>(std::lround(1000.0 * 2 * bins / kOutputRate));
  EXPECT_EQ(PeakBin(out), expected);
  EXPECT_NEAR(out[expected], 0.5f, 0.06f);  // within the window's scalloping
  // Far from the tone, the window keeps leakage low.
  if (bins >= 256) {
    EXPECT_LT(out[std::min(bins - 1, expected * 4)], 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SpectrumSize, ::testing::Values(64, 128, 256, 1024, 4096, 8192));

TEST(Spectrum, RefusesSizesThatAreNotPowersOfTwoFromSixtyFour) {
  for (int bins : {0, 32, 100, 1000, 16384}) EXPECT_FALSE(SpectrumAnalyzer::IsValidSize(bins)) << bins;
  Mixer mixer;
  std::vector<float> out(100, 1.0f);
  EXPECT_FALSE(mixer.MixSpectrum(out.data(), 100));
}

TEST(Spectrum, OfAVoiceAndOfTheMix) {
  Mixer mixer;
  const GroupId music = mixer.AddGroup("Music", kMasterGroup);
  VoiceId low = mixer.CreateVoice(), high = mixer.CreateVoice();
  mixer.SetGroup(low, music, 0);
  mixer.SetGroupDecibels(music, -6.0206f, 0);  // groups act on the mix, not on the source's own output
  mixer.Play(low, AudioTest::Sine(1000, 48000, 0.5), 0, true, 0);
  mixer.Play(high, AudioTest::Sine(6000, 48000, 0.5), 0, true, 0);
  std::vector<float> out(1024);
  EXPECT_TRUE(mixer.VoiceSpectrum(low, out.data(), 1024));  // first call starts the tap
  mixer.Publish();
  AudioTest::Render(mixer, 9600);

  ASSERT_TRUE(mixer.VoiceSpectrum(low, out.data(), 1024));
  EXPECT_EQ(PeakBin(out), 43);
  EXPECT_NEAR(out[43], 0.5f, 0.06f);
  EXPECT_LT(out[256], 1e-3f);  // the other voice is not in it

  ASSERT_TRUE(mixer.MixSpectrum(out.data(), 1024));
  EXPECT_NEAR(out[43], 0.25f, 0.03f);
  EXPECT_NEAR(out[256], 0.5f, 0.06f);
}

}  // namespace
