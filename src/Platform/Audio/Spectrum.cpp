/*
 * Turns blocks of real samples into spectra through kissfft. SpectrumAnalyzer windows its input
 * and scales to amplitude, keeping one plan per size; PowerSpectrum has a single size fixed at
 * construction and gives raw squared magnitudes. Both write to scratch buffers they own, so one
 * object must not serve two threads at once.
 */
#include "Platform/Audio/Spectrum.h"

#include <kiss_fftr.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace Engine::Audio {

// What one transform size needs: kissfft's state, freed with the plan, the window, its scale and
// the scratch buffers.
struct SpectrumAnalyzer::Plan {
  kiss_fftr_cfg cfg = nullptr;
  std::vector<float> window;
  std::vector<float> input;
  std::vector<kiss_fft_cpx> output;
  float norm = 1;
  ~Plan() {
    if (cfg) kiss_fftr_free(cfg);
  }
};

// Defaulted here, where Plan is complete, because unique_ptr needs the full type to delete it.
SpectrumAnalyzer::SpectrumAnalyzer() = default;
SpectrumAnalyzer::~SpectrumAnalyzer() = default;

bool SpectrumAnalyzer::IsValidSize(int bins) { return bins >= 64 && bins <= 8192 && (bins & (bins - 1)) == 0; }

SpectrumAnalyzer::Plan& SpectrumAnalyzer::PlanFor(int bins) {
  auto& slot = plans_[bins];
  if (!slot) {
    slot = std::make_unique<Plan>();
    const int n = bins * 2;
    slot->cfg = kiss_fftr_alloc(n, 0, nullptr, nullptr);
    slot->window.resize(n);
    slot->input.resize(n);
    slot->output.resize(bins + 1);
    // Four-term Blackman-Harris, periodic form.
    constexpr double a0 = 0.35875, a1 = 0.48829, a2 = 0.14128, a3 = 0.01168;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
      const double x = 2 * std::numbers::pi * i / n;
      const double w = a0 - a1 * std::cos(x) + a2 * std::cos(2 * x) - a3 * std::cos(3 * x);
      slot->window[i] = static_cast<float>(w);
      sum += w;
    }
    // A real sine splits evenly between positive and negative frequencies, so its bin reads sum /
    // 2 and this factor makes it 1. For 64 bins, n is 128, sum about 45.92 and norm about 0.0436.
    slot->norm = static_cast<float>(2.0 / sum);
  }
  return *slot;
}

bool SpectrumAnalyzer::Analyze(const float* samples, int bins, float* out) {
  if (!IsValidSize(bins)) return false;
  Plan& plan = PlanFor(bins);
  for (int i = 0; i < bins * 2; ++i) plan.input[i] = samples[i] * plan.window[i];
  kiss_fftr(plan.cfg, plan.input.data(), plan.output.data());
  // The transform yields bins + 1 values; the last, at half the sample rate, is left out.
  for (int k = 0; k < bins; ++k) out[k] = std::hypot(plan.output[k].r, plan.output[k].i) * plan.norm;
  return true;
}

struct PowerSpectrum::Plan {
  kiss_fftr_cfg cfg = nullptr;
  std::vector<kiss_fft_cpx> output;
  ~Plan() {
    if (cfg) kiss_fftr_free(cfg);
  }
};

PowerSpectrum::PowerSpectrum(int n) : n_(n), plan_(std::make_unique<Plan>()) {
  plan_->cfg = kiss_fftr_alloc(n, 0, nullptr, nullptr);
  plan_->output.resize(n / 2 + 1);
}

PowerSpectrum::~PowerSpectrum() = default;

void PowerSpectrum::Compute(const float* block, std::vector<double>& out) {
  kiss_fftr(plan_->cfg, block, plan_->output.data());
  out.resize(plan_->output.size());
  for (size_t k = 0; k < out.size(); ++k) {
    const double r = plan_->output[k].r, i = plan_->output[k].i;
    out[k] = r * r + i * i;
  }
}

}  // namespace Engine::Audio
