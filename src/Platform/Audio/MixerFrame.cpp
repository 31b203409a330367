// The mixer's frame side: making voices and groups, queueing commands with their samples, the hand-over,
// and reading back what the audio side published (status, spectrum).
#include <algorithm>
#include <cmath>

#include "Platform/Audio/Mixer.h"
#include "Platform/Audio/detail/MixerState.h"
#include "Platform/Engine/Log.h"

namespace Engine::Audio {

using namespace detail::mix;

// Every buffer the audio side uses gets its full size here, because Render must not allocate. The
// pending list is as large as the ring, and active_ and freePlayers_ are reserved for every
// player, so their push_back calls never grow them. The clamps go into config_, which later sizes
// snapshots and resumed mixers alike.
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
  active_.reserve(config_.maxPlayers);
  freePlayers_.reserve(config_.maxPlayers);
  // Pushed from high to low because SpawnPlayer takes from the back: slot 0 is handed out first.
  for (int i = config_.maxPlayers - 1; i >= 0; --i) freePlayers_.push_back(i);
  pending_.resize(ring_.capacity());
  published_ = std::make_unique<Published[]>(config_.maxVoices);
  // The one extra tap, at index config_.taps, belongs to the mix and is never assigned to a voice.
  taps_ = std::make_unique<Tap[]>(config_.taps + 1);
  tapOwner_.assign(config_.taps, -1);
  tapScratch_.assign(static_cast<size_t>(config_.taps + 1) * kBlock, 0.0f);
  for (auto& r : groupRamps_) r.Jump(1);
  groupParents_.fill(-1);
  listener_.Jump(1);
  spectrum_->samples.resize(kTapSize);
}

Mixer::~Mixer() = default;

// An id counts only while its slot is in use with the same generation, so an id kept after
// DestroyVoice finds nothing, even once the slot has a new owner.
Mixer::FrameVoice* Mixer::Live(VoiceId voice) {
  if (!voice || voice.index >= voices_.size()) return nullptr;
  FrameVoice& v = voices_[voice.index];
  return v.inUse && v.generation == voice.generation ? &v : nullptr;
}
const Mixer::FrameVoice* Mixer::Live(VoiceId voice) const { return const_cast<Mixer*>(this)->Live(voice); }

bool Mixer::Exists(VoiceId voice) const { return Live(voice) != nullptr; }

// Numbers run across all voices and groups. QueueFor reads seq_ right after this call to note the
// voice's newest command.
void Mixer::Queue(Command command) {
  command.seq = ++seq_;
  queued_.push_back(command);
}

bool Mixer::QueueFor(VoiceId voice, Command command, int64_t at) {
  FrameVoice* v = Live(voice);
  if (!v) return false;
  // Once everything sent has applied, what the audio side reports is the truth to predict from.
  const Published& pub = published_[voice.index];
  // The acquire pairs with the release store in PublishVoices, so the flags and position read
  // below are at least as new as that sequence number. This is how a clip that ended by itself
  // reaches the prediction, for example before Pause notes whether the voice was playing.
  if (pub.appliedSeq.load(std::memory_order_acquire) >= v->issuedSeq) {
    const uint32_t flags = pub.flags.load(std::memory_order_relaxed);
    v->playing = flags & kFlagPlaying;
    v->paused = flags & kFlagPaused;
    v->position = pub.position.load(std::memory_order_relaxed);
  }
  command.meant = at;
  // With lastAt at 1000, a Play asked for 900 is queued at 1000 with meant still 900. Applied on
  // time at pitch 1 and not held, it starts 100 frames further into the clip.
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
  // Commands and players carry the raw pointer, and this map entry is what keeps the clip alive
  // for them. A clip already present keeps its first entry.
  clips_.try_emplace(clip.get(), clip);
  return clip.get();
}

GroupId Mixer::AddGroup(std::string name, GroupId parent) {
  // The parent has to exist already, so a parent's index is always below its child's. MixBlock
  // relies on that to work out all chain gains in one ascending pass.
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
  // Names are not checked for duplicates when added; the lowest index wins.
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
  // A NaN or infinite level is dropped before it can turn into a gain.
  if (group < 0 || group >= GroupCount() || !std::isfinite(decibels)) return;
  Group& g = groups_[group];
  // Stored at once, so GroupDecibels answers with the new level before the audio side has applied
  // it.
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
    // Reusing the slot earlier would let Create overwrite a voice state whose fading players still
    // refer to it by index.
    if (v.inUse || published_[i].freedGeneration.load(std::memory_order_acquire) != v.generation) continue;
    // Generation 0 means no voice, so a counter that wraps skips to 1.
    const uint32_t generation = v.generation + 1 == 0 ? 1 : v.generation + 1;
    v = FrameVoice{};
    v.generation = generation;
    v.inUse = true;
    Command c;
    c.type = Op::Create;
    // Sample 0 makes the command due as soon as the audio side takes it. It cannot overtake the
    // previous owner's commands, since the slot is only free after their Destroy has been applied.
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
  // Queued while the slot is still in use, because QueueFor refuses a dead voice. From inUse =
  // false on, the id is dead for the caller, while the audio side still fades what sounds.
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
  // A prediction for Status until the command applies: a one-time clip of 48000 frames started at
  // 48000 has nothing left to play, a loop wraps around.
  v.playing = loop || c.frames < static_cast<double>(clip->samples());
  v.paused = false;
  v.position = c.frames;
  // The sample asked for, not the raised one, which matches what StartMain records from meant.
  v.lastPlayAt = at;
}

