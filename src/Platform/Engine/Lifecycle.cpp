// The one place where creation, enable, disable and destroy steps run, and in what order:
// - activation walks the subtree parents first; per object, each component in the order added gets
//   Awake (once) and then OnEnable (if enabled);
// - deactivation walks parents first; per component its sequences stop, then OnDisable;
// - destruction walks parents first; per object OnDisable of every component, then OnDestroy of every
//   component that woke; the whole subtree is dead at once and freed at the end of the frame.
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/detail/World.h"

namespace Engine {
namespace detail {
namespace {

struct LifecycleState {
  int buildDepth = 0;
  std::vector<Ref<GameObject>> pendingWake;
  std::vector<std::unique_ptr<GameObject>> deadObjects;
  std::vector<std::unique_ptr<Component>> deadComponents;
  uint64_t liveObjects = 0;
};
LifecycleState& L() {
  static LifecycleState state;
  return state;
}

void WakeComponent(Component* c) {
  auto& flags = c->lifeFlags();
  if (!flags.awoken) {
    flags.awoken = true;
    Guarded(c, "Awake", [&] { c->Awake(); });
  }
  if (c->IsAlive() && c->enabled() && !flags.enabledCalled && c->gameObject()->activeInHierarchy()) {
    flags.enabledCalled = true;
    Guarded(c, "OnEnable", [&] { c->OnEnable(); });
  }
}

void DisableComponent(Component* c) {
  auto& flags = c->lifeFlags();
  StopSequencesOf(c);
  if (flags.enabledCalled) {
    flags.enabledCalled = false;
    Guarded(c, "OnDisable", [&] { c->OnDisable(); });
  }
}

// Components are reached by index: a step may add components to its own object.
void WakeObject(GameObject* object) {
  for (size_t i = 0; i < object->components().size(); ++i) {
    if (!object->IsAlive() || !object->activeInHierarchy()) return;
    Component* c = object->components()[i].get();
    if (c->IsAlive()) WakeComponent(c);
  }
}

void ActivateRecursive(GameObject* object) {
  object->SetActiveInHierarchyFlag(true);
  if (L().buildDepth == 0) {
    WakeObject(object);
  } else {
    L().pendingWake.emplace_back(object);
  }
  for (size_t i = 0; i < object->childrenOwned().size(); ++i) {
    if (!object->IsAlive() || !object->activeInHierarchy()) return;
    GameObject* child = object->childrenOwned()[i].get();
    if (child->IsAlive() && child->activeSelf() && !child->activeInHierarchy()) ActivateRecursive(child);
  }
}

void DeactivateRecursive(GameObject* object) {
  object->SetActiveInHierarchyFlag(false);
  for (size_t i = 0; i < object->components().size(); ++i) {
    Component* c = object->components()[i].get();
    if (c->IsAlive()) DisableComponent(c);
  }
  for (size_t i = 0; i < object->childrenOwned().size(); ++i) {
    GameObject* child = object->childrenOwned()[i].get();
    if (child->IsAlive() && child->activeInHierarchy()) DeactivateRecursive(child);
  }
}

void RunDestroySteps(GameObject* object) {
  if (!object->IsAlive()) return;
  object->MarkDestroyed();
  --L().liveObjects;
  object->SetActiveInHierarchyFlag(false);
  for (size_t i = 0; i < object->components().size(); ++i) {
    Component* c = object->components()[i].get();
    if (c->IsAlive()) DisableComponent(c);
  }
  for (size_t i = 0; i < object->components().size(); ++i) {
    Component* c = object->components()[i].get();
    if (!c->IsAlive()) continue;
    c->MarkDestroyed();
    if (c->lifeFlags().awoken) Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
  }
  for (size_t i = 0; i < object->childrenOwned().size(); ++i) RunDestroySteps(object->childrenOwned()[i].get());
}

}  // namespace

uint64_t& LiveObjectCounter() { return L().liveObjects; }

bool InBuildScope() { return L().buildDepth > 0; }

void AwakeAndEnable(GameObject* object) { ActivateRecursive(object); }

void DisableSubtree(GameObject* object) { DeactivateRecursive(object); }

void ComponentAdded(GameObject* object, Component* component) {
  if (!object->activeInHierarchy()) return;
  if (L().buildDepth > 0) {
    L().pendingWake.emplace_back(object);
    return;
  }
  WakeComponent(component);
}

void ComponentEnabledChanged(Component* component, bool enabled) {
  GameObject* object = component->gameObject();
  if (!object || !object->activeInHierarchy() || L().buildDepth > 0) return;
  if (enabled) {
    WakeComponent(component);
  } else {
    DisableComponent(component);
  }
}

void DestroyObject(GameObject* object) {
  if (!object->IsAlive()) return;
  // Protect against a destroy step destroying its own object again: the subtree is marked dead first.
  RunDestroySteps(object);
  std::unique_ptr<GameObject> owned;
  if (GameObject* parent = object->parent()) {
    owned = parent->ReleaseChild(object);
  } else if (Scene* scene = object->scene()) {
    auto& roots = scene->mutableRoots();
    for (auto it = roots.begin(); it != roots.end(); ++it)
      if (it->get() == object) {
        owned = std::move(*it);
        roots.erase(it);
        break;
      }
  }
  if (owned) Graveyard(std::move(owned));
}

void DestroyComponent(Component* component) {
  if (!component->IsAlive()) return;
  DisableComponent(component);
  component->MarkDestroyed();
  if (component->lifeFlags().awoken) Guarded(component, "OnDestroy", [&] { component->OnDestroy(); });
  if (GameObject* object = component->gameObject()) {
    if (auto owned = object->ReleaseComponent(component)) Graveyard(std::move(owned));
  }
}

void Graveyard(std::unique_ptr<GameObject> object) { L().deadObjects.push_back(std::move(object)); }
void Graveyard(std::unique_ptr<Component> component) { L().deadComponents.push_back(std::move(component)); }

void FreeGraveyard() {
  // Freeing may not run steps, so nothing is added while we clear.
  auto objects = std::move(L().deadObjects);
  auto components = std::move(L().deadComponents);
  L().deadObjects.clear();
  L().deadComponents.clear();
}

void ResetLifecycle() {
  L().pendingWake.clear();
  L().buildDepth = 0;
  FreeGraveyard();
}

}  // namespace detail

BuildScope::BuildScope() { ++detail::L().buildDepth; }

BuildScope::~BuildScope() {
  auto& state = detail::L();
  if (--state.buildDepth > 0) return;
  // Wake everything built inside the scope, in creation order; objects under inactive parents wake later.
  auto pending = std::move(state.pendingWake);
  state.pendingWake.clear();
  for (auto& ref : pending) {
    GameObject* object = ref.get();
    if (object && object->activeInHierarchy()) detail::WakeObject(object);
  }
}

}  // namespace Engine
