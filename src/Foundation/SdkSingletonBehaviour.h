#pragma once
// KorvelSDK::Runtime::Singleton::SingletonBehaviour<T> — the SDK's self-making singleton, kept across scenes.
//
//   T::Instance() / T::I()   the live instance; else the first active T in the scenes; else a new object
//                            named after the class with a T on it. Never null.
//   T::EnsureInstance()      nothing; calling it only names the class
//   T::IsInstanceValid()     whether the remembered instance is alive
//   Awake()                  the first instance keeps the slot (a later one destroys its object) and is
//                            marked to survive scene changes
#include "Foundation/detail/SingletonRules.h"
#include "Platform/Engine/Component.h"

namespace KorvelSDK::Runtime::Singleton {

template <class T>
class SingletonBehaviour : public Engine::Component {
 public:
  static T* Instance() {
    if (T* found = Korvel::detail::ResolveSingleton(_instance)) return found;
    T* created = Korvel::detail::CreateSingletonObject<T>();
    _instance = created;
    return created;
  }
  static T* I() { return Instance(); }
  static void EnsureInstance() {}
  static bool IsInstanceValid() { return _instance.alive(); }

 protected:
  void Awake() override {
    if (Korvel::detail::ClaimSingleton(_instance, static_cast<T*>(this))) Engine::DontDestroyOnLoad(gameObject());
  }

 private:
  static inline Engine::Ref<T> _instance;
};

}  // namespace KorvelSDK::Runtime::Singleton
