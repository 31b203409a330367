#pragma once
// SingletonBehaviour<T> — base of the game's scene managers: one reachable instance per class.
//
//   T::Instance()          the live instance; else the first active T in the loaded scenes (remembered);
//                          else logs "<Class>is Null" and answers null. Never creates one.
//   T::IsInstanceValid()   whether the remembered instance is alive; never searches, never logs
//   Awake()                keeps the slot for the first instance; a later one destroys its own object.
//                          Subclasses call it first and return when IsAlive() turned false.
//
// The reference is never cleared by hand: once its object dies (scene change) the next Instance()
// searches again. A subclass of T shares T's slot (every mode manager answers as GameManager).
#include "Foundation/detail/SingletonRules.h"
#include "Platform/Engine/Component.h"

template <class T>
class SingletonBehaviour : public Engine::Component {
 public:
  static T* Instance() { return Korvel::detail::ResolveSingletonOrLog(singleton); }
  static bool IsInstanceValid() { return singleton.alive(); }

 protected:
  void Awake() override { Korvel::detail::ClaimSingleton(singleton, static_cast<T*>(this)); }

 private:
  static inline Engine::Ref<T> singleton;
};
