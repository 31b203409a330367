#pragma once
// FirebaseInstance — the game's thin wrapper of the SDK's Firebase start-up gate.
//
//   HasInstance()               the SDK gate's HasInstance
//   CheckAndTryInit(callback)   hands callback to the SDK gate's TryCall
#include <functional>

namespace Korvel::FirebaseService {

class FirebaseInstance {
 public:
  FirebaseInstance() = delete;

  static bool HasInstance();
  static void CheckAndTryInit(std::function<void()> callback);
};

}  // namespace Korvel::FirebaseService
