/*
 * Mixes clips into interleaved stereo, split between a frame side and an audio side. Each request
 * on the frame side becomes a Command stamped with an output sample; Queue collects them, Publish
 * pushes them through ring_, and Render sorts them into pending_, applies them on their sample and
 * mixes blocks in between. A voice owns players, one of which may be its main clip while others
 * are one-shots or fading tails. Results return through the atomics in Published and Tap, and
 * until those have caught up Status answers from the prediction kept in FrameVoice.
 */
#include "Platform/Audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "Platform/Audio/Spectrum.h"
#include "Platform/Engine/Log.h"

namespace Engine::Audio {
namespace {

constexpr int kBlock = 64;  // frames mixed between two gain points; commands split blocks further
// ReadTap needs two samples for each spectrum bin, so the ring holds twice the largest bin count.
// Positions are wrapped with & (kTapSize - 1), which works while this is a power of two.
constexpr size_t kTapSize = 2 * Mixer::kMaxSpectrumBins;

// Apply handles the entries up to Create without needing an existing voice; from Destroy on, a
// command is dropped unless its voice is alive, not being destroyed and of the same generation.
enum class Op : uint8_t {
  AddGroup, GroupDecibels, ListenerVolume, ListenerPause, GameHeld,
  Create, Destroy, Play, Stop, Pause, Resume, Seek, OneShot,
  SetLoop, SetVolume, SetPitch, SetMute, SetGroup, SetBound, AssignTap,
};

// Reasons to hold a voice, kept as separate bits because they can overlap. A voice paused by its
// source under a paused listener has 1 | 2 = 3; when the listener resumes it still has 1 and stays
// frozen.
enum : uint8_t { kHoldPaused = 1, kHoldListener = 2, kHoldGameTime = 4 };
constexpr uint32_t kFlagPlaying = 1, kFlagPaused = 2;

// Silence is exact at the bottom of the range, so a group set to its floor is not merely quiet.
float DecibelsToGain(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace

struct Mixer::Command {
  Op type = Op::Play;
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
};

// One clip being read at one position. A voice can have several at once: its main, one-shots, and
// tails left by stops, holds and crossfades. Slots are recycled, so voice is the index that ties a
// player to its owner, and -1 marks a free slot.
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

// The audio side's own record of a voice, overwritten whole by Create. players counts its active
// slots including tails, and a destroyed voice stays alive until that reaches 0; g0 and g1 are the
// gain at the start and end of the current block.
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

// A voice with nothing playing takes its new gain at once: ramping from the old one would be heard as a
// blip when its first sound starts (a source made at volume 0, say).
void Mixer::ApplyVoiceGain(VoiceState& v) {
  // Muting changes the target and leaves v.volume alone, so a volume set while muted is the one
  // heard after unmuting.
  const float target = v.mute ? 0.0f : v.volume;
  if (v.players == 0) {
    v.gain.Jump(target);
  } else {
    v.gain.To(target, kParamRampFrames);
  }
}

// Per-voice results from the audio side. PublishVoices stores appliedSeq last with release order,
// and readers load it first with acquire, so a reader that sees a sequence number also sees flags
// and a position at least that new.
struct Mixer::Published {
  std::atomic<double> position{0};
  std::atomic<uint32_t> flags{0};
  std::atomic<uint64_t> appliedSeq{0};
  std::atomic<int64_t> lastPlayAt{-1};
  std::atomic<uint32_t> freedGeneration{0};
};

struct Mixer::Tap {
  std::unique_ptr<std::atomic<float>[]> data = std::make_unique<std::atomic<float>[]>(kTapSize);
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

struct Mixer::SpectrumCache {
  SpectrumAnalyzer analyzer;
  std::vector<float> samples;
};

Mixer::Mixer(const MixerConfig& config)
    : config_(config),
      spectrum_(std::make_unique<SpectrumCache>()),
      ring_(static_cast<size_t>(std::max(config.commandCapacity, 64))) {
  config_.maxVoices = std::max(config_.maxVoices, 1);
  config_.maxPlayers = std::max(config_.maxPlayers, 2);
  config_.taps = std::max(config_.taps, 0);
  groups_.push_back(Group{"Master", -1, 0, 0});
  voices_.resize(config_.maxVoices);
  states_.resize(config_.maxVoices);
  players_.resize(config_.maxPlayers);
  // Neither list can outgrow maxPlayers, so with this space reserved the push_back calls made
  // while mixing don't allocate.
  active_.reserve(config_.maxPlayers);
  freePlayers_.reserve(config_.maxPlayers);
  for (int i = config_.maxPlayers - 1; i >= 0; --i) freePlayers_.push_back(i);
  pending_.resize(ring_.capacity());
  published_ = std::make_unique<Published[]>(config_.maxVoices);
  // One tap more than voices can claim: the last, at index config_.taps, carries the whole mix.
  taps_ = std::make_unique<Tap[]>(config_.taps + 1);
  tapOwner_.assign(config_.taps, -1);
  tapScratch_.assign(static_cast<size_t>(config_.taps + 1) * kBlock, 0.0f);
  for (auto& r : groupRamps_) r.Jump(1);
  groupParents_.fill(-1);
  listener_.Jump(1);
  spectrum_->samples.resize(kTapSize);
}

Mixer::~Mixer() = default;

// ---------------------------------------------------------------- frame thread

Mixer::FrameVoice* Mixer::Live(VoiceId voice) {
  if (!voice || voice.index >= voices_.size()) return nullptr;
  FrameVoice& v = voices_[voice.index];
  return v.inUse && v.generation == voice.generation ? &v : nullptr;
}
const Mixer::FrameVoice* Mixer::Live(VoiceId voice) const { return const_cast<Mixer*>(this)->Live(voice); }

bool Mixer::Exists(VoiceId voice) const { return Live(voice) != nullptr; }

void Mixer::Queue(Command command) {
  command.seq = ++seq_;
  queued_.push_back(command);
}

bool Mixer::QueueFor(VoiceId voice, Command command, int64_t at) {
  FrameVoice* v = Live(voice);
  if (!v) return false;
  // Once everything sent has applied, what the audio side reports is the truth to predict from.
  const Published& pub = published_[voice.index];
  if (pub.appliedSeq.load(std::memory_order_acquire) >= v->issuedSeq) {
    const uint32_t flags = pub.flags.load(std::memory_order_relaxed);
    v->playing = flags & kFlagPlaying;
    v->paused = flags & kFlagPaused;
    v->position = pub.position.load(std::memory_order_relaxed);
  }
  command.meant = at;
  // A voice's commands must not move backwards in time. With lastAt at 1200, a Play asked for 1000
  // applies at 1200 but keeps meant = 1000, and StartMain then begins an unheld voice 200 frames
  // times the pitch in, as if it had started on time.
  command.at = std::max(at, v->lastAt);
  v->lastAt = command.at;
  command.voice = voice.index;
  command.generation = voice.generation;
  Queue(command);
  v->issuedSeq = seq_;
  return true;
}

const AudioClip* Mixer::Hold(const AudioClipPtr& clip) {
  if (!clip) return nullptr;
  // Commands carry a bare pointer, so clips_ keeps the AudioClipPtr while the audio side may be
  // reading the clip; an entry that is already there is left as it is.
  clips_.try_emplace(clip.get(), clip);
  return clip.get();
}

GroupId Mixer::AddGroup(std::string name, GroupId parent) {
  // The parent must exist already, which gives it a smaller id than its child. MixBlock relies on
  // this to work out the whole chain in one pass.
  if (parent < 0 || parent >= GroupCount() || GroupCount() >= kMaxGroups) {
    Log::Error(Log::Format("Mixer: cannot add group {0}", name));
    return -1;
  }
  const GroupId id = GroupCount();
  groups_.push_back(Group{std::move(name), parent, 0, 0});
  Command c;
  c.type = Op::AddGroup;
  c.number = id;
  c.other = parent;
  Queue(c);
  return id;
}

GroupId Mixer::FindGroup(std::string_view name) const {
  for (int i = 0; i < GroupCount(); ++i)
    if (groups_[i].name == name) return i;
  return -1;
}

const std::string& Mixer::GroupName(GroupId group) const {
  static const std::string none;
  return group >= 0 && group < GroupCount() ? groups_[group].name : none;
}

GroupId Mixer::GroupParent(GroupId group) const {
  return group >= 0 && group < GroupCount() ? groups_[group].parent : -1;
}

void Mixer::SetGroupDecibels(GroupId group, float decibels, int64_t at) {
  if (group < 0 || group >= GroupCount() || !std::isfinite(decibels)) return;
  Group& g = groups_[group];
  g.decibels = decibels;
  Command c;
  c.type = Op::GroupDecibels;
  c.number = group;
  c.value = decibels;
  c.at = g.lastAt = std::max(at, g.lastAt);
  Queue(c);
}

float Mixer::GroupDecibels(GroupId group) const {
  return group >= 0 && group < GroupCount() ? groups_[group].decibels : 0.0f;
}

VoiceId Mixer::CreateVoice() {
  // A slot is reusable once the audio side has let go of its last generation (its tails have faded).
  for (uint32_t i = 0; i < voices_.size(); ++i) {
    FrameVoice& v = voices_[i];
    if (v.inUse || published_[i].freedGeneration.load(std::memory_order_acquire) != v.generation) continue;
    // Skips 0 on wrap-around: 4294967295 is followed by 1, so no voice handed out has generation
    // 0.
    const uint32_t generation = v.generation + 1 == 0 ? 1 : v.generation + 1;
    v = FrameVoice{};
    v.generation = generation;
    v.inUse = true;
    Command c;
    c.type = Op::Create;
    QueueFor(VoiceId{i, generation}, c, 0);
    v.playing = v.paused = false;  // not what the slot's last owner left published
    v.position = 0;
    return VoiceId{i, generation};
  }
  if (!warnedFull_) {
    warnedFull_ = true;
    Log::Error("Mixer: every voice is in use; a source stays silent");
  }
  return {};
}

void Mixer::DestroyVoice(VoiceId voice, int64_t at) {
  Command c;
  c.type = Op::Destroy;
  if (!QueueFor(voice, c, at)) return;
  FrameVoice& v = voices_[voice.index];
  if (v.tap >= 0) tapOwner_[v.tap] = -1;
  v.tap = -1;
  v.inUse = false;
}

void Mixer::Play(VoiceId voice, const AudioClipPtr& clip, double offsetFrames, bool loop, int64_t at) {
  if (!clip) {
    Stop(voice, at);
    return;
  }
  Command c;
  c.type = Op::Play;
  c.clip = Hold(clip);
  c.frames = std::max(0.0, offsetFrames);
  c.flag = loop;
  if (!QueueFor(voice, c, at)) return;
  FrameVoice& v = voices_[voice.index];
  // Predicts what StartMain will decide: a clip that isn't looping and is started at or past its
  // end doesn't play. With 1000 samples, an offset of 1000 gives false.
  v.playing = loop || c.frames < static_cast<double>(clip->samples());
  v.paused = false;
  v.position = c.frames;
  v.lastPlayAt = at;
}

void Mixer::Stop(VoiceId voice, int64_t at) {
  Command c;
  c.type = Op::Stop;
  if (!QueueFor(voice, c, at)) return;
  FrameVoice& v = voices_[voice.index];
  v.playing = v.paused = false;
  v.position = 0;
}

void Mixer::Pause(VoiceId voice, int64_t at) {
  Command c;
  c.type = Op::Pause;
  if (!QueueFor(voice, c, at)) return;
  FrameVoice& v = voices_[voice.index];
  // Recorded on the first of several Pause calls; a second would store the false set below, and
  // Resume would then predict a silent voice.
  if (!v.paused) v.playingBeforePause = v.playing;
  v.paused = true;
  v.playing = false;
}

void Mixer::Resume(VoiceId voice, int64_t at) {
  Command c;
  c.type = Op::Resume;
  if (!QueueFor(voice, c, at)) return;
  FrameVoice& v = voices_[voice.index];
  if (v.paused) v.playing = v.playingBeforePause;
  v.paused = false;
}

void Mixer::Seek(VoiceId voice, double frames, int64_t at) {
  Command c;
  c.type = Op::Seek;
  c.frames = std::max(0.0, frames);
  if (QueueFor(voice, c, at)) voices_[voice.index].position = c.frames;
}

void Mixer::PlayOneShot(VoiceId voice, const AudioClipPtr& clip, float volumeScale, int64_t at) {
  if (!clip) return;
  Command c;
  c.type = Op::OneShot;
  c.clip = Hold(clip);
  c.value = std::max(0.0f, volumeScale);
  if (QueueFor(voice, c, at) && !voices_[voice.index].paused) voices_[voice.index].playing = true;
}

void Mixer::SetLoop(VoiceId voice, bool loop, int64_t at) {
  Command c;
  c.type = Op::SetLoop;
  c.flag = loop;
  QueueFor(voice, c, at);
}

void Mixer::SetVolume(VoiceId voice, float volume, int64_t at) {
  Command c;
  c.type = Op::SetVolume;
  c.value = Clamp01(volume);
  QueueFor(voice, c, at);
}

void Mixer::SetPitch(VoiceId voice, float pitch, int64_t at) {
  Command c;
  c.type = Op::SetPitch;
  c.value = std::clamp(pitch, 0.0f, 8.0f);
  QueueFor(voice, c, at);
}

void Mixer::SetMute(VoiceId voice, bool mute, int64_t at) {
  Command c;
  c.type = Op::SetMute;
  c.flag = mute;
  QueueFor(voice, c, at);
}

void Mixer::SetGroup(VoiceId voice, GroupId group, int64_t at) {
  Command c;
  c.type = Op::SetGroup;
  // MixBlock uses the number as an array index without checking it, so an unknown group becomes
  // the master here.
  c.number = group >= 0 && group < GroupCount() ? group : kMasterGroup;
  QueueFor(voice, c, at);
}

void Mixer::SetBoundToGameTime(VoiceId voice, bool bound, int64_t at) {
  Command c;
  c.type = Op::SetBound;
  c.flag = bound;
  QueueFor(voice, c, at);
}

void Mixer::SetListenerVolume(float volume, int64_t at) {
  Command c;
  c.type = Op::ListenerVolume;
  c.value = Clamp01(volume);
  c.at = listenerLastAt_ = std::max(at, listenerLastAt_);
  Queue(c);
}

void Mixer::SetListenerPause(bool paused, int64_t at) {
  Command c;
  c.type = Op::ListenerPause;
  c.flag = paused;
  c.at = listenerLastAt_ = std::max(at, listenerLastAt_);
  Queue(c);
}

void Mixer::SetGameTimeHeld(bool held, int64_t at) {
  Command c;
  c.type = Op::GameHeld;
  c.flag = held;
  c.at = heldLastAt_ = std::max(at, heldLastAt_);
  Queue(c);
}

void Mixer::Publish() {
  // Left-over commands are older, so they go in front: with A and B kept back and C new, the ring
  // gets A, B, C.
  if (!overflow_.empty()) {
    overflow_.insert(overflow_.end(), queued_.begin(), queued_.end());
    queued_.swap(overflow_);
    overflow_.clear();
  }
  if (queued_.empty()) return;
  const size_t pushed = ring_.Push(queued_.data(), queued_.size());
  if (pushed < queued_.size()) {
    // The audio side is not draining (no device running?); keep the rest for the next hand-over.
    overflow_.assign(queued_.begin() + static_cast<std::ptrdiff_t>(pushed), queued_.end());
    if (!warnedBacklog_) {
      warnedBacklog_ = true;
      Log::Warning("Mixer: the command hand-over is full; sounds are delayed");
    }
  }
  queued_.clear();
}

VoiceStatus Mixer::Status(VoiceId voice) const {
  const FrameVoice* v = Live(voice);
  if (!v) return {};
  const Published& pub = published_[voice.index];
  // Something sent hasn't been applied yet, so the published state is older than the caller's last
  // request. Answering from the prediction lets a source report that it plays right after Play.
  if (pub.appliedSeq.load(std::memory_order_acquire) < v->issuedSeq)
    return VoiceStatus{v->playing, v->paused, v->position, v->lastPlayAt};
  const uint32_t flags = pub.flags.load(std::memory_order_relaxed);
  return VoiceStatus{(flags & kFlagPlaying) != 0, (flags & kFlagPaused) != 0,
                     pub.position.load(std::memory_order_relaxed), pub.lastPlayAt.load(std::memory_order_relaxed)};
}

bool Mixer::ReadTap(int tap, float* out, int bins) {
  const Tap& t = taps_[tap];
  const uint64_t written = t.written.load(std::memory_order_acquire);
  const int n = bins * 2;
  float* s = spectrum_->samples.data();
  for (int i = 0; i < n; ++i) {
    // Counts back from the newest sample; before enough has been written, the front is zeros. With
    // written = 100 and 64 bins, n is 128 and the first 28 entries are silence.
    const int64_t index = static_cast<int64_t>(written) - n + i;
    s[i] = index < 0 ? 0.0f : t.data[static_cast<uint64_t>(index) & (kTapSize - 1)].load(std::memory_order_relaxed);
  }
  return spectrum_->analyzer.Analyze(s, bins, out);
}

bool Mixer::VoiceSpectrum(VoiceId voice, float* out, int bins) {
  if (!SpectrumAnalyzer::IsValidSize(bins)) return false;
  std::fill(out, out + bins, 0.0f);
  FrameVoice* v = Live(voice);
  if (!v) return false;
  if (v->tap < 0) {
    // A voice takes a tap on its first request, so that call answers zeros with true and later
    // ones read the tap, which stays with the voice until DestroyVoice. Without a free tap the
    // answer is false. Sending the assignment for lastAt avoids delaying later commands.
    auto free = std::find(tapOwner_.begin(), tapOwner_.end(), -1);
    if (free == tapOwner_.end()) return false;
    v->tap = static_cast<int>(free - tapOwner_.begin());
    *free = static_cast<int>(voice.index);
    Command c;
    c.type = Op::AssignTap;
    c.number = v->tap;
    QueueFor(voice, c, v->lastAt);
    return true;
  }
  return ReadTap(v->tap, out, bins);
}

bool Mixer::MixSpectrum(float* out, int bins) {
  if (!SpectrumAnalyzer::IsValidSize(bins)) return false;
  return ReadTap(config_.taps, out, bins);
}

// ---------------------------------------------------------------- audio thread

// Render only takes from the ring what the pending list has room for, so a command is never applied
// before its sample; the rest waits in the ring (and the frame side keeps what does not fit there).
void Mixer::Insert(const Command& c) {
  int i = pendingEnd_++;
  // The strict comparison keeps commands for one sample in the order they arrived: a new 100 put
  // into 100, 300 lands between them. A Stop and a Play on one bar sample depend on this.
  while (i > pendingHead_ && pending_[i - 1].at > c.at) {
    pending_[i] = pending_[i - 1];
    --i;
  }
  pending_[i] = c;
}

void Mixer::ApplyDue(int64_t now) {
  while (pendingHead_ < pendingEnd_ && pending_[pendingHead_].at <= now) Apply(pending_[pendingHead_++], now);
  if (pendingHead_ == pendingEnd_) pendingHead_ = pendingEnd_ = 0;
}

int Mixer::SpawnPlayer() {
  if (freePlayers_.empty()) return -1;
  const int slot = freePlayers_.back();
  freePlayers_.pop_back();
  players_[slot] = Player{};
  active_.push_back(slot);
  return slot;
}

void Mixer::FreePlayer(int slot) {
  players_[slot].done = true;  // removed from the active list at the end of the block
}

uint8_t Mixer::HoldFor(const VoiceState& v) const {
  return static_cast<uint8_t>((v.hold & kHoldPaused) | (listenerPaused_ ? kHoldListener : 0) |
                              (gameHeld_ && v.bound ? kHoldGameTime : 0));
}

// Holding freezes the voice's clips where they are; what was sounding fades out as a detached copy,
// so resuming later continues from the exact frame where the hold began.
void Mixer::SetHold(VoiceState& v, int index, uint8_t hold) {
  const bool was = v.hold != 0, now = hold != 0;
  v.hold = hold;
  // Changing from one set of reasons to another, say 3 to 1, leaves the voice frozen; its clips
  // are touched when the first reason arrives or the last one goes.
  if (was == now) return;
  // SpawnPlayer appends to active_ inside the loop, so the count is taken first and entries are
  // reached by index.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    const int s = active_[i];
    if (players_[s].voice != index || players_[s].tail || players_[s].done) continue;
    if (now) {
      // A player already at gain 0 has nothing to fade. If the pool has no slot for the copy, the
      // sound cuts off without a fade.
      if (players_[s].fade.value > 0) {
        const int t = SpawnPlayer();
        if (t >= 0) {
          players_[t] = players_[s];
          players_[t].tail = true;
          players_[t].fade.To(0, kFadeFrames);
          ++v.players;
        }
      }
      players_[s].fade.Jump(0);
    } else {
      players_[s].fade.To(1, kFadeFrames);
    }
  }
}

void Mixer::StopVoice(VoiceState& v, int index, int64_t now) {
  v.revive = -1;
  for (int s : active_) {
    Player& p = players_[s];
    if (p.voice != index || p.tail || p.done) continue;
    if (p.fade.value <= 0 && !p.fade.moving()) {
      FreePlayer(s);
      continue;
    }
    p.tail = true;
    p.fade.To(0, kFadeFrames);
    // The main is remembered with this sample so that a Play applied before any more frames are
    // mixed can take it back in StartMain.
    if (s == v.main) {
      v.revive = s;
      v.reviveAt = now;
    }
  }
  v.main = -1;
}

// Makes clip the voice's main sound at offset, for both Play and Seek. It works out where the clip
// should be by now, lets a main that is already there carry on, and otherwise retires the old main
// and spawns a new player. Here at is the sample asked for and now the one being applied.
void Mixer::StartMain(VoiceState& v, int index, const AudioClip* clip, double offset, bool loop, int64_t at,
                      int64_t now) {
  v.lastPlayAt = at;
  v.loop = loop;
  const auto length = static_cast<double>(clip ? clip->samples() : 0);
  if (length <= 0) return;
  const bool held = v.hold != 0;
  // A late start is moved forward by the frames missed: asked for 1000 and applied on 1200 at
  // pitch 1.5, it begins 300 frames further in. A held voice isn't moving, so it takes the offset
  // as given.
  const double skip = held || now <= at ? 0.0 : static_cast<double>(now - at) * v.pitch;
  double target = std::max(0.0, offset + skip);
  if (loop) {
    target = std::fmod(target, length);
  } else if (target >= length) {
    StopVoice(v, index, now);
    return;
  }

  // A Stop on this very sample (no frame mixed since) followed by this Play is a restart, not a cut.
  if (v.main < 0 && v.revive >= 0 && v.reviveAt == now) {
    Player& r = players_[v.revive];
    if (!r.done && r.tail && r.voice == index) {
      r.tail = false;
      r.fade.To(1, kFadeFrames);
      v.main = v.revive;
    }
  }
  v.revive = -1;

  bool crossfade = false;
  if (v.main >= 0) {
    Player& m = players_[v.main];
    if (m.clip == clip) {
      // For a loop the distance is measured the short way round. In 1000 frames, a main at 999.8
      // and a target of 0 differ by 999.8, which becomes -0.2, under half a frame, so the loop
      // runs on.
      double diff = m.pos - target;
      if (loop) {
        diff = std::fmod(diff, length);
        if (diff > length / 2) diff -= length;
        if (diff < -length / 2) diff += length;
      }
      if (std::abs(diff) < 0.5) {  // already where the restart wants it: nothing to hear
        m.loop = loop;
        return;
      }
    }
    // Under a hold the old main is already silent, so it is freed without a crossfade.
    if (held) {
      FreePlayer(v.main);
    } else {
      m.tail = true;
      m.fade.To(0, kFadeFrames);
      crossfade = true;
      crossfades_.fetch_add(1, std::memory_order_relaxed);
    }
    v.main = -1;
  }

  const int s = SpawnPlayer();
  if (s < 0) return;
  Player& p = players_[s];
  p.clip = clip;
  p.pos = target;
  p.loop = loop;
  p.voice = index;
  if (held) {
    p.fade.Jump(0);
  } else if (crossfade || target != 0) {
    // Starting in the middle of a clip or replacing a sound fades in to avoid a click; a plain
    // start from frame 0 takes full gain at once and keeps its attack.
    p.fade.Jump(0);
    p.fade.To(1, kFadeFrames);
  } else {
    p.fade.Jump(1);
  }
  ++v.players;
  v.main = s;
}

void Mixer::Apply(const Command& c, int64_t now) {
  switch (c.type) {
    case Op::AddGroup:
      if (c.number > 0 && c.number < kMaxGroups) {
        groupParents_[c.number] = c.other;
        groupRamps_[c.number].Jump(1);
        groupsLive_ = std::max(groupsLive_, c.number + 1);
      }
      return;
    case Op::GroupDecibels:
      // The ramp runs in linear gain: -20 dB heads for 0.1 and 0 dB for 1, while -80 dB or less
      // heads for exact silence.
      if (c.number >= 0 && c.number < kMaxGroups) groupRamps_[c.number].To(DecibelsToGain(c.value), kParamRampFrames);
      return;
    case Op::ListenerVolume:
      listener_.To(c.value, kParamRampFrames);
      return;
    case Op::ListenerPause:
    case Op::GameHeld:
      (c.type == Op::ListenerPause ? listenerPaused_ : gameHeld_) = c.flag;
      for (int i = 0; i < static_cast<int>(states_.size()); ++i)
        if (states_[i].alive) SetHold(states_[i], i, HoldFor(states_[i]));
      return;
    case Op::Create: {
      VoiceState& v = states_[c.voice];
      v = VoiceState{};
      v.generation = c.generation;
      v.alive = true;
      v.gain.Jump(1);
      // A voice made while the listener is paused starts out held, and its first Play waits for
      // the resume.
      v.hold = HoldFor(v);
      v.appliedSeq = c.seq;
      return;
    }
    default:
      break;
  }

  const int index = static_cast<int>(c.voice);
  VoiceState& v = states_[index];
  if (!v.alive || v.destroying || v.generation != c.generation) return;
  v.appliedSeq = c.seq;
  switch (c.type) {
    case Op::Destroy:
      StopVoice(v, index, now);
      v.destroying = true;
      v.tap = -1;
      break;
    case Op::Play:
      // Play ends the source's own pause, but a listener or game-time hold stays, and StartMain
      // then places the clip silently at its offset.
      SetHold(v, index, static_cast<uint8_t>(v.hold & ~kHoldPaused));
      StartMain(v, index, c.clip, c.frames, c.flag, c.meant, now);
      break;
    case Op::Stop:
      // Stopping comes before the pause is lifted, so frozen players are freed while silent; in
      // the other order SetHold would first start them fading in.
      StopVoice(v, index, now);
      SetHold(v, index, static_cast<uint8_t>(v.hold & ~kHoldPaused));
      break;
    case Op::Pause:
      SetHold(v, index, static_cast<uint8_t>(v.hold | kHoldPaused));
      break;
    case Op::Resume:
      SetHold(v, index, static_cast<uint8_t>(v.hold & ~kHoldPaused));
      break;
    case Op::Seek:
      if (v.main >= 0) StartMain(v, index, players_[v.main].clip, c.frames, players_[v.main].loop, c.meant, now);
      break;
    case Op::OneShot: {
      const int s = SpawnPlayer();
      if (s < 0) break;
      Player& p = players_[s];
      // Late one-shots skip the missed frames as a main does, but count from c.at, the raised
      // sample, instead of the one asked for.
      const double skip = v.hold || now <= c.at ? 0.0 : static_cast<double>(now - c.at) * v.pitch;
      p.clip = c.clip;
      p.pos = skip;
      p.scale = c.value;
      p.voice = index;
      if (v.hold) {
        p.fade.Jump(0);
      } else if (skip > 0) {
        p.fade.Jump(0);
        p.fade.To(1, kFadeFrames);
      } else {
        p.fade.Jump(1);
      }
      ++v.players;
      break;
    }
    case Op::SetLoop:
      v.loop = c.flag;
      if (v.main >= 0) players_[v.main].loop = c.flag;
      break;
    case Op::SetVolume:
      v.volume = c.value;
      ApplyVoiceGain(v);
      break;
    case Op::SetMute:
      v.mute = c.flag;
      ApplyVoiceGain(v);
      break;
    case Op::SetPitch:
      v.pitch = c.value;
      break;
    case Op::SetGroup:
      v.group = c.number;
      break;
    case Op::SetBound:
      v.bound = c.flag;
      SetHold(v, index, HoldFor(v));
      break;
    case Op::AssignTap:
      v.tap = c.number >= 0 && c.number < config_.taps ? c.number : -1;
      break;
    default:
      break;
  }
}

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
    // The curve passes through x[1] at f = 0 and x[2] at f = 1. With x = 0, 1, 1, 0 and f = 0.5 it
    // gives 1.125, a little above both neighbours.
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
  // Voice and group gain with their change per frame. They stay separate because the voice's tap
  // is taken before the group gain.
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
    // The gain steps after its sample is mixed, and the last step sets the target itself, so
    // rounding can't leave a tail slightly above 0 or a start short of 1.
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
      // One subtraction covers ordinary steps; a step longer than the clip may need fmod. Length
      // 3, position 2 and step 8 give 10, then 7, then 1.
      pos -= flen;
      if (pos >= flen) pos = std::fmod(pos, flen);
    }
  }
  return true;
}

}  // namespace

