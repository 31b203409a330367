#pragma once
// AudioFormat — the one output format of the mixer and the timing constants every audio file shares.
//
//   kOutputRate          48000 sample frames per second
//   kOutputChannels      2 (interleaved stereo float)
//   kFadeSeconds         start/stop/pause/crossfade ramp (few ms: long enough not to click, short enough
//                        not to blur a beat)
//   kParamRampSeconds    ramp of volume, mute and group decibel changes
//   kOutputLatencySeconds  fixed delay between the time the game meant and the sample a sound starts on
//   SecondsToFrames / FramesToSeconds
#include <cmath>
#include <cstdint>

namespace Engine::Audio {

inline constexpr int kOutputRate = 48000;
inline constexpr int kOutputChannels = 2;
inline constexpr double kFadeSeconds = 0.005;
inline constexpr double kParamRampSeconds = 0.010;
// Must cover the frame's lateness plus the device buffer, so that a start asked for late still lands on
// the sample the game meant; see AudioOutput.h.
inline constexpr double kOutputLatencySeconds = 0.050;

inline constexpr int kFadeFrames = static_cast<int>(kFadeSeconds * kOutputRate);
inline constexpr int kParamRampFrames = static_cast<int>(kParamRampSeconds * kOutputRate);

inline int64_t SecondsToFrames(double seconds) { return static_cast<int64_t>(std::llround(seconds * kOutputRate)); }
inline double FramesToSeconds(double frames) { return frames / kOutputRate; }

}  // namespace Engine::Audio
