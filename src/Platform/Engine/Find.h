#pragma once
// Search of the loaded scenes (keep-alive scene included), depth first, parents before children.
//   FindObjectOfType<T>()      the first active and enabled component of class T (or a subclass)
//   FindObjectsOfType<T>()     all of them
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"

namespace Engine {

namespace detail {
template <typename T>
void CollectInTree(GameObject* object, bool includeInactive, std::vector<T*>& out, bool firstOnly) {
  if (!object->IsAlive() || (!includeInactive && !object->activeInHierarchy())) return;
  for (const auto& c : object->components()) {
    if (!c->IsAlive()) continue;
    if (!includeInactive && !c->enabled()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (const auto& child : object->childrenOwned()) {
    CollectInTree(child.get(), includeInactive, out, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}
}  // namespace detail

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (Scene* scene : SceneManager::LoadedScenes())
    for (const auto& root : scene->rootObjects()) detail::CollectInTree(root.get(), includeInactive, out, false);
  return out;
}

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (Scene* scene : SceneManager::LoadedScenes())
    for (const auto& root : scene->rootObjects()) {
      detail::CollectInTree(root.get(), includeInactive, out, true);
      if (!out.empty()) return out.front();
    }
  return nullptr;
}

}  // namespace Engine
