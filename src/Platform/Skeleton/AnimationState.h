#pragma once
// AnimationState — plays animations on numbered tracks and poses a Skeleton with them.
//
//   SetAnimation(track, name, loop)        replaces what plays on the track (crossfading from it over the
//                                          new entry's mixDuration); drops what was queued there
//   AddAnimation(track, name, loop, delay) queues after the last entry of the track: it starts `delay`
//                                          seconds after that entry ends (a looping one: at the end of
//                                          the loop playing when queued); on an empty track it starts
//                                          after `delay` seconds
//   ClearTrack(track) / ClearTracks()      stops at once; the skeleton keeps its last pose (call
//                                          Skeleton::SetToSetupPose for the setup pose)
//   GetCurrent(track)                      the entry playing there, or null
//   timeScale                              overall speed (entries have their own too)
//   SetDefaultMix(s) / SetMix(from, to, s) crossfade seconds given to new entries (default 0)
//   Update(dt)                             advances time (seconds); notifications are queued
//   Apply(skeleton)                        poses the skeleton, then delivers the queued notifications
//   AddListener / RemoveListener           notifications of every entry (AnimationStateListener)
//
// Pose rules. Bone keys are relative to the setup pose. Each frame, every property keyed by a playing
// entry starts from its setup value; tracks are applied in ascending order, a higher track overriding the
// lower ones where it keys. While entry B crossfades in over A with weight w = mixTime / mixDuration
// (0–1), a property keyed by both becomes (1-w)·A + w·B, one keyed by only one of them blends between
// that entry's value and the value below. Properties that no playing entry keys keep whatever they hold,
// so slot colours and attachments set by hand stay until an animation keys them.
//
// Notifications, per entry: start (first frame it plays), event (each time playback passes a user event),
// complete (every loop end; once at the end of a non-looping entry), end (it will never be applied again:
// replaced and crossfaded out, cleared, or dropped from the queue). Every entry gets exactly one end.
// An entry replaced by SetAnimation gets no more start, event or complete. They are delivered at the end
// of Apply, on the frame thread, in the order they happened; callbacks may call into the state.
//
// Time. An entry set between frames plays from 0 in the next Update, so the first frame shows it at dt;
// its crossfade weight counts from that frame too. Loop ends and keys within 10 µs count as reached, so
// sixty steps of 1/60 s complete a one-second loop in the sixtieth frame.
//
// Misuse. Unknown names and negative tracks answer null and change nothing; an Animation of other data
// is refused with a log line. Frame thread only.
//
// A TrackEntry pointer is valid until its end notification has been delivered; the entry is then reused.
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Skeleton/Animation.h"

namespace Skeletal {

class Skeleton;
class SkeletonData;
class TrackEntry;

using EntryCallback = std::function<void(TrackEntry&)>;
using EventCallback = std::function<void(TrackEntry&, const Event&)>;

struct AnimationStateListener {
  EntryCallback start, complete, end;
  EventCallback event;
};

class TrackEntry {
 public:
  const Animation& animation() const { return *animation_; }
  int trackIndex() const { return track_; }

  bool loop = false;
  float timeScale = 1;    // this entry's speed, multiplied with the state's
  float mixDuration = 0;  // seconds to crossfade in from the entry it replaces; set before the next Update

  double trackTime() const { return trackTime_; }  // seconds of animation time since it started
  float animationTime() const;                     // time within the animation (wrapped or held)
  float mixTime() const { return static_cast<float>(mixTime_); }
  int completedLoops() const { return completed_; }  // completions so far
  bool isComplete() const;                           // non-looping and at its end
  const TrackEntry* mixingFrom() const { return mixingFrom_; }
  const TrackEntry* next() const { return next_; }

  // This entry's own notifications, called before the state's listeners.
  EntryCallback onStart, onComplete, onEnd;
  EventCallback onEvent;

 private:
  friend class AnimationState;
  void Reset();

  const Animation* animation_ = nullptr;
  int track_ = 0;
  double trackTime_ = 0;
  double startAt_ = 0;  // queued: the predecessor's trackTime at which this entry takes over
  double mixTime_ = 0;
  TrackEntry* mixingFrom_ = nullptr;
  TrackEntry* next_ = nullptr;
  int completed_ = 0;
  bool started_ = false;
  bool replaced_ = false;
  bool ended_ = false;
};

class AnimationState {
 public:
  AnimationState() = default;
  explicit AnimationState(const SkeletonData* data) : data_(data) {}
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // Animations are looked up by name in this data (names not found answer null and change nothing).
  void SetData(const SkeletonData* data) { data_ = data; }
  const SkeletonData* data() const { return data_; }

  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  TrackEntry* SetAnimation(int track, const Animation* animation, bool loop);
  TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  TrackEntry* AddAnimation(int track, const Animation* animation, bool loop, float delay = 0);
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntry* GetCurrent(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  float timeScale = 1;
  void SetDefaultMix(float seconds) { defaultMix_ = seconds; }
  void SetMix(const Animation* from, const Animation* to, float seconds);
  void SetMix(std::string_view from, std::string_view to, float seconds);
  float GetMix(const Animation* from, const Animation* to) const;

  void Update(float deltaSeconds);
  void Apply(Skeleton& skeleton);

  int AddListener(AnimationStateListener listener);
  void RemoveListener(int id);

 private:
  enum class NoticeType { Start, Event, Complete, End };
  struct Notice {
    NoticeType type;
    TrackEntry* entry;
    const Event* event;
  };
  struct MixPair {
    const Animation* from;
    const Animation* to;
    float seconds;
  };

  bool Accepts(const Animation* animation, int track) const;  // logs misuse
  TrackEntry* NewEntry(int track, const Animation* animation, bool loop);
  void EndEntry(TrackEntry* entry);  // queues end once; the entry is recycled after delivery
  void EndChain(TrackEntry* entry);  // entry, its crossfade sources and its queue
  void UpdateEntry(TrackEntry* entry, double delta);
  void QueueEvents(TrackEntry* entry, double from, double to);
  void ResetKeyed(const TrackEntry* entry, Skeleton& skeleton) const;
  void ApplyChain(TrackEntry* entry, float weight, Skeleton& skeleton);
  void ApplyEntry(const TrackEntry* entry, float weight, Skeleton& skeleton);
  void Deliver();

  const SkeletonData* data_ = nullptr;
  std::vector<TrackEntry*> tracks_;
  std::vector<std::unique_ptr<TrackEntry>> pool_;
  std::vector<TrackEntry*> free_;
  std::vector<Notice> notices_;
  std::vector<TrackEntry*> retired_;
  std::vector<std::pair<int, std::shared_ptr<const AnimationStateListener>>> listeners_;
  int nextListenerId_ = 1;
  std::vector<MixPair> mixes_;
  float defaultMix_ = 0;
  bool delivering_ = false;
  bool warnedOtherData_ = false;
  // Scratch for Apply: the pose below the track being applied (kept to avoid per-frame allocation).
  std::vector<float> below_;
};

}  // namespace Skeletal
