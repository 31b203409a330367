/*
 * Plays animations on numbered tracks and blends their poses onto a skeleton. SetAnimation and
 * AddAnimation build entries linked by next_ (queued) and mixingFrom_ (fading out); Update
 * advances their times and queues notices; Apply resets keyed values to the setup pose, layers the
 * tracks in index order and then delivers the notices. Callbacks therefore run from Apply, not
 * from Update. Entries are pooled: an ended one is reset and reused after its notices are
 * delivered, so pointers to it must not be kept longer.
 */
#include "Platform/Skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Platform/Engine/Log.h"
#include "Platform/Skeleton/Skeleton.h"
#include "Platform/Skeleton/SkeletonData.h"

namespace Skeletal {

namespace {
// Frame times are sums of float steps; a loop end or key within this many seconds counts as reached, so
// that sixty steps of 1/60 s finish a one-second loop in the sixtieth frame and not the sixty-first.
constexpr double kEpsilon = 1e-5;
// A huge step (a debugger pause) must not queue thousands of completions.
constexpr long kMaxLoopsPerUpdate = 1000;
// Layout of below_: x, y, rotation, scaleX, scaleY per bone, then r, g, b, a per slot. With 10
// bones, the colour of slot 2 starts at 10 * 5 + 2 * 4 = 58.
constexpr int kBoneFloats = 5;
constexpr int kSlotFloats = 4;

// Tests whether the pointer lies within the data's own list, without dereferencing it. std::less
// gives a defined order even for pointers into unrelated objects, which plain < does not.
bool Owns(const SkeletonData& data, const Animation* a) {
  const auto& all = data.animations();
  std::less<const Animation*> before;
  return !all.empty() && !before(a, &all.front()) && !before(&all.back(), a);
}

// The share of the incoming entry: 0.05 s into a 0.2 s mix gives 0.25. A duration of 0 or less
// switches at once and avoids the division.
float MixWeight(const TrackEntry& e) {
  if (e.mixDuration <= 0) return 1;
  return std::clamp(e.mixTime() / e.mixDuration, 0.0f, 1.0f);
}
}  // namespace

// ---- TrackEntry ----

float TrackEntry::animationTime() const {
  const double d = animation_->duration;
  const double t = std::max(trackTime_, 0.0);
  if (d <= 0) return 0;
  if (!loop) return static_cast<float>(std::min(t, d));
  double local = std::fmod(t, d);
  // A time a rounding error short of the loop end shows the start, in step with QueueEvents, which
  // already counts that loop as completed.
  if (d - local < kEpsilon) local = 0;
  return static_cast<float>(local);
}

bool TrackEntry::isComplete() const { return !loop && trackTime_ + kEpsilon >= animation_->duration; }

void TrackEntry::Reset() { *this = TrackEntry(); }

// ---- setting up tracks ----

TrackEntry* AnimationState::NewEntry(int track, const Animation* animation, bool loop) {
  TrackEntry* e;
  if (!free_.empty()) {
    e = free_.back();
    free_.pop_back();
  } else {
    pool_.push_back(std::make_unique<TrackEntry>());
    e = pool_.back().get();
  }
  e->animation_ = animation;
  e->track_ = track;
  e->loop = loop;
  return e;
}

// The ended_ flag lets an entry retire only once; twice would put it in free_ twice and hand it to
// two tracks. It is not reset here because queued notices still point at it.
void AnimationState::EndEntry(TrackEntry* entry) {
  if (!entry || entry->ended_) return;
  entry->ended_ = true;
  notices_.push_back({NoticeType::End, entry, nullptr});
  retired_.push_back(entry);
}

void AnimationState::EndChain(TrackEntry* entry) {
  if (!entry) return;
  for (TrackEntry* q = entry->next_; q;) {
    TrackEntry* n = q->next_;
    EndEntry(q);
    q = n;
  }
  for (TrackEntry* f = entry->mixingFrom_; f;) {
    TrackEntry* n = f->mixingFrom_;
    EndEntry(f);
    f = n;
  }
  EndEntry(entry);
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  return SetAnimation(track, data_ ? data_->FindAnimation(name) : nullptr, loop);
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  return AddAnimation(track, data_ ? data_->FindAnimation(name) : nullptr, loop, delay);
}

bool AnimationState::Accepts(const Animation* animation, int track) const {
  if (!animation || track < 0) return false;
  if (data_ && !Owns(*data_, animation)) {
    Engine::Log::Error(Engine::Log::Format(
        "AnimationState: animation \"{0}\" belongs to other skeleton data; find it in this state's data",
        animation->name));
    return false;
  }
  return true;
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation* animation, bool loop) {
  if (!Accepts(animation, track)) return nullptr;
  if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1, nullptr);
  TrackEntry* entry = NewEntry(track, animation, loop);
  if (TrackEntry* cur = tracks_[track]) {
    for (TrackEntry* q = cur->next_; q;) {
      TrackEntry* n = q->next_;
      EndEntry(q);
      q = n;
    }
    cur->next_ = nullptr;
    // A started entry lives on as the fade source; its End comes when the mix is over or the track
    // is cleared.
    if (cur->started_) {
      entry->mixingFrom_ = cur;
      cur->replaced_ = true;
    } else {
      // Never shown, so nothing to fade from; what it was fading from carries over.
      entry->mixingFrom_ = cur->mixingFrom_;
      cur->mixingFrom_ = nullptr;
      EndEntry(cur);
    }
    // The mix time is that of the entry really fading out: if A was fading into a B that never
    // started, setting C uses the A to C time.
    if (entry->mixingFrom_) entry->mixDuration = GetMix(entry->mixingFrom_->animation_, animation);
  }
  tracks_[track] = entry;
  return entry;
}

