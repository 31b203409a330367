#pragma once
// Spectrum — amplitude spectrum of a block of samples, for visualizers.
//
//   SpectrumAnalyzer::IsValidSize(bins)        a power of two, 64 … 8192
//   analyzer.Analyze(samples, bins, out)       samples: 2 × bins values, oldest first; out: bins values
//
// A four-term Blackman-Harris window (sidelobes about 92 dB down) over 2 × bins samples, a real FFT
// (kissfft), then |X[k]| × 2 / Σw: a full-scale sine centred on bin k reads about 1 there. Bin k spans
// k × rate / (2 × bins) Hz. Frame thread; the FFT plans are made on first use of a size and kept.
#include <map>
#include <memory>
#include <vector>

namespace Engine::Audio {

class SpectrumAnalyzer {
 public:
  SpectrumAnalyzer();
  ~SpectrumAnalyzer();
  SpectrumAnalyzer(const SpectrumAnalyzer&) = delete;
  SpectrumAnalyzer& operator=(const SpectrumAnalyzer&) = delete;

  static bool IsValidSize(int bins);
  // False (and out untouched) for an invalid size.
  bool Analyze(const float* samples, int bins, float* out);

 private:
  struct Plan;
  Plan& PlanFor(int bins);
  std::map<int, std::unique_ptr<Plan>> plans_;
};

}  // namespace Engine::Audio
