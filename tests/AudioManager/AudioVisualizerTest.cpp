// The audio visualizer over a source's own spectrum: silence, a loud band, the mirrored columns, the
// smoothing step, the gradient by width, and the settings that used to divide by zero or could not be
// analysed. Also the spectrum it reads: a full-scale sine reads 1.0, the same on every run.
#include <gtest/gtest.h>

#include <cmath>

#include "Audio/AudioVisualizer.h"
#include "AudioFixture.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/SourceSpectrum.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/UI/UI.h"

using Engine::Color;
using Engine::GameObject;
using Korvel::Audio::AudioVisualizer;
using Korvel::Audio::VisualizerObjectController;

namespace {

constexpr float kBarHeight = 20;
constexpr double kFrame = 1.0 / 60.0;
const Color kStart{0, 0, 1, 1};
const Color kEnd{1, 0, 0, 1};

// Bin k of a 64-bin spectrum is centred on k × 375 Hz.
double BinHz(int k) { return k * 48000.0 / 128.0; }

class VisualizerTest : public AudioManagerTest::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    Engine::UI::Install();
    Engine::Resources::RegisterTemplate("Tests/VisualizerBar", [](GameObject& root) {
      auto* rect = root.AddComponent<Engine::UI::RectTransform>();
      rect->SetSizeDelta({10, kBarHeight});
      auto* bar = root.AddComponent<VisualizerObjectController>();
      bar->MainRect = rect;
      bar->MainImg = root.AddComponent<Engine::UI::Image>();
    });
  }

  // A visualizer on a canvas over a source playing `clip` (none: a silent source).
  AudioVisualizer* Make(Engine::AudioClipPtr clip, int bars = 16, int fft = 64) {
    AudioVisualizer* v = nullptr;
    {
      Engine::BuildScope scope;
      GameObject* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<Engine::UI::Canvas>();
      GameObject* go = GameObject::Create("Visualizer", canvas);
      go->AddComponent<Engine::UI::RectTransform>();
      source = go->AddComponent<Engine::AudioSource>();
      source->SetPlayOnAwake(false);
      source->SetClip(clip);
      source->SetLoop(true);
      v = go->AddComponent<AudioVisualizer>();
      v->audioSource = source;
      v->barTemplate = "Tests/VisualizerBar";
      v->numberOfBars = bars;
      v->fftSize = fft;
      v->colorGradient = Engine::Gradient::TwoColor(kStart, kEnd);
    }
    if (clip) source->Play();
    return v;
  }
  static float Width(const Engine::Ref<VisualizerObjectController>& bar) { return bar->MainRect->sizeDelta().x; }
  static void ExpectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-4);
    EXPECT_NEAR(got.g, want.g, 1e-4);
    EXPECT_NEAR(got.b, want.b, 1e-4);
  }

  Engine::AudioSource* source = nullptr;
};

TEST_F(VisualizerTest, TwoMirroredColumnsStandAboutTheCentreLine) {
  AudioVisualizer* v = Make(nullptr);
  Frames(1);
  ASSERT_EQ(v->barsUpward.size(), 16u);
  ASSERT_EQ(v->barsDownward.size(), 16u);
  // o = spacing + h / 4 = 15; each next bar one height and one gap further out.
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const float y = 15 + 30 * static_cast<float>(i);
    EXPECT_EQ(v->barsUpward[size_t(i)]->MainRect->anchoredPosition(), Engine::Vec2(0, y));
    EXPECT_EQ(v->barsDownward[size_t(i)]->MainRect->anchoredPosition(), Engine::Vec2(0, -y));
    EXPECT_EQ(v->barsUpward[size_t(i)]->gameObject()->parent(), v->gameObject());
  }
  EXPECT_EQ(v->spectrumData.size(), 64u);
}

TEST_F(VisualizerTest, SilenceRestsEveryBarAtTheMinimumInTheStartColour) {
  AudioVisualizer* v = Make(nullptr);
  Frames(90);
  for (const auto* column : {&v->barsUpward, &v->barsDownward})
    for (const auto& bar : *column) {
      EXPECT_EQ(Width(bar), v->minBarWidth);
      ExpectColor(bar->MainImg->color, kStart);
    }
}