TrackEntry* AnimationState::AddAnimation(int track, const Animation* animation, bool loop, float delay) {
  if (!Accepts(animation, track)) return nullptr;
  if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1, nullptr);
  TrackEntry* entry = NewEntry(track, animation, loop);
  TrackEntry* last = tracks_[track];
  if (!last) {
    // On an empty track the wait is held as negative track time: a delay of 0.5 begins at -0.5 and
    // plays once Update brings it to 0.
    entry->trackTime_ = -std::max(delay, 0.0f);
    tracks_[track] = entry;
    return entry;
  }
  while (last->next_) last = last->next_;
  const double d = last->animation_->duration;
  const bool playing = last == tracks_[track] && last->started_;
  // Where the last entry finishes, in its own track time. A playing loop ends at its next loop
  // boundary: with d = 2 and trackTime_ = 4.5 that is 2 * (2 + 1) = 6. An entry that has not
  // started counts as one full pass.
  double end;
  if (d <= 0) {
    end = playing ? last->trackTime_ : 0;
  } else if (playing) {
    end = last->loop ? d * (std::floor((last->trackTime_ + kEpsilon) / d) + 1) : std::max(d, last->trackTime_);
  } else {
    end = d;
  }
  entry->startAt_ = std::max(0.0, end + delay);
  entry->mixDuration = GetMix(last->animation_, animation);
  last->next_ = entry;
  return entry;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  EndChain(tracks_[track]);
  tracks_[track] = nullptr;
}

void AnimationState::ClearTracks() {
  for (size_t t = 0; t < tracks_.size(); ++t) ClearTrack(static_cast<int>(t));
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[track];
}

// Pairs are directional, so A to B says nothing about B to A. Entries copy the time when set or
// queued; a later change does not reach them.
void AnimationState::SetMix(const Animation* from, const Animation* to, float seconds) {
  if (!from || !to) return;
  for (MixPair& m : mixes_) {
    if (m.from == from && m.to == to) {
      m.seconds = seconds;
      return;
    }
  }
  mixes_.push_back({from, to, seconds});
}

void AnimationState::SetMix(std::string_view from, std::string_view to, float seconds) {
  if (!data_) return;
  SetMix(data_->FindAnimation(from), data_->FindAnimation(to), seconds);
}

float AnimationState::GetMix(const Animation* from, const Animation* to) const {
  for (const MixPair& m : mixes_)
    if (m.from == from && m.to == to) return m.seconds;
  return defaultMix_;
}

int AnimationState::AddListener(AnimationStateListener listener) {
  int id = nextListenerId_++;
  listeners_.emplace_back(id, std::make_shared<const AnimationStateListener>(std::move(listener)));
  return id;
}

void AnimationState::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

// ---- time ----

