#pragma once
// AudioVisualizer — a mirrored bar spectrum of one audio source: a column of horizontal bars above the
// centre line and the same column below it, widths following the loudness of successive bands, smoothed,
// coloured along a gradient by width. A scene decoration; nothing calls it.
//
//   audioSource                the source analysed (SourceSpectrum: its own clip, so runs repeat exactly;
//                              a full-scale sine reads 1.0 in its bin)
//   barTemplate                the template (resource store name) copied for every bar; its root carries a
//                              VisualizerObjectController
//   numberOfBars (16), barSpacing (10), sensitivity (50), scaleMultiplier (10), minBarWidth (10),
//   maxBarWidth (100), colorGradient, fftSize (64)
//   barsUpward / barsDownward  built at Start: bar i at (0, ±(o + (h + barSpacing) × i)), o = barSpacing + h/4
//
// Every frame, bar i of both columns averages bins i·n … i·n+n−1 (n = fftSize / numberOfBars, at least 1;
// bins past the end are silence), target = mean × sensitivity × scaleMultiplier + minBarWidth within
// [minBarWidth, maxBarWidth]; width += (target − width) × clamp(deltaTime × 10, 0, 1); colour = gradient at
// (width − min) / (max − min) (0 when the two are equal). An fftSize the analyser cannot serve is clamped
// to 64 … 8192 and down to a power of two, with a warning. Fewer than one bar: nothing is built or drawn.
#include <string>
#include <vector>

#include "Audio/VisualizerObjectController.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Gradient.h"

namespace Korvel::Audio {

class AudioVisualizer : public Engine::Component {
 public:
  Engine::Ref<Engine::AudioSource> audioSource;
  std::string barTemplate;
  int numberOfBars = 16;
  float barSpacing = 10;
  float sensitivity = 50;
  float scaleMultiplier = 10;
  float minBarWidth = 10;
  float maxBarWidth = 100;
  Engine::Gradient colorGradient;
  std::vector<Engine::Ref<VisualizerObjectController>> barsUpward;
  std::vector<Engine::Ref<VisualizerObjectController>> barsDownward;
  std::vector<float> spectrumData;
  int fftSize = 64;

  void Start() override;
  void Update() override;

  // The width bar i is heading for with the spectrum as it stands (after an Update).
  float TargetWidth(int bar) const;
  static int ServableFftSize(int requested);

 private:
  void StepBar(VisualizerObjectController* bar, float target, float blend) const;
};

}  // namespace Korvel::Audio
