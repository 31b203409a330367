/*
 * Applies animation, skin, track and colour changes to whichever skeleton player() returns. Data,
 * skin and animation requests go through Defer, which starts one coroutine per request and runs it
 * once an animation state exists. Opacity, scale, main speed and track clearing act at once and do
 * nothing without a skeleton. The animation requests share currentAnimationState_, the last name
 * asked for, which lets some of them skip a repeat and which ClearTrack() empties. Disabling the
 * component drops whatever is still waiting or fading.
 */
#include "Animation/SpineControllerBase.h"

#include "Animation/detail/SkeletonOps.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"

namespace Korvel::SpineAnimation {

using Skeletal::SkeletonPlayer;

// ---- deferral ----

bool SpineControllerBase::Ready() const {
  // Deferred operations use p.state() without testing it, so they rely on this check having passed
  // just before they run.
  SkeletonPlayer* p = player();
  return p && p->state();
}

// False means the request was dropped because the component is inactive. True means it was
// started, not that it has already been applied.
bool SpineControllerBase::Defer(Operation operation) {
  if (!isActiveAndEnabled()) return false;
  StartCoroutine(WaitThenRun(std::move(operation)));
  return true;
}

// The operation is taken by value because the coroutine outlives the Defer call and must own it.
// player() is asked again on each pass, so a skeleton swapped in during the wait is the one that
// receives the operation.
Engine::Routine SpineControllerBase::WaitThenRun(Operation operation) {
  // Ready at once runs inside the call that asked (a started sequence runs its first step there).
  while (!Ready()) co_await Engine::NextFrame{};
  if (SkeletonPlayer* p = player()) operation(*p);
}

// Fades are coroutines too, so a fade cut short here leaves the opacity where it was and does not
// call its callback.
void SpineControllerBase::OnDisable() {
  // The engine stops a component's sequences before this step; said again so the rule reads here.
  StopAllCoroutines();
}

// ---- data and skins ----

void SpineControllerBase::ChangeSkeletonDataAsset(SkeletonDataAsset dataAsset, std::vector<std::string> nameSkins) {
  if (nameSkins.empty()) {
    Engine::Log::Error(Engine::Log::Format("{0}: ChangeSkeletonDataAsset needs at least one skin name", name()));
    return;
  }
  // The initial skin and the data must be in place before Initialize(true), which builds from
  // them. The mix comes last through SetSkin, which defers again, so it waits if the rebuilt
  // skeleton has no animation state yet.
  Defer([this, dataAsset = std::move(dataAsset), nameSkins = std::move(nameSkins)](SkeletonPlayer& p) {
    p.Clear();
    p.initialSkinName = nameSkins.front();
    p.skeletonData = dataAsset;
    // A missing first skin is logged but does not stop the change. A null asset skips the test, as
    // there is nothing to search.
    if (dataAsset && !dataAsset->FindSkin(nameSkins.front())) detail::LogMissingSkin(nameSkins.front());
    // No material to mark afterwards: the UI skeleton rebuilds its mesh from the new data every frame.
    p.Initialize(true);
    SetSkin(nameSkins);
  });
}

void SpineControllerBase::SetSkin(std::vector<std::string> nameSkins) {
  if (nameSkins.empty()) {
    Engine::Log::Error(Engine::Log::Format("{0}: SetSkin needs at least one skin name", name()));
    return;
  }
  Defer([nameSkins = std::move(nameSkins)](SkeletonPlayer& p) { detail::MixSkins(p, nameSkins); });
}

// ---- animations ----

void SpineControllerBase::RequestAnimation(const std::string& name, bool sameNameTest, Operation operation) {
  // With the test on, asking for "idle" twice in a row does nothing the second time: the animation
  // does not restart, and the second call's speed and callbacks are ignored.
  if (sameNameTest && name == currentAnimationState_) return;
  // Tested before the name is stored, though Defer tests it too: a request dropped while inactive
  // must not leave its name behind, or the same request would be skipped after re-enabling.
  if (!isActiveAndEnabled()) return;
  // The name is what was asked for, not what has been applied (it may still wait for the skeleton).
  currentAnimationState_ = name;
  Defer(std::move(operation));
}

// The [=] capture copies the string behind the name reference, so the request can wait longer than
// the caller's argument lives. A name the skeleton lacks ends the request without a log, unlike in
// the variants below.
void SpineControllerBase::SetAnimation(const std::string& name, bool loop, float timeScale, Action callBack,
                                       Action callBackStart) {
  RequestAnimation(name, true, [=](SkeletonPlayer& p) {
    const Skeletal::Animation* a = p.skeleton()->data().FindAnimation(name);
    if (!a) return;
    Skeletal::TrackEntry* e = p.state()->SetAnimation(0, a, loop);
    if (!e) return;
    e->timeScale = timeScale;
    detail::Attach(*e, callBack, callBackStart);
  });
}

void SpineControllerBase::SetAnimationWithMixDuration(const std::string& name, bool loop, float timeScale,
                                                      float mixDuration, Action callBack, Action callBackStart) {
  RequestAnimation(name, true, [=](SkeletonPlayer& p) {
    const Skeletal::Animation* a = p.skeleton()->data().FindAnimation(name);
    if (!a) return detail::LogMissingAnimation(name);
    Skeletal::TrackEntry* e = p.state()->SetAnimation(0, a, loop);
    if (!e) return;
    e->timeScale = timeScale;
    // Set on the entry just returned, so the crossfade time applies to this play and not to other
    // animations.
    e->mixDuration = mixDuration;
    detail::Attach(*e, callBack, callBackStart);
  });
}

// Passes false for the name test, so asking for the animation already playing starts it again from
// a new entry. The name is still stored, so a following SetAnimation with that name is skipped.
void SpineControllerBase::SetAnimationLoopSame(const std::string& name, bool loop, float timeScale, Action callBack,
                                               Action callBackStart) {
  RequestAnimation(name, false, [=](SkeletonPlayer& p) {
    const Skeletal::Animation* a = p.skeleton()->data().FindAnimation(name);
    if (!a) return detail::LogMissingAnimation(name);
    Skeletal::TrackEntry* e = p.state()->SetAnimation(0, a, loop);
    if (!e) return;
    e->timeScale = timeScale;
    detail::Attach(*e, callBack, callBackStart);
  });
}

// The entry is set to loop whatever the count, and loopCount goes only to the callback handling.
// Playback therefore carries on after the last counted loop until something replaces or clears it.
void SpineControllerBase::SetAnimationWithLoopCount(const std::string& name, int loopCount, float timeScale,
                                                    Action callBack, Action callBackStart) {
  RequestAnimation(name, false, [=](SkeletonPlayer& p) {
    const Skeletal::Animation* a = p.skeleton()->data().FindAnimation(name);
    if (!a) return detail::LogMissingAnimation(name);
    Skeletal::TrackEntry* e = p.state()->SetAnimation(0, a, true);
    if (!e) return;
    e->timeScale = timeScale;
    detail::AttachLoopCount(*e, loopCount, callBack, callBackStart);
  });
}

// The animation is captured as a bare pointer and must stay valid until the request runs. The
// stored name is not changed, so queued animations play no part in the repeat test.
void SpineControllerBase::AddAnimation(const Skeletal::Animation* animation, bool loop, int trackIndex, float timeScale,
                                       Action callBack, Action callBackStart) {
  Defer([=](SkeletonPlayer& p) {
    Skeletal::TrackEntry* e = p.state()->AddAnimation(trackIndex, animation, loop, 0);
    if (!e) return;
    e->timeScale = timeScale;
    detail::Attach(*e, callBack, callBackStart);
  });
}

// Affects the entry found on the track when the request runs, which may not be the one playing at
// the call. An empty track is left alone.
void SpineControllerBase::SetTimeScaleCurrentAnim(int trackIndex, float timeScale) {
  Defer([=](SkeletonPlayer& p) {
    if (Skeletal::TrackEntry* e = p.state()->GetCurrent(trackIndex)) e->timeScale = timeScale;
  });
}

float SpineControllerBase::TimeScaleMain() const {
  SkeletonPlayer* p = player();
  return p ? p->timeScale : 0;
}

void SpineControllerBase::SetTimeScaleMain(float value) {
  if (SkeletonPlayer* p = player()) p->timeScale = value;
}

float SpineControllerBase::TimeScaleCurrentAnim() const {
  SkeletonPlayer* p = player();
  Skeletal::TrackEntry* e = p && p->state() ? p->state()->GetCurrent(0) : nullptr;
  return e ? e->timeScale : 0;
}

// Reads the data asset rather than the animation state, so it can answer before the skeleton is
// ready.
float SpineControllerBase::GetTimeDurationOfAnimation(const std::string& name) const {
  SkeletonPlayer* p = player();
  if (!p || !p->skeletonData) return 0;
  return detail::Duration(*p->skeletonData, name);
}

bool SpineControllerBase::HasAnimation(const std::string& name) const {
  SkeletonPlayer* p = player();
  return p && p->skeletonData && p->skeletonData->FindAnimation(name);
}

// ---- tracks ----

void SpineControllerBase::ClearTrack() {
  // Emptied before the readiness test, so even without a state the next SetAnimation is not
  // skipped as a repeat.
  currentAnimationState_.clear();
  SkeletonPlayer* p = player();
  if (!p || !p->state()) return;
  p->state()->ClearTracks();
  // Clearing tracks leaves the last pose standing, hence the reset. World transforms are derived
  // from the local pose, so they are recomputed after it.
  p->skeleton()->SetToSetupPose();
  p->skeleton()->UpdateWorldTransform();
}

// The pose reset covers the whole skeleton, not just what this track moved; tracks still playing
// pose it again when they are next applied.
void SpineControllerBase::ClearTrack(int id) {
  SkeletonPlayer* p = player();
  if (!p || !p->state()) return;
  p->state()->ClearTrack(id);
  p->skeleton()->SetToSetupPose();
  p->skeleton()->UpdateWorldTransform();
}

void SpineControllerBase::ClearTrackAdd() {
  SkeletonPlayer* p = player();
  if (!p || !p->state()) return;
  // Stops at 1 so the main animation on track 0 keeps playing: with four tracks it clears 3, 2 and
  // 1. With none or one the loop does not run.
  for (int track = p->state()->trackCount() - 1; track >= 1; --track) p->state()->ClearTrack(track);
}

// ---- colour, opacity, scale ----

float SpineControllerBase::Opacity() const {
  SkeletonPlayer* p = player();
  return p && p->skeleton() ? p->skeleton()->color.a : 0;
}

void SpineControllerBase::SetOpacity(float value) {
  SkeletonPlayer* p = player();
  if (p && p->skeleton()) p->skeleton()->color.a = value;
}

void SpineControllerBase::SetFadeOpacity(float value, float speed, Action callBack) {
  if (!isActiveAndEnabled()) return;
  StartCoroutine(Fade(value, speed, std::move(callBack)));
}

Engine::Routine SpineControllerBase::Fade(float value, float speed, Action callBack) {
  while (gameObject()->activeInHierarchy()) {
    SkeletonPlayer* p = player();
    if (!p || !p->skeleton()) break;
    float& alpha = p->skeleton()->color.a;
    // An exact comparison, so the fade ends only if FadeStep lands on the target itself. A fade
    // that starts at its target, say 1 to 1, leaves here without calling the callback.
    if (alpha == value) break;
    if (detail::FadeStep(alpha, value, speed, static_cast<float>(Engine::Time::deltaTime())) && callBack) callBack();
    co_await Engine::NextFrame{};
  }
}

// Returns zero for both axes without a skeleton, which a caller cannot tell from a real zero
// scale.
Engine::Vec2 SpineControllerBase::ScaleSkeleton() const {
  SkeletonPlayer* p = player();
  if (!p || !p->skeleton()) return {0, 0};
  return {p->skeleton()->scaleX, p->skeleton()->scaleY};
}

void SpineControllerBase::SetScaleSkeleton(Engine::Vec2 scale) {
  SkeletonPlayer* p = player();
  if (!p || !p->skeleton()) return;
  p->skeleton()->scaleX = scale.x;
  p->skeleton()->scaleY = scale.y;
}

float SpineControllerBase::ScaleSkeletonX() const { return ScaleSkeleton().x; }
float SpineControllerBase::ScaleSkeletonY() const { return ScaleSkeleton().y; }

void SpineControllerBase::SetScaleSkeletonX(float x) {
  SkeletonPlayer* p = player();
  if (p && p->skeleton()) p->skeleton()->scaleX = x;
}

void SpineControllerBase::SetScaleSkeletonY(float y) {
  SkeletonPlayer* p = player();
  if (p && p->skeleton()) p->skeleton()->scaleY = y;
}

// False without a skeleton, even for a null asset; a skeleton that has no data does match a null
// asset.
bool SpineControllerBase::IsSameSkeletonDataAsset(const SkeletonDataAsset& asset) const {
  SkeletonPlayer* p = player();
  return p && p->skeletonData == asset;
}

void SpineControllerBase::SetColorSkeletonSlot(const std::vector<std::string>& nameSlots, Engine::Color color) {
  SkeletonPlayer* p = player();
  if (p && p->skeleton()) detail::SetSlotColors(*p->skeleton(), nameSlots, color);
}

// Acts at once, so a handler given before the animation state exists is dropped rather than kept.
// Handlers add up: registering one twice makes it run twice per event.
void SpineControllerBase::SetAnimationStateEvent(AnimationStateEventHandler handler) {
  SkeletonPlayer* p = player();
  if (!p || !p->state() || !handler) return;
  p->state()->AddListener({.event = std::move(handler)});
}

}  // namespace Korvel::SpineAnimation
