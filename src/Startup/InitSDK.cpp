#include "Startup/InitSDK.h"

#include "Platform/Engine/GameObject.h"

void InitSDK::Awake() {
  SingletonBehaviour<InitSDK>::Awake();
  if (!IsAlive() || !gameObject()->IsAlive()) return;  // a second InitSDK destroys itself: no second Adjust back-end
  gameObject()->AddComponent<KorvelSDK::Runtime::Analytics::AdjustInitializer>();
}
