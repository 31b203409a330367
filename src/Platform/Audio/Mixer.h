#pragma once
// Mixer — the engine-independent mixing core: voices on an output sample clock, decibel groups, the
// listener, spectrum taps, and the hand-over between the frame thread and the audio thread.
//
// Frame thread (everything below except Render):
//   CreateVoice() / DestroyVoice(id)          a voice is what one source plays: a main clip plus one-shots
//   Play(id, clip, offset, loop, at)          main clip from `offset` frames, taking effect on output sample `at`
//   Stop / Pause / Resume / Seek(id, ..., at) ramped (kFadeSeconds), never a click
//   PlayOneShot(id, clip, volumeScale, at)    over whatever the voice plays; Stop ends it too
//   SetLoop / SetVolume (0–1) / SetPitch / SetMute / SetGroup / SetBoundToGameTime(id, value, at)
//   AddGroup(name, parent), FindGroup(name), SetGroupDecibels(g, dB, at), GroupDecibels(g)
//   SetListenerVolume(0–1, at), SetListenerPause(bool, at), SetGameTimeHeld(bool, at)
//   Publish()                                 hands every command queued since the last call over at once
//   Status(id)                                playing, paused, position (frames), last play's sample
//   RenderedFrames()                          the audio clock: output frames rendered so far
//   Crossfades()                              restarts so far that had to jump (and so crossfaded)
//   VoiceSpectrum(id, out, bins) / MixSpectrum(out, bins)   channel 0, see Spectrum.h
//   SetCapture(ring)                          every rendered frame is also copied into this ring (WAV render)
//   TakeSnapshot(at) / Resume(snapshot, keep)  the audio side copied on one mix sample, and a mixer that goes
//                                             on from it offline with only some voices: a recording of what
//                                             follows, rendered off the device, equals the device's output
//
// Audio thread (the device callback, or the frame thread for the null device):
//   Render(out, frames)                       interleaved stereo; takes no lock and allocates nothing
//
// How a frame's sounds stay sample-exact: every command carries the output sample it takes effect on, and
// the audio side applies it inside the block it falls in, splitting the block there. Commands of one voice
// (or one group) never go back in time: a command's sample is raised to the voice's last one, so the order
// the game asked in is the order applied. A command whose sample has already passed applies at once, as if
// it had been on time: a started clip skips ahead by the lateness, so a loop lands where it would have been.
// A Play or Seek raised past its sample likewise begins as far into the clip as it was raised.
//
// Restarts: Play on a voice whose main clip is the same clip and already at the asked position continues
// untouched (a bar-long loop restarted at its bar is not heard at all); any other change of position or clip
// crossfades over kFadeSeconds. A Stop followed by a Play on the same sample counts as a restart.
//
// The master bus ends in a look-ahead peak limiter (detail/Limiter.h): no output sample exceeds its ceiling,
// just under full scale, and while the mix stays under it the output is the mix bit for bit. The mix runs
// the look-ahead (kLookAhead frames, 1.3 ms) ahead of the output, so sounds still start on their samples;
// a command handed over later than that counts as late.
//
// Clips are held (shared) by the mixer from the first command that names them until the mixer goes, so the
// audio side never frees memory.
//
// The code: MixerFrame.cpp (the frame side), MixerRender.cpp (the audio side), detail/Interpolation.h
// (reading clips, pitched or not), detail/MixerState.h (the types both sides share).
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/detail/Limiter.h"
#include "Platform/Audio/detail/Ramp.h"
#include "Platform/Audio/detail/SpscRing.h"

namespace Engine::Audio {

struct VoiceId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0: no voice
  explicit operator bool() const { return generation != 0; }
  bool operator==(const VoiceId&) const = default;
};

using GroupId = int;  // 0 is "Master"; -1 is none
inline constexpr GroupId kMasterGroup = 0;

struct VoiceStatus {
  bool playing = false;  // the main clip or a one-shot sounds (or is about to); false while paused
  bool paused = false;
  double position = 0;      // frames into the main clip
  int64_t lastPlayAt = -1;  // output sample the last Play was meant for
};

struct ResumedVoice {
  VoiceId voice;
  AudioClipPtr clip;  // the main clip at the snapshot (null: none)
  bool loop = false;
};

