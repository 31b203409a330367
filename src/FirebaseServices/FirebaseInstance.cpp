/*
 * Forwards the game's calls to the SDK gate and keeps no state, so every caller shares one check
 * and one queue.
 */
#include "FirebaseServices/FirebaseInstance.h"

#include "FirebaseServices/Core/FirebaseInstance.h"

namespace Korvel::FirebaseService {

bool FirebaseInstance::HasInstance() { return KorvelSDK::Runtime::Core::FirebaseInstance::HasInstance(); }

void FirebaseInstance::CheckAndTryInit(std::function<void()> callback) {
  KorvelSDK::Runtime::Core::FirebaseInstance::TryCall(std::move(callback));
}

}  // namespace Korvel::FirebaseService
