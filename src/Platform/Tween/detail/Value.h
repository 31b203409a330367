/*
 * Carries float, Vec2, Vec3 and Color through the four-float Value, so the Create functions below
 * can be ordinary functions instead of templates. MakeAccessors and MakeSetter pick Channels<T> at
 * compile time, record its width and build the conversion into the stored closures. The resulting
 * Accessors goes with a Target into one of the Create calls, which answer a Handle. Channels is
 * only declared in its general form, so a type without a specialization fails to compile.
 */
#pragma once
// Internal: typed values to and from the four float channels a tween record holds, and the creators
// behind the generic tweens of Create.h. Not for game code.
#include <functional>
#include <type_traits>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Tween/Handle.h"
#include "Platform/Tween/PathShape.h"
#include "Platform/Tween/Target.h"
#include "Platform/Tween/detail/ValueType.h"

namespace Tween::detail {

template <typename T>
struct Channels;

// width counts the leading channels in use; the To conversions below put 0 in the rest. get is
// empty when MakeSetter built the object, and calling an empty std::function throws, so test it
// before use.
struct Accessors {
  int width = 0;
  std::function<Value()> get;
  std::function<void(const Value&)> set;
};

Handle CreateLerp(Target target, Accessors access, Value end, float duration);
Handle CreateFromTo(Target target, Accessors access, Value start, Value end, float duration);
Handle CreatePunch(Target target, Accessors access, Value punch, float duration, int vibrato, float elasticity,
                   bool snapping);
Handle CreateShake(Target target, Accessors access, float duration, Value strength, int vibrato, float randomness,
                   bool snapping, bool fadeOut);
Handle CreateJump(Target target, Accessors access, Value end, float power, int count, float duration);
Handle CreatePath(Target target, Accessors access, std::vector<Engine::Vec3> points, float duration, PathType type);

// The branch is chosen at compile time and the other is discarded, so C need not convert to
// Engine::Object. A class type must be complete here for is_base_of to see its bases.
template <typename C>
Target TargetOf(C* object) {
  if constexpr (std::is_base_of_v<Engine::Object, C>)
    return Target(static_cast<const Engine::Object*>(object));
  else
    return Target::Pointer(object);
}

template <>
struct Channels<float> {
  static constexpr int width = 1;
  static Value To(float x) { return Value{{x, 0, 0, 0}}; }
  static float From(const Value& v) { return v.v[0]; }
};
template <>
struct Channels<Engine::Vec2> {
  static constexpr int width = 2;
  static Value To(Engine::Vec2 x) { return Value{{x.x, x.y, 0, 0}}; }
  static Engine::Vec2 From(const Value& v) { return {v.v[0], v.v[1]}; }
};
template <>
struct Channels<Engine::Vec3> {
  static constexpr int width = 3;
  static Value To(Engine::Vec3 x) { return Value{{x.x, x.y, x.z, 0}}; }
  static Engine::Vec3 From(const Value& v) { return {v.v[0], v.v[1], v.v[2]}; }
};
template <>
struct Channels<Engine::Color> {
  static constexpr int width = 4;
  static Value To(Engine::Color x) { return Value{{x.r, x.g, x.b, x.a}}; }
  static Engine::Color From(const Value& v) { return {v.v[0], v.v[1], v.v[2], v.v[3]}; }
};

template <typename T, typename Get, typename Set>
Accessors MakeAccessors(Get get, Set set) {
  static_assert(std::is_invocable_v<Set&, T>, "the setter must take the getter's value type");
  Accessors a;
  a.width = Channels<T>::width;
  // mutable lets a functor with a non-const operator() be stored; std::function also requires that
  // it can be copied.
  a.get = [g = std::move(get)]() mutable { return Channels<T>::To(g()); };
  a.set = [s = std::move(set)](const Value& v) mutable { s(Channels<T>::From(v)); };
  return a;
}

// Leaves get empty, for callers with no way to read a current value.
template <typename T, typename Set>
Accessors MakeSetter(Set set) {
  Accessors a;
  a.width = Channels<T>::width;
  a.set = [s = std::move(set)](const Value& v) mutable { s(Channels<T>::From(v)); };
  return a;
}

}  // namespace Tween::detail
