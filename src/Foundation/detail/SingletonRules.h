#pragma once
// The rules every scene-singleton base shares: find the one live instance, let the first one keep the slot.
#include <string>

#include "Foundation/detail/TypeName.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Object.h"

namespace Korvel::detail {

// The live instance in the slot, else the first active one in the loaded scenes (stored), else null.
template <class T>
T* ResolveSingleton(Engine::Ref<T>& slot) {
  if (slot.alive()) return slot.get();
  slot = Engine::FindObjectOfType<T>();
  return slot.get();
}

template <class T>
T* ResolveSingletonOrLog(Engine::Ref<T>& slot) {
  T* found = ResolveSingleton(slot);
  // No space before "is Null": the line reads "GameDatais Null", and log readers grep for that.
  if (!found) Engine::Log::Error(SimpleTypeName<T>() + "is Null");
  return found;
}

// Creation step: an earlier live instance keeps the slot and the newcomer's whole object goes.
// Answers whether `self` holds the slot afterwards.
template <class T>
bool ClaimSingleton(Engine::Ref<T>& slot, T* self) {
  if (slot.alive() && slot.get() != self) {
    Engine::Destroy(self->gameObject());
    return false;
  }
  slot = self;
  return true;
}

// A new object named after the class, carrying a fresh T.
template <class T>
T* CreateSingletonObject() {
  Engine::GameObject* object = Engine::GameObject::Create(SimpleTypeName<T>());
  return object->AddComponent<T>();
}

}  // namespace Korvel::detail
