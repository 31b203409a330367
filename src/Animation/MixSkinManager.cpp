/*
 * Changes skins, data, animations, colours and opacity of skeletons that may not be ready yet, for
 * world and UI skeletons alike. Setters wrap their skeleton in a Target through Of and hand an
 * operation to Defer, whose coroutine waits for readiness and then runs the operation on the
 * SkeletonPlayer. ChangeSkinSkeleton and the queries skip that wait and work on the present state,
 * while fades run a coroutine of their own, frame by frame. The coroutines are all started on this
 * manager, so StopAll cancels pending changes and running fades together.
 */
#include "Animation/MixSkinManager.h"

#include "Animation/detail/SkeletonOps.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"

namespace Korvel::SpineAnimation {

using Skeletal::SkeletonPlayer;

// ---- gate ----

MixSkinManager::Target MixSkinManager::Of(World* skeleton) {
  // The Ref is what later code tests to learn whether the component still exists; the last field
  // tells a world skeleton (false) from a UI one (true), which ClearAll and Fade treat
  // differently.
  return {Engine::Ref<Engine::Component>(skeleton), skeleton, false};
}

MixSkinManager::Target MixSkinManager::Of(UI* skeleton) {
  return {Engine::Ref<Engine::Component>(skeleton), skeleton, true};
}

// The activity test is made once, when the request arrives, and a request that fails it is
// dropped, not kept for later. With always set, an inactive skeleton is accepted too, but a null
// one is still refused. An object deactivated after this point does not cancel its request,
// because the coroutine runs on the manager and not on the skeleton.
void MixSkinManager::Defer(const Target& target, bool always, Operation operation) {
  if (!target.component) return;
  if (!always && !target.component->gameObject()->activeInHierarchy()) return;
  StartCoroutine(WaitThenRun(target, std::move(operation)));
}

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's temporaries would dangle after the first wait. A target that is ready
// already passes the loop without waiting a frame.
Engine::Routine MixSkinManager::WaitThenRun(Target target, Operation operation) {
  // A destroyed skeleton never becomes ready: the request stays here, harmless, until StopAll.
  while (!target.ready()) co_await Engine::NextFrame{};
  if (SkeletonPlayer* p = target.get()) operation(*p);
}

// Stops fades as well as waiting requests; an operation that has not run by then is lost.
void MixSkinManager::StopAll() { StopAllCoroutines(); }

// ---- skins and data ----

void MixSkinManager::ChangeSkinSkeleton(World* skeleton, const Names& nameSkins) {
  // Acts at once, with no activity test and no wait for readiness, unlike SetSkinSkeleton. If the
  // target yields no player, nothing happens and nothing is retried.
  if (SkeletonPlayer* p = Of(skeleton).get()) detail::MixSkins(*p, nameSkins);
}

void MixSkinManager::ChangeSkinSkeleton(UI* skeleton, const Names& nameSkins) {
  if (SkeletonPlayer* p = Of(skeleton).get()) detail::MixSkins(*p, nameSkins);
}

// A request for an inactive world skeleton is dropped, so it has to be repeated once the object is
// active.
void MixSkinManager::SetSkinSkeleton(World* skeleton, Names nameSkins) {
  Defer(Of(skeleton), false, [names = std::move(nameSkins)](SkeletonPlayer& p) { detail::MixSkins(p, names); });
}

// Passes always as true, so a UI skeleton in a closed panel still receives its skin as soon as it
// is ready.
void MixSkinManager::SetSkinSkeleton(UI* skeleton, Names nameSkins) {
  Defer(Of(skeleton), true, [names = std::move(nameSkins)](SkeletonPlayer& p) { detail::MixSkins(p, names); });
}

namespace {
// Returns false before touching the player when there is no skin name, so the old data and
// animation stay in place. Otherwise the old playback is cleared first, then the skin name and
// asset are set, and Initialize comes last because it has to build from the new values. For names
// "body" and "hat" the skeleton starts with "body"; the caller mixes in the rest afterwards.
bool SwapData(SkeletonPlayer& p, const SkeletonDataAsset& asset, const std::vector<std::string>& names, bool ui) {
  if (names.empty()) {
    Engine::Log::Error("MixSkinManager: SetSkeletonDataAsset needs at least one skin name");
    return false;
  }
  if (ui) {
    p.Clear();
  } else if (p.state()) {
    p.state()->ClearTracks();
  }
  p.initialSkinName = names.front();
  p.skeletonData = asset;
  p.Initialize(true);
  return true;
}
}  // namespace

// Initialize knows only the first name, so the full list is mixed right after a successful swap.
void MixSkinManager::SetSkeletonDataAsset(World* skeleton, SkeletonDataAsset asset, Names nameSkins) {
  Defer(Of(skeleton), false, [asset = std::move(asset), names = std::move(nameSkins)](SkeletonPlayer& p) {
    if (SwapData(p, asset, names, false)) detail::MixSkins(p, names);
  });
}

// The skin step goes through SetSkinSkeleton and thus through a second wait, since the rebuilt UI
// skeleton may need time to become ready again. That call also accepts an inactive skeleton, so
// hiding the object after the swap does not lose the skins. The captured raw pointer is used only
// inside the operation, which runs only when the target still yields a player.
void MixSkinManager::SetSkeletonDataAsset(UI* skeleton, SkeletonDataAsset asset, Names nameSkins) {
  Defer(Of(skeleton), false,
        [this, skeleton, asset = std::move(asset), names = std::move(nameSkins)](SkeletonPlayer& p) {
          // The UI skeleton rebuilds its mesh every frame, so there is no material to mark here.
          if (SwapData(p, asset, names, true)) SetSkinSkeleton(skeleton, names);
        });
}

// ---- speed and renderer ----

void MixSkinManager::SetTimeScaleMain(World* skeleton, float value) {
  // Sets the speed of the whole player, whereas SetTimeScaleCurrentAnim changes a single track
  // entry.
  Defer(Of(skeleton), false, [value](SkeletonPlayer& p) { p.timeScale = value; });
}

void MixSkinManager::SetTimeScaleMain(UI* skeleton, float value) {
  Defer(Of(skeleton), false, [value](SkeletonPlayer& p) { p.timeScale = value; });
}

void MixSkinManager::SetTimeScaleCurrentAnim(World* skeleton, float value) {
  Defer(Of(skeleton), false, [value](SkeletonPlayer& p) {
    // An empty track 0 has no entry, so the request then does nothing. The value belongs to this
    // entry: the next SetAnimation creates another one and gives it its own time scale.
    if (Skeletal::TrackEntry* e = p.state()->GetCurrent(0)) e->timeScale = value;
  });
}

void MixSkinManager::SetTimeScaleCurrentAnim(UI* skeleton, float value) {
  Defer(Of(skeleton), false, [value](SkeletonPlayer& p) {
    if (Skeletal::TrackEntry* e = p.state()->GetCurrent(0)) e->timeScale = value;
  });
}

// The operation receives only a SkeletonPlayer, so the component reference is captured separately
// to look up the renderer. It is tested again when the operation runs, because frames may have
// passed since the request.
void MixSkinManager::RendererDo(const Target& target, std::function<void(Skeletal::SkeletonMeshRenderer&)> change) {
  Engine::Ref<Engine::Component> component = target.component;
  Defer(target, false, [component, change = std::move(change)](SkeletonPlayer&) {
    // A UI skeleton is drawn by its canvas and has no mesh renderer; the log says so.
    auto* renderer = component ? component->GetComponent<Skeletal::SkeletonMeshRenderer>() : nullptr;
    if (!renderer) return Engine::Log::Error("MeshRenderer is null");
    change(*renderer);
  });
}

void MixSkinManager::SetOrderLayer(World* skeleton, int value) {
  RendererDo(Of(skeleton), [value](Skeletal::SkeletonMeshRenderer& r) { r.sortingOrder = value; });
}

void MixSkinManager::SetOrderLayer(UI* skeleton, int value) {
  RendererDo(Of(skeleton), [value](Skeletal::SkeletonMeshRenderer& r) { r.sortingOrder = value; });
}

void MixSkinManager::SetSortingLayer(World* skeleton, std::string value) {
  RendererDo(Of(skeleton), [value](Skeletal::SkeletonMeshRenderer& r) { r.sortingLayerName = value; });
}

void MixSkinManager::SetSortingLayer(UI* skeleton, std::string value) {
  RendererDo(Of(skeleton), [value](Skeletal::SkeletonMeshRenderer& r) { r.sortingLayerName = value; });
}

void MixSkinManager::SetMaskInteraction(World* skeleton, Skeletal::SpriteMaskInteraction mode) {
  RendererDo(Of(skeleton), [mode](Skeletal::SkeletonMeshRenderer& r) { r.maskInteraction = mode; });
}

void MixSkinManager::SetMaskable(UI* skeleton, bool maskable) {
  // The maskable flag belongs to the UI type and not to SkeletonPlayer, so the lambda keeps its
  // own reference and checks it before writing.
  Engine::Ref<UI> ui(skeleton);
  Defer(Of(skeleton), false, [ui, maskable](SkeletonPlayer&) {
    if (ui) ui->maskable = maskable;
  });
}

void MixSkinManager::SetColorSkeleton(UI* skeleton, Engine::Color color) {
  // Tints the UI component itself; SetOpacity and the fades write to the skeleton's colour
  // instead, so the two settings do not overwrite each other.
  Engine::Ref<UI> ui(skeleton);
  Defer(Of(skeleton), false, [ui, color](SkeletonPlayer&) {
    if (ui) ui->color = color;
  });
}

// ---- animations ----

void MixSkinManager::PlayOnTrack0(const Target& target, Play play) {
  Defer(target, false, [play = std::move(play)](SkeletonPlayer& p) {
    // The name is resolved when the operation runs, against the data loaded at that moment. An
    // unknown name is logged and leaves the current animation playing.
    const Skeletal::Animation* a = p.skeleton()->data().FindAnimation(play.name);
    if (!a) return detail::LogMissingAnimation(play.name);
    // A loop count forces looping whatever the loop flag says. The test is for presence, not
    // value, so a count of 0 also takes this path.
    Skeletal::TrackEntry* e = p.state()->SetAnimation(0, a, play.loopCount ? true : play.loop);
    if (!e) return;
    e->timeScale = play.timeScale;
    // Without a given duration the entry keeps the one SetAnimation assigned; an explicit 0 counts
    // as given and is written.
    if (play.mixDuration) e->mixDuration = *play.mixDuration;
    if (play.loopCount) {
      detail::AttachLoopCount(*e, *play.loopCount, play.callBack, play.callBackStart);
    } else {
      detail::Attach(*e, play.callBack, play.callBackStart);
    }
  });
}

void MixSkinManager::SetAnimation(World* skeleton, std::string name, bool loop, float timeScale, Action callBack,
                                  Action callBackStart) {
  // Play is filled by position: the two empty braces are the mix duration and the loop count, both
  // left unset here.
  PlayOnTrack0(Of(skeleton), {std::move(name), loop, timeScale, {}, {}, std::move(callBack), std::move(callBackStart)});
}

void MixSkinManager::SetAnimation(UI* skeleton, std::string name, bool loop, float timeScale, Action callBack,
                                  Action callBackStart) {
  PlayOnTrack0(Of(skeleton), {std::move(name), loop, timeScale, {}, {}, std::move(callBack), std::move(callBackStart)});
}

void MixSkinManager::SetAnimationWithMixDuration(World* skeleton, std::string name, bool loop, float timeScale,
                                                 float mixDuration, Action callBack, Action callBackStart) {
  PlayOnTrack0(Of(skeleton),
               {std::move(name), loop, timeScale, mixDuration, {}, std::move(callBack), std::move(callBackStart)});
}

void MixSkinManager::SetAnimationWithMixDuration(UI* skeleton, std::string name, bool loop, float timeScale,
                                                 float mixDuration, Action callBack, Action callBackStart) {
  PlayOnTrack0(Of(skeleton),
               {std::move(name), loop, timeScale, mixDuration, {}, std::move(callBack), std::move(callBackStart)});
}

void MixSkinManager::SetAnimationLoopCount(World* skeleton, std::string name, int loopCount, float timeScale,
                                           Action callBack, Action callBackStart) {
  PlayOnTrack0(Of(skeleton),
               {std::move(name), true, timeScale, {}, loopCount, std::move(callBack), std::move(callBackStart)});
}

void MixSkinManager::SetAnimationLoopCount(UI* skeleton, std::string name, int loopCount, float timeScale,
                                           Action callBack, Action callBackStart) {
  PlayOnTrack0(Of(skeleton),
               {std::move(name), true, timeScale, {}, loopCount, std::move(callBack), std::move(callBackStart)});
}

namespace {
// Adds behind what the track already holds instead of replacing it, with a delay of 0. The
// animation comes as a pointer, not a name, so its data must stay alive until the deferred
// operation has run.
void Queue(SkeletonPlayer& p, const Skeletal::Animation* animation, bool loop, int track, float timeScale,
           const Action& callBack, const Action& callBackStart) {
  Skeletal::TrackEntry* e = p.state()->AddAnimation(track, animation, loop, 0);
  if (!e) return;
  e->timeScale = timeScale;
  detail::Attach(*e, callBack, callBackStart);
}
}  // namespace

void MixSkinManager::AddAnimation(World* skeleton, const Skeletal::Animation* animation, bool loop, int trackIndex,
                                  float timeScale, Action callBack, Action callBackStart) {
  Defer(Of(skeleton), false,
        [=](SkeletonPlayer& p) { Queue(p, animation, loop, trackIndex, timeScale, callBack, callBackStart); });
}

void MixSkinManager::AddAnimation(UI* skeleton, const Skeletal::Animation* animation, bool loop, int trackIndex,
                                  float timeScale, Action callBack, Action callBackStart) {
  Defer(Of(skeleton), false,
        [=](SkeletonPlayer& p) { Queue(p, animation, loop, trackIndex, timeScale, callBack, callBackStart); });
}

// Adds a listener and does not replace an earlier one, so setting the same handler twice registers
// it twice. An empty handler adds nothing.
void MixSkinManager::SetAnimationStateEvent(World* skeleton, AnimationStateEventHandler handler) {
  Defer(Of(skeleton), false, [handler = std::move(handler)](SkeletonPlayer& p) {
    if (handler) p.state()->AddListener({.event = handler});
  });
}

void MixSkinManager::SetAnimationStateEvent(UI* skeleton, AnimationStateEventHandler handler) {
  Defer(Of(skeleton), false, [handler = std::move(handler)](SkeletonPlayer& p) {
    if (handler) p.state()->AddListener({.event = handler});
  });
}

// ---- tracks ----

void MixSkinManager::ClearAll(const Target& target, bool setupPose) {
  // Passing target.ui as always lets an inactive UI skeleton be cleared, while an inactive world
  // skeleton is skipped.
  Defer(target, target.ui, [setupPose](SkeletonPlayer& p) {
    p.state()->ClearTracks();
    if (!setupPose) return;
    p.skeleton()->SetToSetupPose();
    // The setup pose changes local values; the world transforms are recomputed here so that they
    // match it at once.
    p.skeleton()->UpdateWorldTransform();
  });
}

void MixSkinManager::ClearAllTrack(World* skeleton) { ClearAll(Of(skeleton), true); }

// The UI form keeps the last pose: a popup closing over a character should not see it snap to setup.
void MixSkinManager::ClearAllTrack(UI* skeleton) { ClearAll(Of(skeleton), false); }

void MixSkinManager::ClearTrack(World* skeleton, int id) {
  Defer(Of(skeleton), false, [id](SkeletonPlayer& p) { p.state()->ClearTrack(id); });
}

void MixSkinManager::ClearTrack(UI* skeleton, int id) {
  Defer(Of(skeleton), false, [id](SkeletonPlayer& p) { p.state()->ClearTrack(id); });
}

namespace {
// Walks down from the highest track and stops before 0, so the base animation keeps playing. With
// four tracks it clears 3, 2 and 1; with one or none the loop does not run.
void ClearAbove0(SkeletonPlayer& p) {
  for (int track = p.state()->trackCount() - 1; track >= 1; --track) p.state()->ClearTrack(track);
}
}  // namespace

void MixSkinManager::ClearTrackAdd(World* skeleton) { Defer(Of(skeleton), false, ClearAbove0); }
void MixSkinManager::ClearTrackAdd(UI* skeleton) { Defer(Of(skeleton), false, ClearAbove0); }

// ---- opacity, scale, colours ----

void MixSkinManager::SetOpacity(World* skeleton, float value) {
  // Writes the same alpha that Fade reads each frame. A fade in progress continues from this
  // value, and if it equals the fade's goal the fade ends without its callback.
  Defer(Of(skeleton), false, [value](SkeletonPlayer& p) { p.skeleton()->color.a = value; });
}

void MixSkinManager::SetOpacity(UI* skeleton, float value) {
  Defer(Of(skeleton), false, [value](SkeletonPlayer& p) { p.skeleton()->color.a = value; });
}

void MixSkinManager::SetScaleSkeleton(World* skeleton, Engine::Vec2 scale) {
  Defer(Of(skeleton), false, [scale](SkeletonPlayer& p) {
    p.skeleton()->scaleX = scale.x;
    p.skeleton()->scaleY = scale.y;
  });
}

void MixSkinManager::SetScaleSkeleton(UI* skeleton, Engine::Vec2 scale) {
  Defer(Of(skeleton), false, [scale](SkeletonPlayer& p) {
    p.skeleton()->scaleX = scale.x;
    p.skeleton()->scaleY = scale.y;
  });
}

// Leaves the vertical scale as it is, so X and Y can be set by separate requests.
void MixSkinManager::SetScaleSkeletonX(World* skeleton, float scale) {
  Defer(Of(skeleton), false, [scale](SkeletonPlayer& p) { p.skeleton()->scaleX = scale; });
}

void MixSkinManager::SetScaleSkeletonX(UI* skeleton, float scale) {
  Defer(Of(skeleton), false, [scale](SkeletonPlayer& p) { p.skeleton()->scaleX = scale; });
}

void MixSkinManager::SetScaleSkeletonY(World* skeleton, float scale) {
  Defer(Of(skeleton), false, [scale](SkeletonPlayer& p) { p.skeleton()->scaleY = scale; });
}

void MixSkinManager::SetScaleSkeletonY(UI* skeleton, float scale) {
  Defer(Of(skeleton), false, [scale](SkeletonPlayer& p) { p.skeleton()->scaleY = scale; });
}

void MixSkinManager::SetColorSkeletonSlot(World* skeleton, Names nameSlots, Engine::Color color) {
  Defer(Of(skeleton), false, [names = std::move(nameSlots), color](SkeletonPlayer& p) {
    detail::SetSlotColors(*p.skeleton(), names, color);
  });
}

void MixSkinManager::SetColorSkeletonSlot(UI* skeleton, Names nameSlots, Engine::Color color) {
  Defer(Of(skeleton), false, [names = std::move(nameSlots), color](SkeletonPlayer& p) {
    detail::SetSlotColors(*p.skeleton(), names, color);
  });
}

// ---- fade ----

void MixSkinManager::StartFade(const Target& target, float value, float speed, Action callBack) {
  // Unlike Defer, this does not wait for readiness: a target without a skeleton ends the fade on
  // its first pass.
  if (!target.component || !target.component->gameObject()->activeInHierarchy()) return;
  StartCoroutine(Fade(target, value, speed, std::move(callBack)));
}

// Looks everything up afresh each frame, because the skeleton may be destroyed or rebuilt between
// frames; the alpha reference is never held across the wait. A hidden UI skeleton ends its fade,
// while a world one goes on.
Engine::Routine MixSkinManager::Fade(Target target, float value, float speed, Action callBack) {
  while (true) {
    SkeletonPlayer* p = target.get();
    if (!p || !p->skeleton()) break;
    if (target.ui && !target.component->gameObject()->activeInHierarchy()) break;
    float& alpha = p->skeleton()->color.a;
    // A fade whose alpha already equals the goal ends here without a callback, for example one
    // from 1 to 1.
    if (alpha == value) break;
    // FadeStep has to be the left operand: it moves alpha, and testing callBack first would leave
    // the alpha unmoved when no callback was given.
    if (detail::FadeStep(alpha, value, speed, static_cast<float>(Engine::Time::deltaTime())) && callBack) callBack();
    co_await Engine::NextFrame{};
  }
}

void MixSkinManager::SetFadeOpacity(World* skeleton, float value, float speed, Action callBack) {
  StartFade(Of(skeleton), value, speed, std::move(callBack));
}

void MixSkinManager::SetFadeOpacity(UI* skeleton, float value, float speed, Action callBack) {
  StartFade(Of(skeleton), value, speed, std::move(callBack));
}

// ---- queries ----

bool MixSkinManager::HasAnimation(const SkeletonPlayer* skeleton, const std::string& name) const {
  return skeleton && skeleton->skeletonData && skeleton->skeletonData->FindAnimation(name);
}

// Looks at track 0 only and at what plays now: a request still waiting in Defer does not count,
// nor does an animation on a higher track.
bool MixSkinManager::IsCurrentAnimation(const SkeletonPlayer* skeleton, const std::string& name) const {
  if (!skeleton || !skeleton->state()) return false;
  const Skeletal::TrackEntry* e = skeleton->state()->GetCurrent(0);
  return e && e->animation().name == name;
}

// Needs the data but not a running animation. Without data it logs and returns 0, so a caller that
// waits for this time would not wait at all.
float MixSkinManager::GetTimeDurationOfAnimation(World* skeleton, const std::string& name) const {
  SkeletonPlayer* p = Of(skeleton).get();
  if (p && p->skeletonData) return detail::Duration(*p->skeletonData, name);
  detail::LogMissingAnimation(name);
  return 0;
}

float MixSkinManager::GetDurationOfAnimation(UI* skeleton, const std::string& name) const {
  SkeletonPlayer* p = Of(skeleton).get();
  if (p && p->skeletonData) return detail::Duration(*p->skeletonData, name);
  detail::LogMissingAnimation(name);
  return 0;
}

// A null skeleton matches nothing, not even an empty asset.
bool MixSkinManager::IsSameSkeletonDataAsset(const SkeletonPlayer* skeleton, const SkeletonDataAsset& asset) const {
  return skeleton && skeleton->skeletonData == asset;
}

Engine::Vec2 MixSkinManager::GetScaleSkeleton(const SkeletonPlayer* skeleton) const {
  // The fallback is zero, not one, so a caller cannot tell a missing skeleton from one scaled to
  // nothing.
  if (!skeleton || !skeleton->skeleton()) return {0, 0};
  return {skeleton->skeleton()->scaleX, skeleton->skeleton()->scaleY};
}

float MixSkinManager::GetScaleSkeletonX(const SkeletonPlayer* skeleton) const { return GetScaleSkeleton(skeleton).x; }
float MixSkinManager::GetScaleSkeletonY(const SkeletonPlayer* skeleton) const { return GetScaleSkeleton(skeleton).y; }

Skeletal::SpriteMaskInteraction MixSkinManager::GetMaskInteraction(World* skeleton) const {
  // Without a skeleton or renderer the answer is None, the same as for a renderer that ignores
  // masks.
  auto* r = skeleton ? skeleton->meshRenderer() : nullptr;
  return r ? r->maskInteraction : Skeletal::SpriteMaskInteraction::None;
}

// A null skeleton reads as not maskable.
bool MixSkinManager::GetMaskable(UI* skeleton) const { return skeleton && skeleton->maskable; }

}  // namespace Korvel::SpineAnimation
