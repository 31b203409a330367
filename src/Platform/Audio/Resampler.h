#pragma once
// Resampler — offline sample-rate conversion, run once when a clip loads.
//
//   Resample(samples, frames, channels, fromRate, toRate)   interleaved in, interleaved out
//
// A Kaiser-windowed sinc (32 zero crossings each side, about 90 dB stopband), cut off just below the
// lower of the two Nyquist rates. The input is treated as periodic, so a loop stays seamless at its seam;
// a one-shot starts and ends near silence, where the difference does not show.
#include <cstddef>
#include <vector>

namespace Engine::Audio {

std::vector<float> Resample(const float* samples, size_t frames, int channels, double fromRate, double toRate);

// Frames the output of Resample has for an input of `frames` frames.
size_t ResampledFrames(size_t frames, double fromRate, double toRate);

}  // namespace Engine::Audio
