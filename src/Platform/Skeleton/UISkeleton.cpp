/*
 * Advances the player once per LateUpdate and, when asked for a mesh, rebuilds the triangles from
 * the current pose, tinted with the graphic's colour, and appends them.
 */
#include "Platform/Skeleton/UISkeleton.h"

#include "Platform/Engine/Time.h"
#include "Platform/Skeleton/AtlasTexture.h"
#include "Platform/Skeleton/detail/MeshCopy.h"

namespace Skeletal {

void UISkeleton::Awake() {
  Graphic::Awake();
  Initialize(false);
}

void UISkeleton::LateUpdate() {
  Advance(static_cast<float>(unscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime()));
}

void UISkeleton::PopulateMesh(Engine::UI::MeshBuilder& mesh) const {
  if (!skeleton()) return;
  mesh_.Build(*skeleton(), color);
  detail::AppendTo(mesh_, AtlasTexture(skeletonData).get(), mesh);
}

}  // namespace Skeletal