void Mixer::MixBlock(float* out, int n) {
  std::fill(out, out + 2 * n, 0.0f);
  const float inv = 1.0f / static_cast<float>(n);

  // Gains of the group chain at both ends of the block; parents come before their children.
  const float l0 = listener_.value, l1 = listener_.Advance(n);
  for (int g = 0; g < groupsLive_; ++g) {
    const float a0 = groupRamps_[g].value, a1 = groupRamps_[g].Advance(n);
    const int parent = groupParents_[g];
    groupGain0_[g] = a0 * (parent >= 0 ? groupGain0_[parent] : l0);
    groupGain1_[g] = a1 * (parent >= 0 ? groupGain1_[parent] : l1);
  }
  for (auto& v : states_) {
    if (!v.alive) continue;
    v.g0 = v.gain.value;
    v.g1 = v.gain.Advance(n);
    if (v.tap >= 0) std::fill_n(&tapScratch_[static_cast<size_t>(v.tap) * kBlock], n, 0.0f);
  }

  for (int s : active_) {
    Player& p = players_[s];
    VoiceState& v = states_[p.voice];
    // Held players are skipped without moving pos, which lets them resume on the same frame; tails
    // go on to fade out.
    if (p.done || (!p.tail && v.hold)) continue;
    // The fade runs per sample (it must end exactly where it says); the slower gains are linear per block.
    RunGains g{p.fade.value, p.fade.left, p.fade.step, p.fade.target, v.g0 * p.scale,
               (v.g1 - v.g0) * p.scale * inv, groupGain0_[v.group],
               (groupGain1_[v.group] - groupGain0_[v.group]) * inv};
    float* tap = v.tap >= 0 ? &tapScratch_[static_cast<size_t>(v.tap) * kBlock] : nullptr;
    const AudioClip* clip = p.clip;
    const double step = v.pitch;
    double pos = p.pos;
    if (!(pos >= 0 && pos < static_cast<double>(clip->samples()))) {  // never read outside the clip
      p.done = true;
      continue;
    }
    // The direct path needs pitch 1 and a whole position. After a pitch change the position may be
    // 10.5, and then even pitch 1 goes through interpolation.
    if (step == 1.0 && pos == std::floor(pos)) {
      const int64_t len = clip->samples();
      auto at = static_cast<int64_t>(pos);
      // Runs are cut at the clip's end. A 100-frame loop at frame 90 in a block of 64 mixes 10
      // frames, wraps, and mixes 54 more, leaving at = 54.
      for (int i = 0; i < n;) {
        const int count = static_cast<int>(std::min<int64_t>(n - i, len - at));
        MixRunAny(clip->channels(), clip->data() + at * clip->channels(), count, out + 2 * i,
                  tap ? tap + i : nullptr, g);
        i += count;
        at += count;
        if (at >= len) {
          if (!p.loop) {
            p.done = true;
            break;
          }
          at = 0;
        }
      }
      pos = static_cast<double>(at);
    } else {
      const bool stereo = clip->channels() == 2;
      const bool going = stereo ? (tap ? MixPitched<2, true>(clip, p.loop, pos, step, n, out, tap, g)
                                      : MixPitched<2, false>(clip, p.loop, pos, step, n, out, tap, g))
                               : (tap ? MixPitched<1, true>(clip, p.loop, pos, step, n, out, tap, g)
                                      : MixPitched<1, false>(clip, p.loop, pos, step, n, out, tap, g));
      if (!going) p.done = true;
    }
    p.pos = pos;
    // RunGains stepped a copy of the fade, so the player's own ramp is moved on by the same n
    // here.
    p.fade.Advance(n);
    if (p.tail && p.fade.value <= 0 && !p.fade.moving()) p.done = true;
  }

  // Sweep finished players.
  for (size_t i = 0; i < active_.size();) {
    const int s = active_[i];
    if (!players_[s].done) {
      ++i;
      continue;
    }
    VoiceState& v = states_[players_[s].voice];
    --v.players;
    // Forget the slot before it is reused, or main and revive would point at another sound's
    // player.
    if (v.main == s) v.main = -1;
    if (v.revive == s) v.revive = -1;
    players_[s].done = false;
    players_[s].voice = -1;
    freePlayers_.push_back(s);
    active_[i] = active_.back();
    active_.pop_back();
  }

  for (auto& v : states_) {
    if (!v.alive) continue;
    if (v.tap >= 0) {
      Tap& t = taps_[v.tap];
      uint64_t w = t.written.load(std::memory_order_relaxed);
      const float* src = &tapScratch_[static_cast<size_t>(v.tap) * kBlock];
      for (int i = 0; i < n; ++i, ++w) t.data[w & (kTapSize - 1)].store(src[i], std::memory_order_relaxed);
      t.written.store(w, std::memory_order_release);
    }
  }
  Tap& mix = taps_[config_.taps];
  uint64_t w = mix.written.load(std::memory_order_relaxed);
  // The mix tap takes the left channel after group and listener gain, unlike the voice taps.
  for (int i = 0; i < n; ++i, ++w) mix.data[w & (kTapSize - 1)].store(out[2 * i], std::memory_order_relaxed);
  mix.written.store(w, std::memory_order_release);
}

