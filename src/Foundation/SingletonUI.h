#pragma once
// SingletonUI<T> — a screen of which at most one instance lives; the scene-singleton rules over BaseUI.
//
//   T::Instance() / T::IsInstanceValid() / Awake()   as SingletonBehaviour<T>
//
// The screen base comes in as a defaulted template argument so this header needs only BaseUI's name;
// include the screen base's header before deriving a screen from it.
#include "Foundation/detail/SingletonRules.h"

namespace Korvel::UIManager {

class BaseUI;

template <class T, class Base = BaseUI>
class SingletonUI : public Base {
 public:
  static T* Instance() { return Korvel::detail::ResolveSingletonOrLog(singleton); }
  static bool IsInstanceValid() { return singleton.alive(); }

 protected:
  void Awake() override {
    Base::Awake();
    Korvel::detail::ClaimSingleton(singleton, static_cast<T*>(this));
  }

 private:
  static inline Engine::Ref<T> singleton;
};

}  // namespace Korvel::UIManager