void AnimationState::Update(float deltaSeconds) {
  const double delta = std::max(0.0, static_cast<double>(deltaSeconds) * std::max(0.0f, timeScale));
  for (size_t t = 0; t < tracks_.size(); ++t) {
    TrackEntry* e = tracks_[t];
    if (!e) continue;
    for (TrackEntry* f = e->mixingFrom_; f; f = f->mixingFrom_) {
      f->trackTime_ += delta * std::max(0.0f, f->timeScale);
      if (f->mixingFrom_) f->mixTime_ += delta;
    }
    UpdateEntry(e, delta);
    // The crossfade counts from the frame the entry starts in, so a mix of 0.2 s is halfway 0.1 s later.
    if (e->mixingFrom_ && e->started_) e->mixTime_ += delta;
    // Queued entries take over once the playing one reaches their start; the time past it goes to them.
    while (e->next_ && e->started_ && e->trackTime_ + kEpsilon >= e->next_->startAt_) {
      TrackEntry* n = e->next_;
      e->next_ = nullptr;
      // The overshoot is in the old entry's track time; dividing by its speed gives state seconds.
      // At timeScale 2, passing the start by 0.1 leaves 0.05 s for the next entry, which
      // UpdateEntry scales by that entry's own speed.
      const double over = std::max(0.0, e->trackTime_ - n->startAt_);
      const double real = e->timeScale > 0 ? over / e->timeScale : 0;
      n->mixingFrom_ = e;
      e->replaced_ = true;
      tracks_[t] = n;
      e = n;
      UpdateEntry(e, real);
      e->mixTime_ = real;
    }
  }
}

void AnimationState::UpdateEntry(TrackEntry* e, double delta) {
  const double speed = std::max(0.0f, e->timeScale);
  double previous = e->trackTime_;
  if (!e->started_) {
    // A delayed entry waits in state seconds; its own speed applies once it plays.
    const double t = e->trackTime_ + delta;
    if (t < 0) {
      e->trackTime_ = t;
      return;
    }
    // Waiting at -0.1, a step of 0.3 at speed 2 leaves 0.2 s past the delay and starts at 0.4.
    e->trackTime_ = t * speed;
    e->started_ = true;
    notices_.push_back({NoticeType::Start, e, nullptr});
    previous = -1;
  } else {
    e->trackTime_ += delta * speed;
  }
  if (!e->replaced_) QueueEvents(e, previous, e->trackTime_);
}

// Queues the events after from and up to to, plus completions passed on the way. The open lower
// end keeps an event on the edge between two updates from firing twice; a negative from marks the
// start and lets events at 0 in.
void AnimationState::QueueEvents(TrackEntry* e, double from, double to) {
  const Animation& a = *e->animation_;
  const double d = a.duration;
  auto fire = [&](double lo, bool includeLo, double hi) {
    for (const Event& ev : a.events) {
      if (ev.time > hi) break;
      if (ev.time > lo || (includeLo && ev.time >= lo)) notices_.push_back({NoticeType::Event, e, &ev});
    }
  };
  auto complete = [&] {
    ++e->completed_;
    notices_.push_back({NoticeType::Complete, e, nullptr});
  };
  const bool fresh = from < 0;
  if (d <= kEpsilon) {
    // A still pose: its events happen as it starts; only a non-looping one completes (once).
    if (fresh) {
      fire(0, true, d);
      if (!e->loop) complete();
    }
    return;
  }
  if (!e->loop) {
    if (!fresh && from + kEpsilon >= d) return;
    const bool done = to + kEpsilon >= d;
    // Once done, the range runs to d itself, so an event at the very end fires even if to is a
    // rounding error short.
    fire(fresh ? 0 : from, fresh, done ? d : to);
    if (done) complete();
    return;
  }
  // Loop numbers of both ends. With d = 1, from = 0.9 and to = 2.3, k runs from 0 to 2 and covers
  // 0.9 to 1, 0 to 1 and 0 to 0.3, with a completion after each of the first two.
  const long first = fresh ? 0 : static_cast<long>(std::floor((from + kEpsilon) / d));
  const long last = std::min(first + kMaxLoopsPerUpdate, static_cast<long>(std::floor((to + kEpsilon) / d)));
  for (long k = first; k <= last; ++k) {
    const bool partialStart = k == first && !fresh;
    // If the last step stopped a rounding error short of the boundary, lo is slightly negative
    // here, and the event at 0 which that step left out fires now.
    const double lo = partialStart ? from - k * d : 0;
    const double hi = k == last ? to - k * d : d;
    fire(lo, !partialStart, hi);
    if (k < last) complete();
  }
}

