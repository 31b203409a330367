/*
 * Turns one source's spectrum into bar widths and colours, frame by frame. Start settles the FFT
 * size, sizes the spectrum buffer to it, then builds and places the bars. Update refills that
 * buffer, asks TargetWidth for each bar's goal and lets StepBar move both mirrored bars towards
 * it. Start must run first: Update does nothing while the buffer is empty.
 */
#include "Audio/AudioVisualizer.h"

#include <algorithm>
#include <bit>

#include "Platform/Audio/SourceSpectrum.h"
#include "Platform/Audio/Spectrum.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"

namespace Korvel::Audio {
namespace {
constexpr int kMinFft = 64;
constexpr int kMaxFft = 8192;
}  // namespace

// Clamping comes first, so a negative request is positive before the unsigned cast. Both limits
// are powers of two, so rounding down cannot leave the range: 100 gives 64, 5000 gives 4096, -5
// gives 64.
int AudioVisualizer::ServableFftSize(int requested) {
  const int clamped = std::clamp(requested, kMinFft, kMaxFft);
  return static_cast<int>(std::bit_floor(static_cast<unsigned>(clamped)));
}

void AudioVisualizer::Start() {
  if (!Engine::Audio::SpectrumAnalyzer::IsValidSize(fftSize)) {
    const int served = ServableFftSize(fftSize);
    Engine::Log::Warning(Engine::Log::Format(
        "AudioVisualizer: an FFT size of {0} cannot be analysed (a power of two, 64 to 8192); using {1}", fftSize,
        served));
    fftSize = served;
  }
  spectrumData.assign(static_cast<size_t>(fftSize), 0.0f);
  barsUpward.clear();
  barsDownward.clear();
  if (numberOfBars < 1) return;
  if (!Engine::Resources::HasTemplate(barTemplate)) {
    Engine::Log::Error(Engine::Log::Format("AudioVisualizer: no bar template '{0}'", barTemplate));
    return;
  }

  auto makeBar = [this]() -> VisualizerObjectController* {
    Engine::GameObject* copy = Engine::Resources::Instantiate(barTemplate, gameObject());
    auto* bar = copy ? copy->GetComponent<VisualizerObjectController>() : nullptr;
    if (!bar) {
      if (copy) Engine::Destroy(copy);
      return nullptr;
    }
    if (auto* img = bar->MainImg.get()) img->color = colorGradient.Evaluate(0);
    return bar;
  };
  for (int i = 0; i < numberOfBars; ++i) {
    // A bar that could not be made is stored as null, so index i still means the same band in both
    // columns; later steps skip nulls.
    barsUpward.emplace_back(makeBar());
    barsDownward.emplace_back(makeBar());
  }
  VisualizerObjectController* first = barsUpward.front().get();
  if (!first || !first->MainRect) {
    Engine::Log::Error(Engine::Log::Format("AudioVisualizer: the bar template '{0}' makes no bar", barTemplate));
    return;
  }
  // The template's height sets the rhythm: a quarter of it plus one gap keeps the two columns apart.
  const float h = first->MainRect->sizeDelta().y;
  const float o = barSpacing + h * 0.25f;
  for (int i = 0; i < numberOfBars; ++i) {
    // With h = 40 and barSpacing = 10, o is 20 and the bars sit at 20, 70, 120 and so on, mirrored
    // below.
    const float y = o + (h + barSpacing) * static_cast<float>(i);
    const std::pair<VisualizerObjectController*, float> place[2] = {{barsUpward[size_t(i)].get(), y},
                                                                    {barsDownward[size_t(i)].get(), -y}};
    for (auto [bar, at] : place) {
      if (!bar || !bar->MainRect) continue;
      bar->MainRect->SetAnchoredPosition({0, at});
      bar->MainRect->SetSizeDelta({minBarWidth, bar->MainRect->sizeDelta().y});
    }
  }
}

float AudioVisualizer::TargetWidth(int bar) const {
  const int bins = static_cast<int>(spectrumData.size());
  // By default 64 / 16 gives 4 bins a bar, so bar 2 averages bins 8 to 11. With 10 bars n is 6 and
  // bins 60 to 63 go unused.
  const int n = std::max(1, numberOfBars > 0 ? bins / numberOfBars : bins);
  float sum = 0;
  for (int k = bar * n; k < bar * n + n && k < bins; ++k) sum += spectrumData[static_cast<size_t>(k)];
  // With the default settings a mean of 0.1 gives 0.1 × 50 × 10 + 10 = 60, and a mean of 0.18
  // already reaches the maximum of 100.
  const float target = sum / static_cast<float>(n) * sensitivity * scaleMultiplier + minBarWidth;
  // The minimum is applied last, so it wins if it is set above the maximum.
  return std::max(std::min(target, maxBarWidth), minBarWidth);
}

void AudioVisualizer::StepBar(VisualizerObjectController* bar, float target, float blend) const {
  if (!bar) return;
  Engine::UI::RectTransform* rect = bar->MainRect.get();
  if (!rect) return;
  Engine::Vec2 size = rect->sizeDelta();
  size.x += (target - size.x) * blend;
  rect->SetSizeDelta(size);
  const float span = maxBarWidth - minBarWidth;
  const float at = span != 0 ? (size.x - minBarWidth) / span : 0.0f;
  if (Engine::UI::Image* img = bar->MainImg.get()) img->color = colorGradient.Evaluate(at);
}

void AudioVisualizer::Update() {
  if (numberOfBars < 1 || spectrumData.empty()) return;
  if (Engine::AudioSource* source = audioSource.get())
    Engine::Audio::SourceSpectrum(*source, spectrumData);
  else
    std::fill(spectrumData.begin(), spectrumData.end(), 0.0f);
  // At 60 frames a second the blend is about 0.17, a sixth of the remaining way per frame. The cap
  // at 1 keeps a frame longer than 0.1 s from overshooting the target.
  const float blend = std::clamp(static_cast<float>(Engine::Time::deltaTime()) * 10.0f, 0.0f, 1.0f);
  // The second bound matters when Start found no template: the columns are then empty although
  // numberOfBars is not.
  for (int i = 0; i < numberOfBars && i < static_cast<int>(barsUpward.size()); ++i) {
    const float target = TargetWidth(i);
    StepBar(barsUpward[static_cast<size_t>(i)].get(), target, blend);
    StepBar(barsDownward[static_cast<size_t>(i)].get(), target, blend);
  }
}

}  // namespace Korvel::Audio