struct MixerConfig {
  int maxVoices = 256;
  int maxPlayers = 1024;       // clips sounding at once, fading tails included
  int commandCapacity = 8192;  // commands in flight between Publish and Render
  int taps = 16;               // voices whose spectrum can be read at once
};

class Mixer {
 public:
  static constexpr int kMaxGroups = 16;
  static constexpr int kMinSpectrumBins = 64;
  static constexpr int kMaxSpectrumBins = 8192;
  static constexpr int kBlockFrames = 64;  // frames mixed between two gain points; commands split blocks further
  static constexpr int kLookAheadFrames = detail::Limiter::kLookAhead;  // how far the mix runs ahead of the output

  explicit Mixer(const MixerConfig& config = {});
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // ---- frame thread ----
  GroupId AddGroup(std::string name, GroupId parent);  // -1 when full or the parent is unknown
  GroupId FindGroup(std::string_view name) const;      // -1 when unknown
  int GroupCount() const { return static_cast<int>(groups_.size()); }
  const std::string& GroupName(GroupId group) const;
  GroupId GroupParent(GroupId group) const;
  void SetGroupDecibels(GroupId group, float decibels, int64_t at);
  float GroupDecibels(GroupId group) const;  // the last value set (0 dB at first)

  VoiceId CreateVoice();  // no voice (logged) when every voice is taken
  void DestroyVoice(VoiceId voice, int64_t at);
  bool Exists(VoiceId voice) const;

  void Play(VoiceId voice, const AudioClipPtr& clip, double offsetFrames, bool loop, int64_t at);
  void Stop(VoiceId voice, int64_t at);
  void Pause(VoiceId voice, int64_t at);
  void Resume(VoiceId voice, int64_t at);
  void Seek(VoiceId voice, double frames, int64_t at);
  void PlayOneShot(VoiceId voice, const AudioClipPtr& clip, float volumeScale, int64_t at);
  void SetLoop(VoiceId voice, bool loop, int64_t at);
  void SetVolume(VoiceId voice, float volume, int64_t at);
  void SetPitch(VoiceId voice, float pitch, int64_t at);
  void SetMute(VoiceId voice, bool mute, int64_t at);
  void SetGroup(VoiceId voice, GroupId group, int64_t at);
  void SetBoundToGameTime(VoiceId voice, bool bound, int64_t at);

  void SetListenerVolume(float volume, int64_t at);
  void SetListenerPause(bool paused, int64_t at);
  void SetGameTimeHeld(bool held, int64_t at);

  void Publish();
  VoiceStatus Status(VoiceId voice) const;
  int64_t RenderedFrames() const { return rendered_.load(std::memory_order_acquire); }
  uint64_t Crossfades() const { return crossfades_.load(std::memory_order_relaxed); }

  // Amplitude spectrum of the last 2 × bins samples (bins a power of two, 64 … 8192). A voice's first call
  // starts its tap and answers zeros. False (zeros) for a bad size or when no tap is free.
  bool VoiceSpectrum(VoiceId voice, float* out, int bins);
  bool MixSpectrum(float* out, int bins);

  // The ring (interleaved stereo) must outlive the mixer's rendering; null stops the copy.
  void SetCapture(detail::SpscRing<float>* ring) { capture_.store(ring, std::memory_order_release); }
  uint64_t CaptureOverruns() const { return captureOverruns_.load(std::memory_order_relaxed); }

  // A copy of the audio side on one mix sample. TakeSnapshot queues it for sample `at`, after every command
  // for that sample queued before it (so a bar's restarts are in it); it is taken when the audio side
  // reaches `at` (later when `at` has passed: SnapshotSample() then says where). Frame thread.
  struct Snapshot;
  std::shared_ptr<Snapshot> TakeSnapshot(int64_t at);
  static bool SnapshotTaken(const Snapshot& snapshot);
  static int64_t SnapshotSample(const Snapshot& snapshot);
  // Once taken: a mixer that goes on from the snapshot with only the `keep` voices sounding and nothing
  // queued (voice ids stay the same). Its first kLookAheadFrames rendered frames are the output just before
  // the snapshot's sample; from then on, frame for frame, what the device would have played (bit for bit
  // once no gain ramps: a ramp's steps are linear per block, and blocks fall where renders cut them, so
  // the 10 ms after a volume or mute change agree to rounding only). Render it on any one thread. `mains`
  // gets each kept voice's main clip, to restart it as the game would.
  std::unique_ptr<Mixer> Resume(const Snapshot& snapshot, const std::vector<VoiceId>& keep,
                                std::vector<ResumedVoice>* mains) const;

