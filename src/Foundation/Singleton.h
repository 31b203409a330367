#pragma once
// Singletons of plain objects (not scene objects), made by default construction.
//
//   Singleton<T>::Instance()                                 made when first used; lives for the process
//   KorvelSDK::Runtime::Singleton::Singleton<T>::Instance()  the same, made on first access
//
// Nothing in the game derives from them yet; they are part of the framework's set of bases.

template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T singleton;
    return singleton;
  }

 protected:
  Singleton() = default;
};

namespace KorvelSDK::Runtime::Singleton {

template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T _instance;
    return _instance;
  }

 protected:
  Singleton() = default;
};

}  // namespace KorvelSDK::Runtime::Singleton
