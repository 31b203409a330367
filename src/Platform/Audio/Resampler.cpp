/*
 * Converts interleaved audio between sample rates by summing, for each output frame, the input
 * frames around its position, weighted by a windowed sinc. The weights come from a table built
 * once and read through Kernel with linear interpolation. Input indices wrap at both ends, so the
 * clip is filtered as if it repeated for ever.
 */
#include "Platform/Audio/Resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Audio {
namespace {

constexpr int kZeroCrossings = 32;
constexpr int kTableSteps = 512;  // table entries per zero crossing; linear interpolation between them
constexpr double kKaiserBeta = 9.0;
constexpr double kCutoff = 0.95;  // of the lower Nyquist rate

// Power series for the modified Bessel function: each term comes from the one before, so no
// factorial is formed, and the sum stops once a term no longer matters.
double BesselI0(double x) {
  double sum = 1, term = 1;
  for (int k = 1; k < 50; ++k) {
    term *= (x / (2 * k)) * (x / (2 * k));
    sum += term;
    if (term < 1e-12 * sum) break;
  }
  return sum;
}

// Windowed sinc as a function of the distance in zero crossings, 0 … kZeroCrossings.
const std::vector<float>& KernelTable() {
  static const std::vector<float> table = [] {
    std::vector<float> t(kZeroCrossings * kTableSteps + 2, 0.0f);
    const double i0b = BesselI0(kKaiserBeta);
    for (int i = 0; i <= kZeroCrossings * kTableSteps; ++i) {
      const double x = static_cast<double>(i) / kTableSteps;
      const double sinc = i == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
      const double r = x / kZeroCrossings;
      // The window falls from 1 at the centre, where r is 0, to 1 / i0b at the last crossing.
      const double w = BesselI0(kKaiserBeta * std::sqrt(std::max(0.0, 1 - r * r))) / i0b;
      t[i] = static_cast<float>(sinc * w);
    }
    return t;
  }();
  return table;
}

inline double Kernel(const std::vector<float>& table, double x) {
  x = std::abs(x) * kTableSteps;
  const auto i = static_cast<size_t>(x);
  if (i >= static_cast<size_t>(kZeroCrossings * kTableSteps)) return 0;
  const double f = x - static_cast<double>(i);
  return table[i] + (table[i + 1] - table[i]) * f;
}

}  // namespace

size_t ResampledFrames(size_t frames, double fromRate, double toRate) {
  // Rounds to the nearest frame: 1000 frames from 44100 to 48000 give 1088.4, so 1088.
  return static_cast<size_t>(std::llround(static_cast<double>(frames) * toRate / fromRate));
}

std::vector<float> Resample(const float* samples, size_t frames, int channels, double fromRate, double toRate) {
  if (frames == 0 || channels <= 0 || fromRate <= 0 || toRate <= 0) return {};
  if (fromRate == toRate) return std::vector<float>(samples, samples + frames * channels);

  const auto& table = KernelTable();
  const size_t outFrames = ResampledFrames(frames, fromRate, toRate);
  std::vector<float> out(outFrames * channels, 0.0f);
  const double step = fromRate / toRate;                            // input frames per output frame
  // Halving the rate gives 0.5 × 0.95 = 0.475, so reach is about 67 input frames; raising it gives
  // 0.95 and about 34.
  const double scale = std::min(1.0, toRate / fromRate) * kCutoff;  // kernel stretch when lowering the rate
  const double reach = kZeroCrossings / scale;                      // input frames the kernel spans on each side
  const auto n = static_cast<long long>(frames);
  std::vector<double> acc(channels);

  for (size_t o = 0; o < outFrames; ++o) {
    // Worked out from o each time rather than added up, so rounding errors do not build along a
    // long clip.
    const double centre = static_cast<double>(o) * step;
    const auto first = static_cast<long long>(std::ceil(centre - reach));
    const auto last = static_cast<long long>(std::floor(centre + reach));
    std::fill(acc.begin(), acc.end(), 0.0);
    for (long long i = first; i <= last; ++i) {
      const double k = Kernel(table, (static_cast<double>(i) - centre) * scale);
      if (k == 0) continue;
      // % keeps the sign in C++: with n = 100, i = -3 gives -3, then 97. It also covers clips
      // shorter than the kernel, which wrap several times.
      long long j = i % n;
      if (j < 0) j += n;
      const float* frame = samples + j * channels;
      for (int c = 0; c < channels; ++c) acc[c] += k * frame[c];
    }
    // Stretching the kernel by 1 / scale raises the sum of its weights by about as much; this
    // brings the level back.
    for (int c = 0; c < channels; ++c) out[o * channels + c] = static_cast<float>(acc[c] * scale);
  }
  return out;
}

}  // namespace Engine::Audio
