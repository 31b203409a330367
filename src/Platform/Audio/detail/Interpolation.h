#pragma once
// Reading clips for the mixer's audio side: frames straight from the clip, and pitched frames through
// four-point Hermite interpolation, with the per-sample fade and the per-block voice and group gains.
// Included by MixerRender.cpp alone; internal linkage lets the compiler inline the hot loops there.
#include <cmath>
#include <cstdint>

#include "Platform/Audio/AudioClip.h"

namespace Engine::Audio::detail::mix {
namespace {

inline void FetchFrame(const float* data, int channels, int64_t i, float& l, float& r) {
  if (channels == 1) {
    l = r = data[i];
  } else {
    l = data[i * 2];
    r = data[i * 2 + 1];
  }
}

// Four-point Hermite between frames; outside a one-shot's range reads silence.
inline void ReadFrame(const AudioClip* clip, double pos, bool loop, float& l, float& r) {
  const float* data = clip->data();
  const int ch = clip->channels();
  const int64_t len = clip->samples();
  const auto i = static_cast<int64_t>(pos);
  const auto f = static_cast<float>(pos - static_cast<double>(i));
  if (f == 0.0f) {
    FetchFrame(data, ch, i, l, r);
    return;
  }
  float xl[4], xr[4];
  if (i >= 1 && i + 2 < len) {  // inside the clip: no wrap to mind
    for (int k = 0; k < 4; ++k) FetchFrame(data, ch, i - 1 + k, xl[k], xr[k]);
  } else {
    for (int k = 0; k < 4; ++k) {
      int64_t j = i - 1 + k;
      if (loop) {
        j %= len;
        if (j < 0) j += len;
      } else if (j < 0 || j >= len) {
        xl[k] = xr[k] = 0;
        continue;
      }
      FetchFrame(data, ch, j, xl[k], xr[k]);
    }
  }
  auto hermite = [f](const float* x) {
    const float c1 = 0.5f * (x[2] - x[0]);
    const float c2 = x[0] - 2.5f * x[1] + 2.0f * x[2] - 0.5f * x[3];
    const float c3 = 0.5f * (x[3] - x[0]) + 1.5f * (x[1] - x[2]);
    return ((c3 * f + c2) * f + c1) * f + x[1];
  };
  l = hermite(xl);
  r = hermite(xr);
}

// Gains of one player through a run of frames: the fade per sample, the slower voice and group gains
// linear across the block.
struct RunGains {
  float fade;
  int fadeLeft;
  float fadeStep, fadeTarget;
  float vg, dvg, gg, dgg;
};

// Unpitched frames straight from the clip, `count` frames from `src`; the common case, kept tight.
template <int Channels, bool Tapped>
inline void MixRun(const float* src, int count, float* out, float* tap, RunGains& g) {
  for (int i = 0; i < count; ++i) {
    const float l = src[i * Channels], r = Channels == 2 ? src[i * Channels + 1] : l;
    const float a = g.fade * g.vg, b = a * g.gg;
    out[2 * i] += l * b;
    out[2 * i + 1] += r * b;
    if constexpr (Tapped) tap[i] += l * a;
    if (g.fadeLeft > 0) g.fade = --g.fadeLeft == 0 ? g.fadeTarget : g.fade + g.fadeStep;
    g.vg += g.dvg;
    g.gg += g.dgg;
  }
}

inline void MixRunAny(int channels, const float* src, int count, float* out, float* tap, RunGains& g) {
  if (channels == 2) {
    tap ? MixRun<2, true>(src, count, out, tap, g) : MixRun<2, false>(src, count, out, tap, g);
  } else {
    tap ? MixRun<1, true>(src, count, out, tap, g) : MixRun<1, false>(src, count, out, tap, g);
  }
}

// Pitched frames: four-point Hermite while all four neighbours lie inside the clip; ReadFrame at the edges.
// Answers false when a one-shot ran out.
template <int Channels, bool Tapped>
inline bool MixPitched(const AudioClip* clip, bool loop, double& pos, double step, int count, float* out, float* tap,
                       RunGains& g) {
  const float* data = clip->data();
  const int64_t len = clip->samples();
  const auto flen = static_cast<double>(len);
  for (int i = 0; i < count; ++i) {
    float l, r;
    const auto k = static_cast<int64_t>(pos);
    if (k >= 1 && k + 2 < len) {
      const float f = static_cast<float>(pos - static_cast<double>(k));
      const float* x = data + (k - 1) * Channels;
      auto hermite = [f](float x0, float x1, float x2, float x3) {
        const float c1 = 0.5f * (x2 - x0);
        const float c2 = x0 - 2.5f * x1 + 2.0f * x2 - 0.5f * x3;
        const float c3 = 0.5f * (x3 - x0) + 1.5f * (x1 - x2);
        return ((c3 * f + c2) * f + c1) * f + x1;
      };
      l = hermite(x[0], x[Channels], x[2 * Channels], x[3 * Channels]);
      r = Channels == 2 ? hermite(x[1], x[3], x[5], x[7]) : l;
    } else {
      ReadFrame(clip, pos, loop, l, r);
    }
    const float a = g.fade * g.vg, b = a * g.gg;
    out[2 * i] += l * b;
    out[2 * i + 1] += r * b;
    if constexpr (Tapped) tap[i] += l * a;
    if (g.fadeLeft > 0) g.fade = --g.fadeLeft == 0 ? g.fadeTarget : g.fade + g.fadeStep;
    g.vg += g.dvg;
    g.gg += g.dgg;
    pos += step;
    if (pos >= flen) {
      if (!loop) return false;
      pos -= flen;
      if (pos >= flen) pos = std::fmod(pos, flen);
    }
  }
  return true;
}

}  // namespace
}  // namespace Engine::Audio::detail::mix