void Mixer::PublishVoices() {
  for (auto& v : states_) v.sounding = 0;
  for (int s : active_) {
    const Player& p = players_[s];
    if (!p.tail && !p.done) ++states_[p.voice].sounding;
  }
  for (int i = 0; i < static_cast<int>(states_.size()); ++i) {
    VoiceState& v = states_[i];
    Published& pub = published_[i];
    if (!v.alive) continue;
    // The slot is given back here and not in Apply, since tails still refer to the voice. The
    // frame side may reuse it once freedGeneration matches.
    if (v.destroying && v.players <= 0) {
      v.alive = false;
      pub.flags.store(0, std::memory_order_relaxed);
      pub.freedGeneration.store(v.generation, std::memory_order_release);
      continue;
    }
    const bool paused = (v.hold & kHoldPaused) != 0;
    // One-shots count as playing and tails don't, and a voice held by the listener or by game time
    // still reports playing.
    const uint32_t flags = (v.sounding > 0 && !paused ? kFlagPlaying : 0) | (paused ? kFlagPaused : 0);
    pub.flags.store(flags, std::memory_order_relaxed);
    pub.position.store(v.main >= 0 ? players_[v.main].pos : 0.0, std::memory_order_relaxed);
    pub.lastPlayAt.store(v.lastPlayAt, std::memory_order_relaxed);
    pub.appliedSeq.store(v.appliedSeq, std::memory_order_release);
  }
}

