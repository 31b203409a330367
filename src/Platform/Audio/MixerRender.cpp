// The mixer's audio side: taking commands from the hand-over in sample order, applying each on its sample,
// mixing the players in blocks, and publishing the voices' state. No lock, no allocation.
#include <algorithm>
#include <cmath>

#include "Platform/Audio/Mixer.h"
#include "Platform/Audio/detail/Interpolation.h"
#include "Platform/Audio/detail/MixerState.h"

namespace Engine::Audio {

using namespace detail::mix;

// A voice with nothing playing takes its new gain at once: ramping from the old one would be heard as a
// blip when its first sound starts (a source made at volume 0, say).
void Mixer::ApplyVoiceGain(VoiceState& v) {
  const float target = v.mute ? 0.0f : v.volume;
  if (v.players == 0) {
    v.gain.Jump(target);
  } else {
    v.gain.To(target, kParamRampFrames);
  }
}

// Render only takes from the ring what the pending list has room for, so a command is never applied
// before its sample; the rest waits in the ring (and the frame side keeps what does not fit there).
void Mixer::Insert(const Command& c) {
  int i = pendingEnd_++;
  while (i > pendingHead_ && pending_[i - 1].at > c.at) {
    pending_[i] = pending_[i - 1];
    --i;
  }
  pending_[i] = c;
}

// Sized by the frame side, so no copy here allocates.
void Mixer::Copy(Snapshot& s) const {
  std::copy(states_.begin(), states_.end(), s.states.begin());
  std::copy(players_.begin(), players_.end(), s.players.begin());
  s.active.assign(active_.begin(), active_.end());
  s.freePlayers.assign(freePlayers_.begin(), freePlayers_.end());
  s.groupRamps = groupRamps_;
  s.groupSounded = groupSounded_;
  s.groupParents = groupParents_;
  s.groupsLive = groupsLive_;
  s.listener = listener_;
  s.listenerPaused = listenerPaused_;
  s.gameHeld = gameHeld_;
  s.now = now_;
  s.output = output_;
  s.primed = primed_;
  s.limiter = limiter_;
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
  if (was == now) return;
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    const int s = active_[i];
    if (players_[s].voice != index || players_[s].tail || players_[s].done) continue;
    if (now) {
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
    if (s == v.main) {
      v.revive = s;
      v.reviveAt = now;
    }
  }
  v.main = -1;
}

void Mixer::StartMain(VoiceState& v, int index, const AudioClip* clip, double offset, bool loop, int64_t at,
                      int64_t now) {
  v.lastPlayAt = at;
  v.loop = loop;
  const auto length = static_cast<double>(clip ? clip->samples() : 0);
  if (length <= 0) return;
  const bool held = v.hold != 0;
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
        groupSounded_[c.number] = false;
        groupsLive_ = std::max(groupsLive_, c.number + 1);
      }
      return;
    case Op::GroupDecibels:
      // Like a voice's gain: a group nothing has sounded through yet takes its level at once, so a sound
      // started in the frame that set it (the music at a stored volume of 0) is never heard ramping down.
      if (c.number >= 0 && c.number < kMaxGroups) {
        if (groupSounded_[c.number]) {
          groupRamps_[c.number].To(DecibelsToGain(c.value), kParamRampFrames);
        } else {
          groupRamps_[c.number].Jump(DecibelsToGain(c.value));
        }
      }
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
    case Op::Snapshot:
      if (c.snapshot) {
        Copy(*c.snapshot);
        c.snapshot->taken.store(true, std::memory_order_release);
      }
      return;
    case Op::Create: {
      VoiceState& v = states_[c.voice];
      v = VoiceState{};
      v.generation = c.generation;
      v.alive = true;
      v.gain.Jump(1);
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
      SetHold(v, index, static_cast<uint8_t>(v.hold & ~kHoldPaused));
      StartMain(v, index, c.clip, c.frames, c.flag, c.meant, now);
      break;
    case Op::Stop:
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
    if (p.done || (!p.tail && v.hold)) continue;
    for (int g = v.group; g >= 0 && g < kMaxGroups && !groupSounded_[g]; g = groupParents_[g]) groupSounded_[g] = true;
    // The fade runs per sample (it must end exactly where it says); the slower gains are linear per block.
    RunGains g{p.fade.value,         p.fade.left,
               p.fade.step,          p.fade.target,
               v.g0 * p.scale,       (v.g1 - v.g0) * p.scale * inv,
               groupGain0_[v.group], (groupGain1_[v.group] - groupGain0_[v.group]) * inv};
    float* tap = v.tap >= 0 ? &tapScratch_[static_cast<size_t>(v.tap) * kBlock] : nullptr;
    const AudioClip* clip = p.clip;
    const double step = v.pitch;
    double pos = p.pos;
    if (!(pos >= 0 && pos < static_cast<double>(clip->samples()))) {  // never read outside the clip
      p.done = true;
      continue;
    }
    if (step == 1.0 && pos == std::floor(pos)) {
      const int64_t len = clip->samples();
      auto at = static_cast<int64_t>(pos);
      for (int i = 0; i < n;) {
        const int count = static_cast<int>(std::min<int64_t>(n - i, len - at));
        MixRunAny(clip->channels(), clip->data() + at * clip->channels(), count, out + 2 * i, tap ? tap + i : nullptr,
                  g);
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
  for (int i = 0; i < n; ++i, ++w) mix.data[w & (kTapSize - 1)].store(out[2 * i], std::memory_order_relaxed);
  mix.written.store(w, std::memory_order_release);
}

// The mix runs the look-ahead ahead of the output: the position reported is where the output is.
double Mixer::OutputPosition(const VoiceState& v, const Player& p) {
  if (v.hold) return p.pos;
  double pos = p.pos - detail::Limiter::kLookAhead * static_cast<double>(v.pitch);
  if (pos < 0) pos = p.loop ? pos + static_cast<double>(p.clip->samples()) : 0.0;
  return pos < 0 ? 0.0 : pos;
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
    if (v.destroying && v.players <= 0) {
      v.alive = false;
      pub.flags.store(0, std::memory_order_relaxed);
      pub.freedGeneration.store(v.generation, std::memory_order_release);
      continue;
    }
    const bool paused = (v.hold & kHoldPaused) != 0;
    const uint32_t flags = (v.sounding > 0 && !paused ? kFlagPlaying : 0) | (paused ? kFlagPaused : 0);
    pub.flags.store(flags, std::memory_order_relaxed);
    pub.position.store(v.main >= 0 ? OutputPosition(v, players_[v.main]) : 0.0, std::memory_order_relaxed);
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

  // The mix runs the limiter's look-ahead ahead of the output, so output sample s is mix sample s.
  if (!primed_) {
    primed_ = true;
    float discard[2 * detail::Limiter::kLookAhead];
    MixThrough(discard, detail::Limiter::kLookAhead);  // the limiter's empty delay line comes out
  }
  MixThrough(out, frames);
  ApplyDue(now_);
  PublishVoices();

  if (auto* ring = capture_.load(std::memory_order_acquire)) {
    const size_t want = static_cast<size_t>(frames) * 2;
    const size_t got = ring->Push(out, want);
    if (got < want) captureOverruns_.fetch_add(want - got, std::memory_order_relaxed);
  }
  output_ += frames;
  rendered_.store(output_, std::memory_order_release);
}

// Gains are linear across a block: a block ends where a gain ramp ends, so every ramp lasts exactly its
// frames, however the device cuts its callbacks.
int Mixer::RampEndWithin(int n) const {
  auto cap = [&n](const detail::Ramp& r) {
    if (r.left > 0 && r.left < n) n = r.left;
  };
  cap(listener_);
  for (int g = 0; g < groupsLive_; ++g) cap(groupRamps_[g]);
  for (const auto& v : states_)
    if (v.alive) cap(v.gain);
  return n;
}

// Mixes `frames` frames in blocks split at the commands' samples, through the master limiter into `out`.
void Mixer::MixThrough(float* out, int frames) {
  for (int done = 0; done < frames;) {
    ApplyDue(now_);
    int n = std::min(frames - done, kBlock);
    if (pendingHead_ < pendingEnd_) {
      const int64_t next = pending_[pendingHead_].at;
      if (next > now_ && next - now_ < n) n = static_cast<int>(next - now_);
    }
    n = RampEndWithin(n);
    MixBlock(block_, n);
    limiter_.Process(block_, out + 2 * done, n);
    now_ += n;
    done += n;
  }
}

}  // namespace Engine::Audio
