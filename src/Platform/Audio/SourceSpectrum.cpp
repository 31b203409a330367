/*
 * Rebuilds the stretch of clip a source has just played and analyses it, without touching the mix.
 * The mixer's voice status gives the output sample of the last play; the distance from there to
 * this frame's sample, times the pitch step, gives the position in the clip.
 */
#include "Platform/Audio/SourceSpectrum.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/Spectrum.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"

namespace Engine::Audio {

bool SourceSpectrum(const AudioSource& source, std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  const int bins = static_cast<int>(out.size());
  if (!SpectrumAnalyzer::IsValidSize(bins)) return false;
  const AudioClipPtr& clip = source.clip();
  // Silence is a valid answer: the zeros filled in above stand and the result is true.
  if (!clip || clip->samples() <= 0 || source.mute() || !source.isPlaying() || !source.isActiveAndEnabled())
    return true;
  const VoiceStatus status = AudioOutput::Mixer().Status(source.voice());
  if (status.lastPlayAt < 0) return true;

  // Frame thread only, like everything that draws: one analyser and one window buffer for all sources.
  static SpectrumAnalyzer analyzer;
  static std::vector<float> window;
  const int n = bins * 2;
  window.assign(static_cast<size_t>(n), 0.0f);

  const double now = static_cast<double>(AudioOutput::SampleAt(Time::frameUnscaledTime()));
  const double step = source.pitch() * static_cast<double>(clip->frequency()) / kOutputRate;
  const double end = (now - static_cast<double>(status.lastPlayAt)) * step;  // clip frames played so far
  const int64_t frames = clip->samples();
  const int channels = clip->channels();
  const float* data = clip->data();
  const float gain = source.volume();
  for (int i = 0; i < n; ++i) {
    // floor, not a plain cast: -0.4 must become -1 and be skipped, where a cast would give frame
    // 0. Looping clips too are silent before their start.
    int64_t at = static_cast<int64_t>(std::floor(end - (n - i) * step));
    if (at < 0) continue;
    if (at >= frames) {
      if (!source.loop()) continue;
      // In a loop of 1000 frames, position 2300 reads frame 300.
      at %= frames;
    }
    window[static_cast<size_t>(i)] = data[static_cast<size_t>(at) * static_cast<size_t>(channels)] * gain;
  }
  return analyzer.Analyze(window.data(), bins, out.data());
}

}  // namespace Engine::Audio