  // ---- audio thread ----
  void Render(float* out, int frames);

 private:
  struct Command;
  struct Player;
  struct VoiceState;
  struct Tap;
  struct Published;
  struct FrameVoice;
  struct Group {
    std::string name;
    GroupId parent = -1;
    float decibels = 0;
    int64_t lastAt = 0;
  };

  FrameVoice* Live(VoiceId voice);
  const FrameVoice* Live(VoiceId voice) const;
  void Queue(Command command);
  bool QueueFor(VoiceId voice, Command command, int64_t at);
  const AudioClip* Hold(const AudioClipPtr& clip);
  bool ReadTap(int tap, float* out, int bins);

  // Audio side.
  void Insert(const Command& command);
  void Copy(Snapshot& snapshot) const;
  void ApplyDue(int64_t now);
  void Apply(const Command& command, int64_t now);
  void MixBlock(float* out, int frames);
  void MixThrough(float* out, int frames);
  int RampEndWithin(int frames) const;
  int SpawnPlayer();
  void FreePlayer(int slot);
  void StopVoice(VoiceState& v, int index, int64_t now);
  static void ApplyVoiceGain(VoiceState& v);
  void SetHold(VoiceState& v, int index, uint8_t hold);
  void StartMain(VoiceState& v, int index, const AudioClip* clip, double offset, bool loop, int64_t at, int64_t now);
  uint8_t HoldFor(const VoiceState& v) const;
  void PublishVoices();
  static double OutputPosition(const VoiceState& v, const Player& p);

  MixerConfig config_;
  std::vector<Group> groups_;

  // Frame side.
  std::vector<FrameVoice> voices_;
  std::vector<Command> queued_;
  std::vector<Command> overflow_;
  uint64_t seq_ = 0;
  int64_t listenerLastAt_ = 0;
  int64_t heldLastAt_ = 0;
  std::unordered_map<const AudioClip*, AudioClipPtr> clips_;
  std::vector<std::shared_ptr<Snapshot>> snapshots_;  // queued, until taken and let go
  std::vector<int> tapOwner_;                         // voice index per tap, -1 free
  bool warnedFull_ = false;
  bool warnedBacklog_ = false;
  struct SpectrumCache;
  std::unique_ptr<SpectrumCache> spectrum_;

  // Hand-over.
  detail::SpscRing<Command> ring_;
  std::atomic<int64_t> rendered_{0};
  std::atomic<detail::SpscRing<float>*> capture_{nullptr};
  std::atomic<uint64_t> captureOverruns_{0};
  std::atomic<uint64_t> crossfades_{0};
  std::unique_ptr<Tap[]> taps_;             // config_.taps voice taps, then the mix tap
  std::unique_ptr<Published[]> published_;  // per voice, written by Render, read by Status

  // Audio side (touched only by Render).
  std::vector<Command> pending_;  // sorted by sample; [pendingHead_, pendingEnd_)
  int pendingHead_ = 0;
  int pendingEnd_ = 0;
  std::vector<VoiceState> states_;
  std::vector<Player> players_;
  std::vector<int> active_;
  std::vector<int> freePlayers_;
  std::array<detail::Ramp, kMaxGroups> groupRamps_{};
  std::array<bool, kMaxGroups> groupSounded_{};  // a sound has played through the group (or a child) yet
  std::array<int, kMaxGroups> groupParents_{};
  int groupsLive_ = 1;
  std::array<float, kMaxGroups> groupGain0_{};  // chain gain (group × parents × listener) at block start
  std::array<float, kMaxGroups> groupGain1_{};  // … and at block end
  detail::Ramp listener_;
  bool listenerPaused_ = false;
  bool gameHeld_ = false;
  int64_t now_ = 0;     // the mix clock: the output's, plus the limiter's look-ahead once primed
  int64_t output_ = 0;  // output frames rendered
  bool primed_ = false;
  detail::Limiter limiter_;
  float block_[2 * kBlockFrames];  // one block of the mix before the limiter
  std::vector<float> tapScratch_;
};

}  // namespace Engine::Audio
