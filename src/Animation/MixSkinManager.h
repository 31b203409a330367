#pragma once
// MixSkinManager — the scene service for changing skeletal characters safely from anywhere: callers may
// ask in the very frame they create or re-enable a character. Every operation below comes in a world
// form (Skeletal::WorldSkeleton*) and a UI form (Skeletal::UISkeleton*) that do the same unless noted.
//
// Deferred operations wait on this service, testing once per frame, until the skeleton exists and has an
// animation state, then run once. A world skeleton whose object is not active in the hierarchy drops the
// request at once; so does a UI one, except for SetSkinSkeleton and ClearAllTrack, which always wait. A
// skeleton destroyed while waiting keeps its request waiting (and never run) until StopAll or the scene
// ends. StopAll cancels every pending request and fade; the scene loader calls it before each switch.
//
//   SetSkinSkeleton(s, skins)                 ChangeSkinSkeleton once ready
//   SetSkeletonDataAsset(s, data, skins)      new data with skins[0] as initial skin, then the skins mixed
//   SetTimeScaleMain(s, v) / SetTimeScaleCurrentAnim(s, v)   overall speed / speed of track 0's entry
//   SetOrderLayer(s, order) / SetSortingLayer(s, name)       of the mesh renderer ("MeshRenderer is null")
//   SetAnimation(s, name, loop, ts, done, start)             on track 0; missing: "{name} is null"
//   SetAnimationWithMixDuration(s, name, loop, ts, mix, done, start)   with a crossfade of `mix` seconds
//   SetAnimationLoopCount(s, name, n, ts, done, start)       loops; `done` from the n-th completion on
//   AddAnimation(s, animation, loop, track, ts, done, start) queued after what plays on `track`
//   SetAnimationStateEvent(s, handler)        user events of the animation state
//   ClearAllTrack(s)                          world: tracks cleared, setup pose; UI: last pose kept
//   ClearTrack(s, id) / ClearTrackAdd(s)      one track / every track above 0, highest first
//   SetOpacity(s, a), SetScaleSkeleton(s, xy), SetScaleSkeletonX/Y(s, v)
//   SetColorSkeletonSlot(s, slots, colour)    a missing slot logs "Slot {name} was not found"
//   SetMaskInteraction (world), SetMaskable and SetColorSkeleton (UI: the graphic's mask flag and tint)
//   SetFadeOpacity(s, value, speed = 2, done) per frame towards `value`; `done` once when it arrives
//
// Immediate: ChangeSkinSkeleton(s, skins) (a skin named skins[0] holding the listed skins, later ones
// winning; a missing one logs "Name skin {name} is null"), HasAnimation, IsCurrentAnimation,
// GetTimeDurationOfAnimation (world) / GetDurationOfAnimation (UI), IsSameSkeletonDataAsset,
// GetScaleSkeleton(X/Y), GetMaskInteraction (world), GetMaskable (UI).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Animation/SpineControllerBase.h"
#include "Foundation/SingletonBehaviour.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Skeleton/UISkeleton.h"
#include "Platform/Skeleton/WorldSkeleton.h"

namespace Korvel::SpineAnimation {

class MixSkinManager : public SingletonBehaviour<MixSkinManager> {
 public:
  using World = Skeletal::WorldSkeleton;
  using UI = Skeletal::UISkeleton;
  using Names = std::vector<std::string>;

  void SetSkinSkeleton(World* skeleton, Names nameSkins);
  void SetSkinSkeleton(UI* skeleton, Names nameSkins);
  void SetSkeletonDataAsset(World* skeleton, SkeletonDataAsset asset, Names nameSkins);
  void SetSkeletonDataAsset(UI* skeleton, SkeletonDataAsset asset, Names nameSkins);
  void SetTimeScaleMain(World* skeleton, float value);
  void SetTimeScaleMain(UI* skeleton, float value);
  void SetTimeScaleCurrentAnim(World* skeleton, float value);
  void SetTimeScaleCurrentAnim(UI* skeleton, float value);
  void SetOrderLayer(World* skeleton, int value);
  void SetOrderLayer(UI* skeleton, int value);
  void SetSortingLayer(World* skeleton, std::string value);
  void SetSortingLayer(UI* skeleton, std::string value);

