#pragma once
// Spectrum — amplitude spectrum of a block of samples, for visualizers.
//
//   SpectrumAnalyzer::IsValidSize(bins)        a power of two, 64 … 8192
//   analyzer.Analyze(samples, bins, out)       samples: 2 × bins values, oldest first; out: bins values
//
// A four-term Blackman-Harris window (sidelobes about 92 dB down) over 2 × bins samples, a real FFT
// (kissfft), then |X[k]| × 2 / Σw: a full-scale sine centred on bin k reads about 1 there. Bin k spans
// k × rate / (2 × bins) Hz. Frame thread; the FFT plans are made on first use of a size and kept.
//
//   PowerSpectrum fft(n); fft.Compute(block, out)   |X[k]|² for k = 0 … n/2 of n real samples (n even),
//                                                   unwindowed and unscaled: for offline analysis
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

class PowerSpectrum {
 public:
  explicit PowerSpectrum(int n);
  ~PowerSpectrum();
  PowerSpectrum(const PowerSpectrum&) = delete;
  PowerSpectrum& operator=(const PowerSpectrum&) = delete;

  int size() const { return n_; }
  // block: n values; out is resized to n / 2 + 1.
  void Compute(const float* block, std::vector<double>& out);

 private:
  struct Plan;
  int n_;
  std::unique_ptr<Plan> plan_;
};

}  // namespace Engine::Audio
