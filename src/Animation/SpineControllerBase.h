#pragma once
// SpineControllerBase — what SpineUIAnimationController and SpineAnimationController share: the thin layer
// through which screens drive a skeleton component. Use one of the two; this base is not placed alone.
//
// Deferred operations (marked D) wait, testing once per frame, until the skeleton component is set and has
// an animation state, then run if it is still there. On an object that is not active in the hierarchy, or
// on a disabled controller, they are dropped (name-based ones then leave currentAnimationState alone);
// disabling the controller cancels those still waiting. A skeleton without data has no animation state
// and so never becomes ready: give it data first.
//
//   currentAnimationState()          last name asked for through the name-based operations ("" after reset)
//   HaveSkeleton()                   the skeleton component is set and alive
// D ChangeSkeletonDataAsset(data, skins)   new data shown with skins[0] as initial skin, then SetSkin(skins)
// D SetSkin(skins)                   one skin named skins[0] mixed from every listed skin (later ones win)
//   SetAnimation(name, loop, ts, done, start)   ignored when name is the current one; D plays it on track 0
//   SetAnimationWithMixDuration(..., mix, ...)  the same with a crossfade of `mix` seconds
//   SetAnimationLoopSame(...)        as SetAnimation, but plays it again even when it is the current one
//   SetAnimationWithLoopCount(name, n, ts, done, start)   loops; `done` from the n-th completion on
// D AddAnimation(animation, loop, track, ts, done, start)   queued on `track` after what plays there
// D SetTimeScaleCurrentAnim(track, ts)
//   TimeScaleMain / TimeScaleCurrentAnim   overall speed / speed of track 0's entry (0 without them)
//   GetTimeDurationOfAnimation(name), HasAnimation(name)
//   ClearTrack() / ClearTrack(id) / ClearTrackAdd()   all tracks (and the name) / one / all above 0
//   Opacity, SetFadeOpacity(value, speed, done)   skeleton alpha; a per-frame fade towards `value`
//   ScaleSkeleton / ScaleSkeletonX / ScaleSkeletonY   the skeleton's scale (zero without skeleton)
//   IsSameSkeletonDataAsset(data), SetColorSkeletonSlot(slots, colour), SetAnimationStateEvent(handler)
//   ResetAnimationState()            forgets the name, so the next SetAnimation is applied whatever it is
//
// Callbacks: `start` when the entry starts, `done` each time it completes a loop. Names the data lacks:
// SetAnimation ignores them silently; the other animation operations log "{name} is null". All failures
// are logged as errors and change nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Skeleton/AnimationState.h"
#include "Platform/Skeleton/SkeletonPlayer.h"

namespace Korvel::SpineAnimation {

using Action = std::function<void()>;
using SkeletonDataAsset = std::shared_ptr<const Skeletal::SkeletonData>;
using AnimationStateEventHandler = Skeletal::EventCallback;

class SpineControllerBase : public Engine::Component {
 public:
  const std::string& currentAnimationState() const { return currentAnimationState_; }
  bool HaveSkeleton() const { return player() != nullptr; }

  void ChangeSkeletonDataAsset(SkeletonDataAsset dataAsset, std::vector<std::string> nameSkins);
  void SetSkin(std::vector<std::string> nameSkins);

  void SetAnimation(const std::string& name, bool loop, float timeScale = 1, Action callBack = {},
                    Action callBackStart = {});
  void SetAnimationWithMixDuration(const std::string& name, bool loop, float timeScale = 1, float mixDuration = 0.2f,
                                   Action callBack = {}, Action callBackStart = {});
  void SetAnimationLoopSame(const std::string& name, bool loop, float timeScale = 1, Action callBack = {},
                            Action callBackStart = {});
  void SetAnimationWithLoopCount(const std::string& name, int loopCount, float timeScale = 1, Action callBack = {},
                                 Action callBackStart = {});
  void AddAnimation(const Skeletal::Animation* animation, bool loop, int trackIndex = 1, float timeScale = 1,
                    Action callBack = {}, Action callBackStart = {});
  void SetTimeScaleCurrentAnim(int trackIndex, float timeScale);

  float TimeScaleMain() const;
  void SetTimeScaleMain(float value);
  float TimeScaleCurrentAnim() const;

  float GetTimeDurationOfAnimation(const std::string& name) const;
  bool HasAnimation(const std::string& name) const;

  void ClearTrack();
  void ClearTrack(int id);
  void ClearTrackAdd();

  float Opacity() const;
  void SetOpacity(float value);
  void SetFadeOpacity(float value, float speed, Action callBack = {});

  Engine::Vec2 ScaleSkeleton() const;
  void SetScaleSkeleton(Engine::Vec2 scale);
  float ScaleSkeletonX() const;
  void SetScaleSkeletonX(float x);
  float ScaleSkeletonY() const;
  void SetScaleSkeletonY(float y);

  bool IsSameSkeletonDataAsset(const SkeletonDataAsset& asset) const;
  void SetColorSkeletonSlot(const std::vector<std::string>& nameSlots, Engine::Color color);
  void SetAnimationStateEvent(AnimationStateEventHandler handler);
  void ResetAnimationState() { currentAnimationState_.clear(); }

  void OnDisable() override;

 protected:
  // The skeleton component as its player; null when unset or destroyed.
  virtual Skeletal::SkeletonPlayer* player() const = 0;

 private:
  using Operation = std::function<void(Skeletal::SkeletonPlayer&)>;
  bool Ready() const;
  // False when dropped (inactive object or disabled controller).
  bool Defer(Operation operation);
  Engine::Routine WaitThenRun(Operation operation);
  Engine::Routine Fade(float value, float speed, Action callBack);
  // The shared body of the four name-based track-0 operations.
  void RequestAnimation(const std::string& name, bool sameNameTest, Operation operation);

  std::string currentAnimationState_;
};

}  // namespace Korvel::SpineAnimation