// ---- posing ----

void AnimationState::ResetKeyed(const TrackEntry* e, Skeleton& sk) const {
  // Has to cover every property ApplyEntry writes: blending adds to the current value, so anything
  // not reset would build up from frame to frame. Properties without a timeline keep what other
  // code gave them.
  const SkeletonData& data = sk.data();
  const Animation& a = *e->animation_;
  auto& bones = sk.bones();
  auto& slots = sk.slots();
  for (const CurveTimeline& tl : a.curves) {
    switch (tl.kind) {
      case TimelineKind::Rotate:
        bones[tl.target].rotation = data.bones()[tl.target].rotation;
        break;
      case TimelineKind::Translate:
        bones[tl.target].x = data.bones()[tl.target].x;
        bones[tl.target].y = data.bones()[tl.target].y;
        break;
      case TimelineKind::Scale:
        bones[tl.target].scaleX = data.bones()[tl.target].scaleX;
        bones[tl.target].scaleY = data.bones()[tl.target].scaleY;
        break;
      case TimelineKind::Color:
        slots[tl.target].color = data.slots()[tl.target].color;
        break;
    }
  }
  for (const AttachmentTimeline& tl : a.attachments) sk.SetAttachmentId(tl.slot, data.slots()[tl.slot].attachmentName);
  if (!a.drawOrder.empty()) {
    auto& order = sk.drawOrder();
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  }
}

// Moves each value from what lower tracks left (below_) towards the keyed one: with 10 below, a
// target of 50 and w = 0.25, it adds 10. Entries of one chain all measure from the same below_, so
// weights 1 - m and m give a straight crossfade between two entries that key the same value.
void AnimationState::ApplyEntry(const TrackEntry* e, float w, Skeleton& sk) {
  if (w <= 0) return;
  const SkeletonData& data = sk.data();
  const Animation& a = *e->animation_;
  const float time = e->animationTime();
  auto& bones = sk.bones();
  auto& slots = sk.slots();
  const size_t slotBase = bones.size() * kBoneFloats;
  float v[4];
  for (const CurveTimeline& tl : a.curves) {
    tl.Sample(time, v);
    if (tl.kind == TimelineKind::Color) {
      const float* below = &below_[slotBase + tl.target * kSlotFloats];
      Engine::Color& c = slots[tl.target].color;
      c.r += w * (v[0] - below[0]);
      c.g += w * (v[1] - below[1]);
      c.b += w * (v[2] - below[2]);
      c.a += w * (v[3] - below[3]);
      continue;
    }
    // Bone keys are relative: rotation and translation add to the setup value, scale multiplies
    // it. Colour keys above are absolute.
    const BoneData& setup = data.bones()[tl.target];
    const float* below = &below_[tl.target * kBoneFloats];
    Bone& b = bones[tl.target];
    switch (tl.kind) {
      case TimelineKind::Rotate:
        b.rotation += w * (setup.rotation + v[0] - below[2]);
        break;
      case TimelineKind::Translate:
        b.x += w * (setup.x + v[0] - below[0]);
        b.y += w * (setup.y + v[1] - below[1]);
        break;
      case TimelineKind::Scale:
        b.scaleX += w * (setup.scaleX * v[0] - below[3]);
        b.scaleY += w * (setup.scaleY * v[1] - below[4]);
        break;
      case TimelineKind::Color:
        break;
    }
  }
  // Attachments and draw order cannot be blended: any weight above 0 sets them outright, and the
  // entry applied last wins, which within a chain is the newer one.
  for (const AttachmentTimeline& tl : a.attachments) sk.SetAttachmentId(tl.slot, tl.names[tl.KeyAt(time)]);
  if (!a.drawOrder.empty()) {
    const std::vector<int>& order = a.drawOrder.orders[a.drawOrder.KeyAt(time)];
    auto& out = sk.drawOrder();
    if (order.empty()) {
      for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int>(i);
    } else if (order.size() == out.size()) {
      std::copy(order.begin(), order.end(), out.begin());
    }
  }
}