void Mixer::Stop(VoiceId voice, int64_t at) {
  Command c;
  c.type = Op::Stop;
  if (!QueueFor(voice, c, at)) return;
  FrameVoice& v = voices_[voice.index];
  // Stop also ends a pause, as the audio side clears the pause hold with it.
  v.playing = v.paused = false;
  v.position = 0;
}

void Mixer::Pause(VoiceId voice, int64_t at) {
  Command c;
  c.type = Op::Pause;
  if (!QueueFor(voice, c, at)) return;
  FrameVoice& v = voices_[voice.index];
  // A second Pause finds playing already false; noting it again would make Resume forget that the
  // voice was playing.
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

// A seek leaves a pause in place, unlike Play: the audio side moves the main clip silently and
// Resume goes on from there. Without a main clip the command does nothing there.
void Mixer::Seek(VoiceId voice, double frames, int64_t at) {
  Command c;
  c.type = Op::Seek;
  c.frames = std::max(0.0, frames);
  if (QueueFor(voice, c, at)) voices_[voice.index].position = c.frames;
}

void Mixer::PlayOneShot(VoiceId voice, const AudioClipPtr& clip, float volumeScale, int64_t at) {
  // No clip means no sound here, whereas Play with no clip stops the voice.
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
  // Negative pitch becomes 0, so a clip never runs backwards. The audio side also scales the
  // catch-up of a late start by this value.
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
  // An unknown group falls back to the master, because MixBlock indexes the group gains with this
  // number unchecked.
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
  // Volume and pause share one last sample, so they apply in the order they were asked for; the
  // game-time hold keeps its own.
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
  // What the ring refused earlier goes first, since a voice's Create must arrive before its Play.
  // If 100 of 150 commands fitted and 20 more come in, the next push offers the 50 old ones, then
  // the 20.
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
  // Until the voice's newest command has applied, the caller gets the predicted state, so a Play
  // shows as playing in the same frame.
  if (pub.appliedSeq.load(std::memory_order_acquire) < v->issuedSeq)
    return VoiceStatus{v->playing, v->paused, v->position, v->lastPlayAt};
  const uint32_t flags = pub.flags.load(std::memory_order_relaxed);
  return VoiceStatus{(flags & kFlagPlaying) != 0, (flags & kFlagPaused) != 0,
                     pub.position.load(std::memory_order_relaxed), pub.lastPlayAt.load(std::memory_order_relaxed)};
}

std::shared_ptr<Mixer::Snapshot> Mixer::TakeSnapshot(int64_t at) {
  auto snapshot = std::make_shared<Snapshot>();
  snapshot->at = at;
  // The same sizes as the mixer's own lists, so that Copy can fill them on the audio thread
  // without allocating.
  snapshot->states.resize(static_cast<size_t>(config_.maxVoices));
  snapshot->players.resize(static_cast<size_t>(config_.maxPlayers));
  snapshot->active.reserve(static_cast<size_t>(config_.maxPlayers));
  snapshot->freePlayers.reserve(static_cast<size_t>(config_.maxPlayers));
  Command c;
  c.type = Op::Snapshot;
  c.at = at;
  c.snapshot = snapshot.get();
  Queue(c);
  // The audio side writes into it until it says taken: the mixer keeps it alive as it keeps clips.
  snapshots_.push_back(snapshot);
  // Dropped only when the mixer is the last owner and the audio side has finished writing. One the
  // caller let go of early stays until a later call finds it taken.
  std::erase_if(snapshots_, [](const std::shared_ptr<Snapshot>& s) { return s.use_count() == 1 && SnapshotTaken(*s); });
  return snapshot;
}

// The acquire pairs with the release store made after Copy; the snapshot's contents may be read
// only once this returns true.
bool Mixer::SnapshotTaken(const Snapshot& snapshot) { return snapshot.taken.load(std::memory_order_acquire); }
int64_t Mixer::SnapshotSample(const Snapshot& snapshot) { return snapshot.now; }

std::unique_ptr<Mixer> Mixer::Resume(const Snapshot& snapshot, const std::vector<VoiceId>& keep,
                                     std::vector<ResumedVoice>* mains) const {
  if (!SnapshotTaken(snapshot)) return nullptr;
  auto m = std::make_unique<Mixer>(config_);
  // Names and decibel values are those at the time of this call, while the gains that sound come
  // from the snapshot's ramps.
  m->groups_ = groups_;
  m->states_ = snapshot.states;
  m->players_ = snapshot.players;
  m->groupRamps_ = snapshot.groupRamps;
  m->groupSounded_ = snapshot.groupSounded;
  m->groupParents_ = snapshot.groupParents;
  m->groupsLive_ = snapshot.groupsLive;
  m->listener_ = snapshot.listener;
  m->listenerPaused_ = snapshot.listenerPaused;
  m->gameHeld_ = snapshot.gameHeld;
  m->now_ = snapshot.now;
  m->output_ = snapshot.output;
  m->primed_ = snapshot.primed;
  m->limiter_ = snapshot.limiter;
  m->rendered_.store(snapshot.output, std::memory_order_relaxed);
  // Commands to the new mixer cannot be stamped earlier than the snapshot; voices get the same
  // floor below.
  m->listenerLastAt_ = m->heldLastAt_ = snapshot.now;
  for (auto& g : m->groups_) g.lastAt = snapshot.now;

  auto kept = [&](uint32_t index) {
    const VoiceState& v = snapshot.states[index];
    return std::any_of(keep.begin(), keep.end(),
                       [&](VoiceId id) { return id.index == index && id.generation == v.generation; });
  };
  // Everything else falls silent at once; the kept voices go on exactly as they were.
  m->active_.clear();
  m->freePlayers_.clear();
  std::vector<bool> busy(m->players_.size(), false);
  for (int s : snapshot.active) {
    const Player& p = snapshot.players[s];
    if (p.voice >= 0 && !p.done && kept(static_cast<uint32_t>(p.voice))) {
      m->active_.push_back(s);
      busy[s] = true;
    }
  }
  for (int i = static_cast<int>(m->players_.size()) - 1; i >= 0; --i)
    if (!busy[i]) {
      m->players_[i] = Player{};
      m->freePlayers_.push_back(i);
    }
  for (uint32_t i = 0; i < m->states_.size(); ++i) {
    VoiceState& v = m->states_[i];
    v.tap = -1;
    // Counted afresh below from the players that carried over. The count decides whether a gain
    // jumps or ramps and when a destroyed voice's slot is freed.
    v.players = 0;
    if (!v.alive || !kept(i)) {
      v.alive = false;
      continue;
    }
    FrameVoice& f = m->voices_[i];
    f.generation = v.generation;
    f.inUse = true;
    f.lastAt = snapshot.now;
  }
  for (int s : m->active_) ++m->states_[m->players_[s].voice].players;
  for (uint32_t i = 0; i < m->states_.size(); ++i) {
    VoiceState& v = m->states_[i];
    if (!v.alive) continue;
    // A slot that did not carry over is on the free list and may go to another voice, so no
    // reference to it may remain.
    if (v.main >= 0 && !busy[v.main]) v.main = -1;
    if (v.revive >= 0 && !busy[v.revive]) v.revive = -1;
    if (!mains) continue;
    ResumedVoice r{VoiceId{i, v.generation}, nullptr, v.loop};
    if (v.main >= 0) {
      const AudioClip* clip = m->players_[v.main].clip;
      // Players hold raw pointers; the lookup gets back the shared owner to hand out.
      if (auto it = clips_.find(clip); it != clips_.end()) r.clip = it->second;
      r.loop = m->players_[v.main].loop;
    }
    if (r.clip) m->clips_.try_emplace(r.clip.get(), r.clip);
    mains->push_back(std::move(r));
  }
  return m;
}

bool Mixer::ReadTap(int tap, float* out, int bins) {
  const Tap& t = taps_[tap];
  const uint64_t written = t.written.load(std::memory_order_acquire);
  const int n = bins * 2;
  float* s = spectrum_->samples.data();
  for (int i = 0; i < n; ++i) {
    const int64_t index = static_cast<int64_t>(written) - n + i;
    // Samples from before the tap began read as zero: with 100 written and 64 bins, the first 28
    // of the 128 are zeros. The mask wraps the running count into the ring.
    s[i] = index < 0 ? 0.0f : t.data[static_cast<uint64_t>(index) & (kTapSize - 1)].load(std::memory_order_relaxed);
  }
  return spectrum_->analyzer.Analyze(s, bins, out);
}

bool Mixer::VoiceSpectrum(VoiceId voice, float* out, int bins) {
  if (!SpectrumAnalyzer::IsValidSize(bins)) return false;
  // Cleared first, so a dead voice, a lack of taps and the first call all leave zeros.
  std::fill(out, out + bins, 0.0f);
  FrameVoice* v = Live(voice);
  if (!v) return false;
  if (v->tap < 0) {
    auto free = std::find(tapOwner_.begin(), tapOwner_.end(), -1);
    if (free == tapOwner_.end()) return false;
    // The voice keeps this tap until DestroyVoice gives it back.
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
  // The mix tap is filled in every block, so it needs no assignment. It holds the left channel as
  // it was before the limiter.
  return ReadTap(config_.taps, out, bins);
}

}  // namespace Engine::Audio
