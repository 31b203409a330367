/*
 * Processes stereo sample buffers in place: mixing, loudness measurement and limiting, resampling,
 * echo, reverb, fades, noise and filter design. Normalize ties the level tools together, measuring
 * with Loudness, scaling, and calling LimitLoop only if the peak then passes the ceiling. Several
 * functions take a loop flag that treats the buffer as a ring, so that tails and gain changes
 * carry across the seam. Echo and Reverb build a separate wet buffer and add it to the untouched
 * input at the end.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace Content {

// The target grows when the other buffer reaches past its end and never shrinks, so sounds can be
// placed at any offset.
void Stereo::Mix(const Stereo& other, double gain, size_t at) {
  if (at + other.Frames() > Frames()) Resize(at + other.Frames());
  for (size_t i = 0; i < other.Frames(); ++i) {
    l[at + i] += static_cast<float>(other.l[i] * gain);
    r[at + i] += static_cast<float>(other.r[i] * gain);
  }
}

void Stereo::Scale(double gain) {
  for (auto& v : l) v = static_cast<float>(v * gain);
  for (auto& v : r) v = static_cast<float>(v * gain);
}

// Amplitude decibels: -20 gives 0.1 and 6 gives about 1.995.
double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Wraps what rings past the loop's end back onto its start: with 48000 frames, sample 50000 is
// added to sample 2000. The frame count must be above zero because it is the divisor.
void FoldTail(Stereo& s, size_t frames) {
  if (s.Frames() < frames) s.Resize(frames);
  for (size_t i = frames; i < s.Frames(); ++i) {
    s.l[i % frames] += s.l[i];
    s.r[i % frames] += s.r[i];
  }
  s.Resize(frames);
  s.l.shrink_to_fit();
  s.r.shrink_to_fit();
}

double Peak(const Stereo& s) {
  double p = 0;
  for (size_t i = 0; i < s.Frames(); ++i) p = std::max({p, std::fabs(double(s.l[i])), std::fabs(double(s.r[i]))});
  return p;
}

// ITU-R BS.1770 loudness: K-weighting, 400 ms blocks with 75 % overlap, absolute and relative gates.
double Loudness(const Stereo& s) {
  auto weight = [](const std::vector<float>& in) {
    // These coefficients hold for 48 kHz only; another kRate would need new ones.
    Biquad shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
    Biquad high{1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
    std::vector<double> out(in.size());
    for (size_t i = 0; i < in.size(); ++i) out[i] = high.Run(shelf.Run(in[i]));
    return out;
  };
  auto wl = weight(s.l), wr = weight(s.r);
  const size_t block = kRate * 4 / 10, hop = block / 4;
  std::vector<double> powers;
  // Only full blocks count, so a sound shorter than 400 ms yields none and ends up at -100, the
  // value also used for silence.
  for (size_t start = 0; start + block <= s.Frames(); start += hop) {
    double sum = 0;
    for (size_t i = start; i < start + block; ++i) sum += wl[i] * wl[i] + wr[i] * wr[i];
    powers.push_back(sum / block);
  }
  auto lufs = [](double p) { return p > 0 ? -0.691 + 10 * std::log10(p) : -100.0; };
  // Averages power, not decibels, over the blocks louder than the gate. The first call drops
  // near-silence; the second uses a gate 10 below that result, so a first mean of -20 sets it at
  // -30.
  auto gatedMean = [&](double gate) {
    double sum = 0;
    int n = 0;
    for (double p : powers)
      if (lufs(p) > gate) sum += p, ++n;
    return n ? sum / n : 0.0;
  };
  double abs = gatedMean(-70);
  if (abs <= 0) return -100;
  double rel = gatedMean(lufs(abs) - 10);
  return lufs(rel);
}

// Gain reduction follows the peaks at once (with 1 ms look-ahead) and recovers over about 80 ms.
void LimitLoop(Stereo& s, double ceiling, bool loop) {
  const size_t n = s.Frames();
  if (n == 0) return;
  const size_t look = kRate / 1000;
  // With a loop, the second pass starts from the gain the first one ended on, so a recovery under
  // way at the end continues at the start. Its gains replace those of the first pass.
  const size_t passes = loop ? 2 : 1;
  std::vector<double> need(n);
  for (size_t i = 0; i < n; ++i) {
    double p = std::max(std::fabs(double(s.l[i])), std::fabs(double(s.r[i])));
    // The gain that would bring this frame to the ceiling: a peak of 1.25 under a ceiling of 1
    // needs 0.8. Both channels share it, which keeps the stereo image steady.
    need[i] = p > ceiling ? ceiling / p : 1.0;
  }
  std::vector<double> gain(n, 1.0);
  const double release = 1.0 - std::exp(-1.0 / (0.08 * kRate));
  double g = 1.0;
  for (size_t pass = 0; pass < passes; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      double target = 1.0;
      for (size_t k = 0; k <= look; ++k) {
        size_t j = i + k;
        if (j >= n) {
          if (!loop) break;
          j -= n;
        }
        target = std::min(target, need[j]);
      }
      g = target < g ? target : g + (target - g) * release;
      gain[i] = g;
    }
  }
  for (size_t i = 0; i < n; ++i) {
    s.l[i] = static_cast<float>(s.l[i] * gain[i]);
    s.r[i] = static_cast<float>(s.r[i] * gain[i]);
  }
  // The smoothed gain can leave a sample a hair over; clamp what remains.
  for (size_t i = 0; i < n; ++i) {
    s.l[i] = static_cast<float>(std::clamp(double(s.l[i]), -ceiling, ceiling));
    s.r[i] = static_cast<float>(std::clamp(double(s.r[i]), -ceiling, ceiling));
  }
}

// Returns the loudness gain alone, without any reduction by the limiter. A reading of -100 means
// nothing measurable, and such a sound keeps its level; otherwise -20 with a target of -14 gives a
// gain of about 1.995.
double Normalize(Stereo& s, double lufs, double ceiling, bool loop) {
  double now = Loudness(s);
  double gain = now > -99 ? DbToGain(lufs - now) : 1.0;
  s.Scale(gain);
  if (Peak(s) > ceiling) LimitLoop(s, ceiling, loop);
  return gain;
}

// Reads the input at steps of ratio, so 2 doubles the pitch and halves the length: 101 samples
// become 50.
std::vector<float> Resample(const std::vector<float>& in, double ratio) {
  if (in.empty() || ratio <= 0) return {};
  const size_t n = static_cast<size_t>(std::floor((in.size() - 1) / ratio));
  std::vector<float> out(n);
  // Positions outside the input read as 0, so the four-point curve needs no special case at the
  // edges.
  auto at = [&](long i) { return i < 0 || i >= long(in.size()) ? 0.0 : double(in[size_t(i)]); };
  for (size_t k = 0; k < n; ++k) {
    double x = k * ratio;
    long i = static_cast<long>(std::floor(x));
    double t = x - i;
    double y0 = at(i - 1), y1 = at(i), y2 = at(i + 1), y3 = at(i + 2);
    double a = -0.5 * y0 + 1.5 * y1 - 1.5 * y2 + 0.5 * y3;
    double b = y0 - 2.5 * y1 + 2 * y2 - 0.5 * y3;
    double c = -0.5 * y0 + 0.5 * y2;
    // A cubic through the two middle points; at t = 0 it returns y1 exactly, so a ratio of 1
    // copies the samples.
    out[k] = static_cast<float>(((a * t + b) * t + c) * t + y1);
  }
  return out;
}

void Echo(Stereo& s, double delaySeconds, double feedback, double mix, bool loop, double pingPong) {
  const size_t n = s.Frames();
  const size_t d = static_cast<size_t>(std::lround(delaySeconds * kRate));
  if (d == 0 || n == 0) return;
  Stereo wet(n);
  Stereo dry = s;
  // Each repeat is the previous one, later and softer, alternating sides; with `loop` the buffer is a ring.
  Stereo tap = dry;
  double g = 1.0;
  // Stops after 12 repeats or once the level is down to 0.01. With a feedback of 0.5, the seventh
  // is mixed at about 0.008 and is the last.
  for (int k = 1; k <= 12 && g > 0.01; ++k) {
    g *= feedback;
    Stereo next(n);
    for (size_t i = 0; i < n; ++i) {
      size_t j = i + d;
      if (j >= n) {
        if (!loop) continue;
        j %= n;
      }
      float l = tap.l[i], r = tap.r[i];
      // A pingPong of 0 keeps the sides, 1 swaps them on each repeat, and 0.5 merges them to mono.
      next.l[j] = static_cast<float>(l * (1 - pingPong) + r * pingPong);
      next.r[j] = static_cast<float>(r * (1 - pingPong) + l * pingPong);
    }
    // Repeats lose their top end, as a tape echo would.
    Biquad lp = Biquad::LowPass(5000, 0.7), rp = Biquad::LowPass(5000, 0.7);
    for (size_t i = 0; i < n; ++i) {
      next.l[i] = static_cast<float>(lp.Run(next.l[i]));
      next.r[i] = static_cast<float>(rp.Run(next.r[i]));
    }
    // The level is applied only here. The tap stays unscaled, since g already holds the
    // accumulated feedback, but it has been through the filter once per repeat, so later ones are
    // duller.
    wet.Mix(next, g);
    tap = std::move(next);
  }
  s.Mix(wet, mix);
}

void Reverb(Stereo& s, double room, double mix) {
  const size_t n = s.Frames();
  static const int combs[] = {1557, 1617, 1491, 1422, 1277, 1356, 1188, 1116};
  static const int allpass[] = {556, 441, 341, 225};
  // A room from 0 to 1 gives a feedback from 0.7 to 0.98, which stays below 1 so that the tail
  // dies away.
  const double fb = 0.7 + 0.28 * room;
  Stereo wet(n);
  for (int ch = 0; ch < 2; ++ch) {
    const std::vector<float>& in = ch ? s.r : s.l;
    std::vector<float>& out = ch ? wet.r : wet.l;
    // The right channel's delay lines are 23 samples longer, so the two tails differ and the
    // reverb sounds wide.
    const int spread = ch ? 23 : 0;
    for (int c : combs) {
      std::vector<double> buf(size_t(c + spread), 0.0);
      size_t pos = 0;
      double lowpass = 0;
      for (size_t i = 0; i < n; ++i) {
        // Reading before writing the same cell makes the delay exactly the buffer's length.
        double y = buf[pos];
        lowpass = y * 0.6 + lowpass * 0.4;
        buf[pos] = in[i] * 0.015 + lowpass * fb;
        out[i] += static_cast<float>(y);
        pos = (pos + 1) % buf.size();
      }
    }
    // The combs above are summed in parallel; these stages run one after another on that sum,
    // thickening the echoes.
    for (int a : allpass) {
      std::vector<double> buf(size_t(a + spread), 0.0);
      size_t pos = 0;
      for (size_t i = 0; i < n; ++i) {
        double b = buf[pos];
        double x = out[i];
        buf[pos] = x + b * 0.5;
        out[i] = static_cast<float>(b - x);
        pos = (pos + 1) % buf.size();
      }
    }
  }
  s.Mix(wet, mix);
}

void FadeEdges(Stereo& s, double inSeconds, double outSeconds) {
  const size_t n = s.Frames();
  // Fades are cut to the buffer's length, and where the two overlap both gains apply. A
  // zero-length fade skips its loop, so nothing is divided by zero.
  const size_t fi = std::min(n, size_t(inSeconds * kRate)), fo = std::min(n, size_t(outSeconds * kRate));
  for (size_t i = 0; i < fi; ++i) {
    double g = double(i) / fi;
    s.l[i] = static_cast<float>(s.l[i] * g);
    s.r[i] = static_cast<float>(s.r[i] * g);
  }
  for (size_t i = 0; i < fo; ++i) {
    double g = double(i) / fo;
    s.l[n - 1 - i] = static_cast<float>(s.l[n - 1 - i] * g);
    s.r[n - 1 - i] = static_cast<float>(s.r[n - 1 - i] * g);
  }
}

// Pure 32-bit unsigned arithmetic, where wraparound is well defined, so the same starting state
// gives the same noise on any machine. The result lies between -1 and 1.
float Noise::Next() {
  state_ = state_ * 747796405U + 2891336453U;
  uint32_t w = ((state_ >> ((state_ >> 28U) + 4U)) ^ state_) * 277803737U;
  w = (w >> 22U) ^ w;
  return static_cast<float>(w / 2147483648.0 - 1.0);
}

// Feed-forward terms come first, then the two feedback terms, all divided by a0 as in Loudness.
// The gain at 0 Hz is exactly 1.
Biquad Biquad::LowPass(double hz, double q) {
  double w = 2 * M_PI * hz / kRate, al = std::sin(w) / (2 * q), cw = std::cos(w), a0 = 1 + al;
  return {(1 - cw) / 2 / a0, (1 - cw) / a0, (1 - cw) / 2 / a0, -2 * cw / a0, (1 - al) / a0};
}

Biquad Biquad::HighPass(double hz, double q) {
  double w = 2 * M_PI * hz / kRate, al = std::sin(w) / (2 * q), cw = std::cos(w), a0 = 1 + al;
  return {(1 + cw) / 2 / a0, -(1 + cw) / a0, (1 + cw) / 2 / a0, -2 * cw / a0, (1 - al) / a0};
}

// The gain is 1 at the centre frequency and 0 at 0 Hz; a higher q narrows the band without
// changing its peak.
Biquad Biquad::BandPass(double hz, double q) {
  double w = 2 * M_PI * hz / kRate, al = std::sin(w) / (2 * q), cw = std::cos(w), a0 = 1 + al;
  return {al / a0, 0, -al / a0, -2 * cw / a0, (1 - al) / a0};
}

}  // namespace Content