// Applies the oldest source first and splits the weight on the way down. With C 0.25 into its mix
// from B, and B 0.5 into its mix from A, C gets 0.25 and B and A 0.375 each, 1 in all.
void AnimationState::ApplyChain(TrackEntry* e, float weight, Skeleton& sk) {
  if (TrackEntry* from = e->mixingFrom_) {
    const float m = e->started_ ? MixWeight(*e) : 0.0f;
    ApplyChain(from, weight * (1 - m), sk);
    if (e->started_ && m >= 1) {
      // The sources were applied once more at weight 0, which put what only they keyed back to the
      // setup pose; now they are done.
      e->mixingFrom_ = nullptr;
      EndChain(from);
    }
    ApplyEntry(e, weight * m, sk);
  } else {
    ApplyEntry(e, e->started_ ? weight : 0.0f, sk);
  }
}

void AnimationState::Apply(Skeleton& sk) {
  if (data_ && &sk.data() != data_) {
    // Timelines index bones and slots of their own data; another skeleton's would be out of range.
    if (!warnedOtherData_) {
      warnedOtherData_ = true;
      Engine::Log::Error("AnimationState: Apply was given a skeleton of other data; give each skeleton its own state");
    }
    // Notices still go out, or they would pile up and ended entries would never return to the
    // pool.
    Deliver();
    return;
  }
  if (!data_) {
    // Without data of its own the state cannot vouch for its entries: keep only those of this skeleton.
    for (size_t t = 0; t < tracks_.size(); ++t)
      if (tracks_[t] && !Owns(sk.data(), tracks_[t]->animation_)) ClearTrack(static_cast<int>(t));
  }
  // All resets come before the first track is applied; one done in between would wipe what a lower
  // track had just added.
  for (TrackEntry* e : tracks_)
    for (TrackEntry* x = e; x; x = x->mixingFrom_)
      if (x->started_) ResetKeyed(x, sk);

  auto& bones = sk.bones();
  auto& slots = sk.slots();
  below_.resize(bones.size() * kBoneFloats + slots.size() * kSlotFloats);
  for (TrackEntry* e : tracks_) {
    if (!e) continue;
    // Taken anew for each track, so that its whole chain blends against the result of the tracks
    // below and not against its own partial output.
    float* p = below_.data();
    for (const Bone& b : bones) {
      p[0] = b.x;
      p[1] = b.y;
      p[2] = b.rotation;
      p[3] = b.scaleX;
      p[4] = b.scaleY;
      p += kBoneFloats;
    }
    for (const Slot& s : slots) {
      p[0] = s.color.r;
      p[1] = s.color.g;
      p[2] = s.color.b;
      p[3] = s.color.a;
      p += kSlotFloats;
    }
    ApplyChain(e, 1.0f, sk);
  }
  Deliver();
}

void AnimationState::Deliver() {
  // A callback that calls Apply comes back here; the outer pass delivers its notices too, and must
  // not have entries recycled while it runs.
  if (delivering_) return;
  delivering_ = true;
  // Callbacks may change tracks, which queues more notices; they are delivered in this same pass.
  for (size_t i = 0; i < notices_.size(); ++i) {
    // Copied, because a callback that queues notices may reallocate the vector.
    const Notice n = notices_[i];
    TrackEntry& e = *n.entry;
    switch (n.type) {
      case NoticeType::Start:
        if (e.onStart) e.onStart(e);
        break;
      case NoticeType::Complete:
        if (e.onComplete) e.onComplete(e);
        break;
      case NoticeType::End:
        if (e.onEnd) e.onEnd(e);
        break;
      case NoticeType::Event:
        if (e.onEvent) e.onEvent(e, *n.event);
        break;
    }
    for (size_t l = 0; l < listeners_.size(); ++l) {
      // Held while called: a callback may add or remove listeners.
      const std::shared_ptr<const AnimationStateListener> held = listeners_[l].second;
      const AnimationStateListener& ls = *held;
      switch (n.type) {
        case NoticeType::Start:
          if (ls.start) ls.start(e);
          break;
        case NoticeType::Complete:
          if (ls.complete) ls.complete(e);
          break;
        case NoticeType::End:
          if (ls.end) ls.end(e);
          break;
        case NoticeType::Event:
          if (ls.event) ls.event(e, *n.event);
          break;
      }
    }
  }
  notices_.clear();
  // Recycling waits until every notice is out, since each holds a pointer to its entry.
  for (TrackEntry* e : retired_) {
    e->Reset();
    free_.push_back(e);
  }
  retired_.clear();
  delivering_ = false;
}

}  // namespace Skeletal
