#pragma once
// KorvelSDK::Runtime::Singleton::CustomSingleton<T> — a scene singleton made on demand, with an Init hook.
//
//   T::Instance()   the live instance as is; else the first active T in the scenes, else a new object
//                   named after the class with a T on it — and then that instance's Init() runs, once
//                   for each such resolution
//   Init()          the subclass's set-up (the one virtual it must supply)
//
// It has no creation rule: a second instance placed in a scene stays.
#include "Foundation/detail/SingletonRules.h"
#include "Platform/Engine/Component.h"

namespace KorvelSDK::Runtime::Singleton {

template <class T>
class CustomSingleton : public Engine::Component {
 public:
  static T* Instance() {
    if (_instance.alive()) return _instance.get();
    T* found = Korvel::detail::ResolveSingleton(_instance);
    if (!found) {
      found = Korvel::detail::CreateSingletonObject<T>();
      _instance = found;
    }
    static_cast<CustomSingleton*>(found)->Init();
    return found;
  }

 protected:
  virtual void Init() = 0;

 private:
  static inline Engine::Ref<T> _instance;
};

}  // namespace KorvelSDK::Runtime::Singleton