  void SetAnimation(World* skeleton, std::string name, bool loop, float timeScale = 1, Action callBack = {},
                    Action callBackStart = {});
  void SetAnimation(UI* skeleton, std::string name, bool loop, float timeScale = 1, Action callBack = {},
                    Action callBackStart = {});
  void SetAnimationWithMixDuration(World* skeleton, std::string name, bool loop, float timeScale = 1,
                                   float mixDuration = 0.2f, Action callBack = {}, Action callBackStart = {});
  void SetAnimationWithMixDuration(UI* skeleton, std::string name, bool loop, float timeScale = 1,
                                   float mixDuration = 0.2f, Action callBack = {}, Action callBackStart = {});
  void SetAnimationLoopCount(World* skeleton, std::string name, int loopCount, float timeScale = 1,
                             Action callBack = {}, Action callBackStart = {});
  void SetAnimationLoopCount(UI* skeleton, std::string name, int loopCount, float timeScale = 1, Action callBack = {},
                             Action callBackStart = {});
  void AddAnimation(World* skeleton, const Skeletal::Animation* animation, bool loop, int trackIndex = 1,
                    float timeScale = 1, Action callBack = {}, Action callBackStart = {});
  void AddAnimation(UI* skeleton, const Skeletal::Animation* animation, bool loop, int trackIndex = 1,
                    float timeScale = 1, Action callBack = {}, Action callBackStart = {});
  void SetAnimationStateEvent(World* skeleton, AnimationStateEventHandler handler);
  void SetAnimationStateEvent(UI* skeleton, AnimationStateEventHandler handler);

  void ClearAllTrack(World* skeleton);
  void ClearAllTrack(UI* skeleton);
  void ClearTrack(World* skeleton, int id);
  void ClearTrack(UI* skeleton, int id);
  void ClearTrackAdd(World* skeleton);
  void ClearTrackAdd(UI* skeleton);

  void SetOpacity(World* skeleton, float value);
  void SetOpacity(UI* skeleton, float value);
  void SetScaleSkeleton(World* skeleton, Engine::Vec2 scale);
  void SetScaleSkeleton(UI* skeleton, Engine::Vec2 scale);
  void SetScaleSkeletonX(World* skeleton, float scale);
  void SetScaleSkeletonX(UI* skeleton, float scale);
  void SetScaleSkeletonY(World* skeleton, float scale);
  void SetScaleSkeletonY(UI* skeleton, float scale);
  void SetColorSkeletonSlot(World* skeleton, Names nameSlots, Engine::Color color);
  void SetColorSkeletonSlot(UI* skeleton, Names nameSlots, Engine::Color color);
  void SetMaskInteraction(World* skeleton,
                          Skeletal::SpriteMaskInteraction mode = Skeletal::SpriteMaskInteraction::None);
  void SetMaskable(UI* skeleton, bool maskable);
  void SetColorSkeleton(UI* skeleton, Engine::Color color);

  void SetFadeOpacity(World* skeleton, float value, float speed = 2, Action callBack = {});
  void SetFadeOpacity(UI* skeleton, float value, float speed = 2, Action callBack = {});

  // Immediate.
  void ChangeSkinSkeleton(World* skeleton, const Names& nameSkins);
  void ChangeSkinSkeleton(UI* skeleton, const Names& nameSkins);
  bool HasAnimation(const Skeletal::SkeletonPlayer* skeleton, const std::string& name) const;
  bool IsCurrentAnimation(const Skeletal::SkeletonPlayer* skeleton, const std::string& name) const;
  float GetTimeDurationOfAnimation(World* skeleton, const std::string& name) const;
  float GetDurationOfAnimation(UI* skeleton, const std::string& name) const;
  bool IsSameSkeletonDataAsset(const Skeletal::SkeletonPlayer* skeleton, const SkeletonDataAsset& asset) const;
  Engine::Vec2 GetScaleSkeleton(const Skeletal::SkeletonPlayer* skeleton) const;
  float GetScaleSkeletonX(const Skeletal::SkeletonPlayer* skeleton) const;
  float GetScaleSkeletonY(const Skeletal::SkeletonPlayer* skeleton) const;
  Skeletal::SpriteMaskInteraction GetMaskInteraction(World* skeleton) const;
  bool GetMaskable(UI* skeleton) const;

  void StopAll();

 private:
  // A skeleton component seen as its player; the player answers only while the component lives.
  struct Target {
    Engine::Ref<Engine::Component> component;
    Skeletal::SkeletonPlayer* player = nullptr;
    bool ui = false;
    Skeletal::SkeletonPlayer* get() const { return component ? player : nullptr; }
    bool ready() const { return get() && player->state(); }
  };
  using Operation = std::function<void(Skeletal::SkeletonPlayer&)>;

  static Target Of(World* skeleton);
  static Target Of(UI* skeleton);
  // Drops the request for an inactive skeleton unless `always`; else waits and runs it.
  void Defer(const Target& target, bool always, Operation operation);
  Engine::Routine WaitThenRun(Target target, Operation operation);
  Engine::Routine Fade(Target target, float value, float speed, Action callBack);
  void StartFade(const Target& target, float value, float speed, Action callBack);
  struct Play {
    std::string name;
    bool loop = false;
    float timeScale = 1;
    std::optional<float> mixDuration;  // set: the entry's crossfade
    std::optional<int> loopCount;      // set: counted loops (loop forced on)
    Action callBack, callBackStart;
  };
  void PlayOnTrack0(const Target& target, Play play);
  void ClearAll(const Target& target, bool setupPose);
  void RendererDo(const Target& target, std::function<void(Skeletal::SkeletonMeshRenderer&)> change);
};

}  // namespace Korvel::SpineAnimation
