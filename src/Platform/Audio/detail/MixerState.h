#pragma once
// The mixer's inner types, shared by its frame side (MixerFrame.cpp) and its audio side (MixerRender.cpp):
// the commands handed over, the players and voice states of the audio side, what it publishes back, and
// the frame side's picture of each voice.
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Audio/Mixer.h"
#include "Platform/Audio/Spectrum.h"

namespace Engine::Audio {
namespace detail::mix {

inline constexpr int kBlock = Mixer::kBlockFrames;
inline constexpr size_t kTapSize = 2 * Mixer::kMaxSpectrumBins;

enum class Op : uint8_t {
  AddGroup,
  GroupDecibels,
  ListenerVolume,
  ListenerPause,
  GameHeld,
  Create,
  Destroy,
  Play,
  Stop,
  Pause,
  Resume,
  Seek,
  OneShot,
  SetLoop,
  SetVolume,
  SetPitch,
  SetMute,
  SetGroup,
  SetBound,
  AssignTap,
  Snapshot,
};

enum : uint8_t { kHoldPaused = 1, kHoldListener = 2, kHoldGameTime = 4 };
inline constexpr uint32_t kFlagPlaying = 1, kFlagPaused = 2;

// Silence is exact at the bottom of the range, so a group set to its floor is not merely quiet.
inline float DecibelsToGain(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace detail::mix

struct Mixer::Command {
  detail::mix::Op type = detail::mix::Op::Play;
  bool flag = false;
  uint32_t voice = 0;
  uint32_t generation = 0;
  int32_t number = 0;
  int32_t other = 0;
  float value = 0;
  double frames = 0;
  int64_t at = 0;     // the sample it applies on: never before the voice's previous command
  int64_t meant = 0;  // the sample it was asked for; a start raised past it begins that far in
  uint64_t seq = 0;
  const AudioClip* clip = nullptr;
  Mixer::Snapshot* snapshot = nullptr;
};

struct Mixer::Player {
  const AudioClip* clip = nullptr;
  double pos = 0;
  float scale = 1;
  detail::Ramp fade;
  int voice = -1;
  bool loop = false;
  bool tail = false;  // fading out, no longer the voice's sound; freed at silence
  bool done = false;
};

struct Mixer::VoiceState {
  uint32_t generation = 0;
  bool alive = false;
  bool destroying = false;
  int main = -1;
  int revive = -1;  // the main a Stop ended on sample reviveAt: a Play on that same sample takes it back
  int64_t reviveAt = -1;
  bool loop = false;
  float volume = 1;
  bool mute = false;
  float pitch = 1;
  detail::Ramp gain;
  float g0 = 1, g1 = 1;
  int group = kMasterGroup;
  bool bound = false;
  uint8_t hold = 0;
  int tap = -1;
  int players = 0;
  int sounding = 0;
  int64_t lastPlayAt = -1;
  uint64_t appliedSeq = 0;
};

struct Mixer::Published {
  std::atomic<double> position{0};
  std::atomic<uint32_t> flags{0};
  std::atomic<uint64_t> appliedSeq{0};
  std::atomic<int64_t> lastPlayAt{-1};
  std::atomic<uint32_t> freedGeneration{0};
};

struct Mixer::Tap {
  std::unique_ptr<std::atomic<float>[]> data = std::make_unique<std::atomic<float>[]>(detail::mix::kTapSize);
  std::atomic<uint64_t> written{0};
};

struct Mixer::FrameVoice {
  uint32_t generation = 0;
  bool inUse = false;
  int64_t lastAt = 0;
  uint64_t issuedSeq = 0;
  int tap = -1;
  // What the voice will be doing once the commands in flight apply.
  bool playing = false;
  bool paused = false;
  bool playingBeforePause = false;
  double position = 0;
  int64_t lastPlayAt = -1;
};

// Filled by the audio side (no allocation: sized when queued), read by the frame side once `taken`.
struct Mixer::Snapshot {
  std::atomic<bool> taken{false};
  int64_t at = 0;
  std::vector<VoiceState> states;
  std::vector<Player> players;
  std::vector<int> active;
  std::vector<int> freePlayers;
  std::array<detail::Ramp, kMaxGroups> groupRamps{};
  std::array<bool, kMaxGroups> groupSounded{};
  std::array<int, kMaxGroups> groupParents{};
  int groupsLive = 1;
  detail::Ramp listener;
  bool listenerPaused = false;
  bool gameHeld = false;
  int64_t now = 0;
  int64_t output = 0;
  bool primed = false;
  detail::Limiter limiter;
};

struct Mixer::SpectrumCache {
  SpectrumAnalyzer analyzer;
  std::vector<float> samples;
};

}  // namespace Engine::Audio