TEST_F(VisualizerTest, ALoudBandReachesTheMaximumInTheEndColourAndStepsThereSmoothly) {
  // A full-scale tone on bin 9: bar 2 (bins 8 … 11) of the default 16.
  AudioVisualizer* v = Make(AudioManagerTest::Tone("tone", BinHz(9), 2.0, 1.0));
  Frames(6);  // past the output latency and one whole window
  // One frame moves a bar a sixth of the way (clamp(dt × 10, 0, 1) at 60 frames a second).
  const float before = Width(v->barsUpward[2]);
  const float target = v->TargetWidth(2);
  Frames(1);
  const float target2 = v->TargetWidth(2);
  EXPECT_EQ(target, 100.0f) << "capped";
  EXPECT_EQ(target2, 100.0f);
  EXPECT_NEAR(Width(v->barsUpward[2]), before + (target2 - before) * float(kFrame * 10), 1e-3);
  Frames(120);
  EXPECT_NEAR(Width(v->barsUpward[2]), v->maxBarWidth, 1e-3);
  EXPECT_NEAR(Width(v->barsDownward[2]), v->maxBarWidth, 1e-3);
  ExpectColor(v->barsUpward[2]->MainImg->color, kEnd);
  // Far bands stay near the minimum: the window keeps the tone in its own bins.
  EXPECT_LT(Width(v->barsUpward[10]), v->minBarWidth + 1);

  source->Stop();
  Frames(120);
  EXPECT_NEAR(Width(v->barsUpward[2]), v->minBarWidth, 1e-2) << "back to rest once the sound stops";
}

TEST_F(VisualizerTest, SettingsThatCannotBeServedAreMendedNotDividedByZero) {
  struct Case {
    const char* what;
    int bars, fft;
    float minW, maxW;
    int wantFft;
    const char* warning;
  };
  const Case cases[] = {
      {"more bars than bins", 100, 64, 10, 100, 64, nullptr},
      {"equal minimum and maximum", 16, 64, 40, 40, 64, nullptr},
      {"not a power of two: down to one", 16, 100, 10, 100, 64,
       "AudioVisualizer: an FFT size of 100 cannot be analysed (a power of two, 64 to 8192); using 64"},
      {"too small", 4, 8, 10, 100, 64,
       "AudioVisualizer: an FFT size of 8 cannot be analysed (a power of two, 64 to 8192); using 64"},
      {"too large", 16, 20000, 10, 100, 8192,
       "AudioVisualizer: an FFT size of 20000 cannot be analysed (a power of two, 64 to 8192); using 8192"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::LogCapture log;
    AudioVisualizer* v = Make(AudioManagerTest::Tone("tone", BinHz(3), 1.0, 1.0), c.bars, c.fft);
    v->minBarWidth = c.minW;
    v->maxBarWidth = c.maxW;
    Frames(20);
    EXPECT_EQ(v->fftSize, c.wantFft);
    EXPECT_EQ(v->spectrumData.size(), size_t(c.wantFft));
    if (c.warning) {
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.warning));
    }
    for (const auto& bar : v->barsUpward) {
      const float w = Width(bar);
      EXPECT_TRUE(std::isfinite(w));
      EXPECT_GE(w, c.minW - 1e-3f);
      EXPECT_LE(w, c.maxW + 1e-3f);
      const Color col = bar->MainImg->color;
      EXPECT_TRUE(std::isfinite(col.r) && std::isfinite(col.b));
    }
    if (c.minW == c.maxW) ExpectColor(v->barsUpward[0]->MainImg->color, kStart);
    Engine::Destroy(v->gameObject()->parent());
    Frames(1);
  }
}

TEST_F(VisualizerTest, NoBarsBuildsNothing) {
  AudioVisualizer* v = Make(nullptr, 0);
  Frames(5);
  EXPECT_TRUE(v->barsUpward.empty());
  EXPECT_EQ(v->gameObject()->childCount(), 0);
}

TEST_F(VisualizerTest, TheSourceSpectrumReadsAFullScaleSineAsOneTheSameOnEveryRun) {
  auto clip = AudioManagerTest::Tone("tone", BinHz(9), 2.0, 1.0);
  Make(clip);
  std::vector<float> a(64), b(64);
  EXPECT_FALSE(Engine::Audio::SourceSpectrum(*source, std::span<float>(a.data(), 50))) << "not a power of two";
  ASSERT_TRUE(Engine::Audio::SourceSpectrum(*source, a));
  EXPECT_EQ(*std::max_element(a.begin(), a.end()), 0.0f) << "not heard yet: the start is ahead of the device";
  Frames(30);
  ASSERT_TRUE(Engine::Audio::SourceSpectrum(*source, a));
  EXPECT_NEAR(a[9], 1.0f, 0.02f);
  EXPECT_LT(a[20], 1e-3f);
  source->SetVolume(0.5f);
  ASSERT_TRUE(Engine::Audio::SourceSpectrum(*source, b));
  EXPECT_NEAR(b[9], 0.5f, 0.01f) << "scaled by the source's volume";

  // A second run of the same frames reads the same numbers.
  Engine::Runtime::Reset();
  Engine::AudioOutput::Close();
  Engine::AudioOutput::Open();
  Engine::UI::Install();
  Make(clip);
  Frames(30);
  source->SetVolume(0.5f);
  std::vector<float> again(64);
  ASSERT_TRUE(Engine::Audio::SourceSpectrum(*source, again));
  EXPECT_EQ(again, b);

  source->Pause();
  ASSERT_TRUE(Engine::Audio::SourceSpectrum(*source, b));
  EXPECT_EQ(*std::max_element(b.begin(), b.end()), 0.0f) << "a paused source is silent";
}

}  // namespace
