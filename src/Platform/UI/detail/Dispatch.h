#pragma once
// Sending one pointer event to the handlers of an object (internal to the toolkit).
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/EventHandlers.h"

namespace Engine::UI::detail {

template <typename H>
H* HandlerOf(Component* c) {
  if (!c->IsAlive() || !c->isActiveAndEnabled()) return nullptr;
  H* h = dynamic_cast<H*>(c);
  if (!h) return nullptr;
  if (auto* filter = dynamic_cast<IEventFilter*>(c); filter && !filter->WantsEvent(typeid(H))) return nullptr;
  return h;
}

template <typename H>
bool HasHandler(const GameObject* o) {
  if (!o || !o->IsAlive() || !o->activeInHierarchy()) return false;
  for (const auto& c : o->components())
    if (HandlerOf<H>(c.get())) return true;
  return false;
}

// The object itself or the nearest parent that has a handler of H.
template <typename H>
GameObject* GetEventHandler(GameObject* o) {
  for (; o; o = o->parent())
    if (HasHandler<H>(o)) return o;
  return nullptr;
}

// Calls every handler of H on the object; a handler that throws is logged and the rest still run.
template <typename H, typename F>
bool Execute(GameObject* o, F&& f) {
  if (!o || !o->IsAlive()) return false;
  bool any = false;
  for (size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    H* h = HandlerOf<H>(c);
    if (!h) continue;
    any = true;
    try {
      f(*h);
    } catch (const std::exception& e) {
      Log::Error(Log::Format("Exception in a pointer handler on '{0}': {1}", o->name(), e.what()));
    }
    if (!o->IsAlive()) break;
  }
  return any;
}

template <typename H, typename F>
GameObject* ExecuteHierarchy(GameObject* o, F&& f) {
  GameObject* target = GetEventHandler<H>(o);
  if (target) Execute<H>(target, f);
  return target;
}

}  // namespace Engine::UI::detail
