/*
 * Keeps its object across scene loads unless the singleton base rejected it.
 */
#include "Foundation/DontDestroy.h"

void DontDestroy::Awake() {
  SingletonBehaviour::Awake();
  if (!IsAlive()) return;
  Engine::DontDestroyOnLoad(gameObject());
}
