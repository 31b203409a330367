#pragma once
// Create — the generic tweens: any value reached through a getter and a setter, on any target.
// Every shortcut (transform, UI, audio) is one of these with the getter and setter filled in.
//
//   To(target, get, set, end, duration)          from the current value (read when it starts) to `end`
//   FromTo(target, set, start, end, duration)    no getter needed: from `start` to `end`
//   ToField(object, &Class::field, end, duration)             a public field; the object is the target
//   ToProperty(object, &Class::Get, &Class::Set, end, duration)   a getter and setter pair
//   Punch(target, get, set, punch, duration, vibrato, elasticity, snapping)
//          out by `punch` and back, bouncing `vibrato` times a second, settling on the start value
//   Shake(target, get, set, duration, strength, vibrato, randomness, snapping, fadeOut)
//          random strokes of `strength` per axis, `vibrato` a second, each turned up to `randomness`
//          degrees off straight back; ends exactly on the start value
//   Jump(target, get, set, end, jumpPower, jumpCount, duration)   hops along y towards `end`
//   FollowPath(target, get, set, points, duration, PathType)      from the current value through the points
//   DelayedCall(seconds, callback, target)       a call after a delay (a tween without a value)
//
// Values are float, Engine::Vec2, Engine::Vec3 or Engine::Color (Punch, Shake, Jump and paths: float,
// Vec2 or Vec3). The value type is the getter's return type; `end` converts to it. The getter and
// setter are called only while the target is alive; they must stay valid as long as the target does.
//
// Adding a shortcut elsewhere (UI, audio) is one line, for example:
//   inline Tween::Handle FadeAlpha(Engine::UI::CanvasGroup& g, float end, float duration) {
//     return Tween::ToField(g, &Engine::UI::CanvasGroup::alpha, end, duration);
//   }
//   inline Tween::Handle FadeVolume(Engine::AudioSource& s, float end, float duration) {
//     return Tween::ToProperty(s, &Engine::AudioSource::volume, &Engine::AudioSource::SetVolume, end, duration);
//   }
//   inline Tween::Handle FadeParameter(Engine::AudioMixerGroup& group, float db, float duration) {
//     Engine::AudioMixer* m = group.audioMixer();
//     const std::string* name = &group.name();
//     return Tween::To(Tween::Target::Pointer(&group),
//                      [m, name] { float v = -80; m->GetFloat(*name, v); return v; },
//                      [m, name](float v) { m->SetFloat(*name, v); }, db, duration);
//   }
// A component (anything derived from Engine::Object) passed to ToField or ToProperty is the target, so
// its tweens die with it; anything else is targeted by its address.
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Tween/Handle.h"
#include "Platform/Tween/PathShape.h"
#include "Platform/Tween/Target.h"
#include "Platform/Tween/detail/Value.h"

namespace Tween {

template <typename Get, typename Set, typename T = std::decay_t<std::invoke_result_t<Get&>>>
Handle To(Target target, Get get, Set set, std::type_identity_t<T> end, float duration) {
  return detail::CreateLerp(std::move(target), detail::MakeAccessors<T>(std::move(get), std::move(set)),
                            detail::Channels<T>::To(end), duration);
}

template <typename T, typename Set>
Handle FromTo(Target target, Set set, T start, std::type_identity_t<T> end, float duration) {
  return detail::CreateFromTo(std::move(target), detail::MakeSetter<T>(std::move(set)), detail::Channels<T>::To(start),
                              detail::Channels<T>::To(end), duration);
}

template <typename C, typename T>
Handle ToField(C& object, T C::*field, std::type_identity_t<T> end, float duration) {
  C* o = &object;
  return To(
      detail::TargetOf(o), [o, field] { return o->*field; }, [o, field](T v) { o->*field = v; }, end, duration);
}

template <typename C, typename Get, typename Set, typename T = std::decay_t<std::invoke_result_t<Get&, C*>>>
Handle ToProperty(C& object, Get get, Set set, std::type_identity_t<T> end, float duration) {
  C* o = &object;
  return To(
      detail::TargetOf(o), [o, get] { return std::invoke(get, o); }, [o, set](T v) { std::invoke(set, o, v); }, end,
      duration);
}

template <typename Get, typename Set, typename T = std::decay_t<std::invoke_result_t<Get&>>>
Handle Punch(Target target, Get get, Set set, std::type_identity_t<T> punch, float duration, int vibrato = 10,
             float elasticity = 1, bool snapping = false) {
  static_assert(detail::Channels<T>::width <= 3, "Punch animates float, Vec2 or Vec3 values");
  return detail::CreatePunch(std::move(target), detail::MakeAccessors<T>(std::move(get), std::move(set)),
                             detail::Channels<T>::To(punch), duration, vibrato, elasticity, snapping);
}

template <typename Get, typename Set, typename T = std::decay_t<std::invoke_result_t<Get&>>>
Handle Shake(Target target, Get get, Set set, float duration, std::type_identity_t<T> strength, int vibrato = 10,
             float randomness = 90, bool snapping = false, bool fadeOut = true) {
  static_assert(detail::Channels<T>::width <= 3, "Shake animates float, Vec2 or Vec3 values");
  return detail::CreateShake(std::move(target), detail::MakeAccessors<T>(std::move(get), std::move(set)), duration,
                             detail::Channels<T>::To(strength), vibrato, randomness, snapping, fadeOut);
}

template <typename Get, typename Set, typename T = std::decay_t<std::invoke_result_t<Get&>>>
Handle Jump(Target target, Get get, Set set, std::type_identity_t<T> end, float jumpPower, int jumpCount,
            float duration) {
  static_assert(detail::Channels<T>::width >= 2 && detail::Channels<T>::width <= 3, "Jump animates Vec2 or Vec3");
  return detail::CreateJump(std::move(target), detail::MakeAccessors<T>(std::move(get), std::move(set)),
                            detail::Channels<T>::To(end), jumpPower, jumpCount, duration);
}

template <typename Get, typename Set, typename T = std::decay_t<std::invoke_result_t<Get&>>>
Handle FollowPath(Target target, Get get, Set set, const std::vector<T>& points, float duration,
                  PathType type = PathType::CatmullRom) {
  static_assert(detail::Channels<T>::width >= 2 && detail::Channels<T>::width <= 3, "Paths animate Vec2 or Vec3");
  std::vector<Engine::Vec3> p;
  p.reserve(points.size());
  for (const T& point : points) p.push_back(Engine::Vec3(point));
  return detail::CreatePath(std::move(target), detail::MakeAccessors<T>(std::move(get), std::move(set)), std::move(p),
                            duration, type);
}

Handle DelayedCall(float seconds, std::function<void()> callback, Target target = {});

}  // namespace Tween
