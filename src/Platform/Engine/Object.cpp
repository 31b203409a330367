/*
 * Routes Destroy to the teardown for the object's dynamic type, and logs failed steps.
 */
#include "Platform/Engine/Object.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/detail/World.h"

namespace Engine {

void Destroy(Object* object) {
  // Null and repeated calls end here, so teardown starts once per object.
  if (!IsAlive(object)) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    detail::DestroyObject(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    detail::DestroyComponent(c);
  }
}

namespace detail {
void LogStepFailure(const Object* object, const char* step, const char* what) {
  // The name is asked for only while the object is alive.
  std::string name = object && object->IsAlive() ? object->name() : std::string("(destroyed)");
  Log::Error(Log::Format("Exception in {0} of '{1}': {2}", step, name, what));
}
}  // namespace detail

}  // namespace Engine
