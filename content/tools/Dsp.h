#pragma once
// Dsp — the sound processing the content build needs, on plain stereo float buffers.
//
//   Stereo                 two channels of the same length, at 48 kHz
//   FoldTail(s, frames)    cuts to `frames`, adding everything past the end back onto the start: the loop
//                          then wraps exactly as the music would go on, so the wrap has no click
//   Loudness(s)            gated, K-weighted loudness in LUFS (silence: -100)
//   Peak(s)                largest absolute sample
//   LimitLoop(s, ceiling)  peak limiter run over the loop as a ring, so the wrap stays continuous
//   Normalize(s, lufs, ceiling, loop)   gain to the loudness target, then the limiter
//   Resample(mono, ratio)  reads the input `ratio` times faster (pitch up by ratio), cubic interpolation
//   Echo(s, delay, feedback, mix, loop) tempo-synced feedback delay; with `loop`, the repeats wrap around
//   Reverb(s, room, mix)   small Schroeder reverb for the parts that are not drawn by the synthesiser
//   Noise                  deterministic white noise
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Content {

constexpr int kRate = 48000;

struct Stereo {
  std::vector<float> l, r;
  Stereo() = default;
  explicit Stereo(size_t frames) : l(frames, 0.f), r(frames, 0.f) {}
  size_t Frames() const { return l.size(); }
  void Resize(size_t frames) { l.resize(frames, 0.f), r.resize(frames, 0.f); }
  void Mix(const Stereo& other, double gain, size_t at = 0);
  void Scale(double gain);
};

void FoldTail(Stereo& s, size_t frames);
double Loudness(const Stereo& s);
double Peak(const Stereo& s);
void LimitLoop(Stereo& s, double ceiling, bool loop);
double Normalize(Stereo& s, double lufs, double ceiling, bool loop);
std::vector<float> Resample(const std::vector<float>& in, double ratio);
void Echo(Stereo& s, double delaySeconds, double feedback, double mix, bool loop, double pingPong = 0.6);
void Reverb(Stereo& s, double room, double mix);
void FadeEdges(Stereo& s, double inSeconds, double outSeconds);
double DbToGain(double db);

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 747796405U + 2891336453U) {}
  float Next();  // -1..1
 private:
  uint32_t state_;
};

struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
  static Biquad LowPass(double hz, double q);
  static Biquad HighPass(double hz, double q);
  static Biquad BandPass(double hz, double q);
  double Run(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

}  // namespace Content