void Mixer::Render(float* out, int frames) {
  if (pendingHead_ > 0) {
    std::move(pending_.begin() + pendingHead_, pending_.begin() + pendingEnd_, pending_.begin());
    pendingEnd_ -= pendingHead_;
    pendingHead_ = 0;
  }
  Command batch[64];
  for (size_t got;;) {
    const size_t room = pending_.size() - static_cast<size_t>(pendingEnd_);
    if (room == 0 || (got = ring_.Pop(batch, std::min<size_t>(64, room))) == 0) break;
    for (size_t i = 0; i < got; ++i) Insert(batch[i]);
  }

  for (int done = 0; done < frames;) {
    ApplyDue(now_);
    int n = std::min(frames - done, kBlock);
    if (pendingHead_ < pendingEnd_) {
      const int64_t next = pending_[pendingHead_].at;
      // Ends the block on the next command's sample: at 128 with a command for 150, 22 frames are
      // mixed and then it applies.
      if (next > now_ && next - now_ < n) n = static_cast<int>(next - now_);
    }
    MixBlock(out + 2 * done, n);
    now_ += n;
    done += n;
  }
  // Commands due on the first sample of the next call apply now, so the state published below
  // includes them. now_ doesn't move in between, so a matching Play drained by the next call can
  // still revive a Stop applied here.
  ApplyDue(now_);
  PublishVoices();

  if (auto* ring = capture_.load(std::memory_order_acquire)) {
    const size_t want = static_cast<size_t>(frames) * 2;
    const size_t got = ring->Push(out, want);
    // Mixing doesn't wait for a slow reader: what doesn't fit is dropped and counted in floats,
    // and DrainCapture warns when the count has changed.
    if (got < want) captureOverruns_.fetch_add(want - got, std::memory_order_relaxed);
  }
  rendered_.store(now_, std::memory_order_release);
}

}  // namespace Engine::Audio
