/*
 * Splits a scene skeleton over two components: one advances the pose, the other finds it on its
 * own object and draws it scaled to world units.
 */
#include "Platform/Skeleton/WorldSkeleton.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Skeleton/AtlasTexture.h"
#include "Platform/Skeleton/detail/MeshCopy.h"

namespace Skeletal {

void WorldSkeleton::Awake() {
  Initialize(false);
  // Added only when none is present, so a renderer set up beforehand keeps its settings.
  if (!GetComponent<SkeletonMeshRenderer>()) gameObject()->AddComponent<SkeletonMeshRenderer>();
}

void WorldSkeleton::LateUpdate() {
  Advance(static_cast<float>(unscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime()));
}

SkeletonMeshRenderer* WorldSkeleton::meshRenderer() const { return GetComponent<SkeletonMeshRenderer>(); }

void WorldSkeleton::BuildMesh(SkeletonMesh& out, Engine::Color tint) const {
  if (!skeleton()) {
    // Emptied so that triangles from an earlier build do not linger in the caller's mesh.
    out.Clear();
    return;
  }
  out.Build(*skeleton(), tint, Engine::Affine2D::TRS({0, 0}, 0, {worldScale, worldScale}));
}

WorldSkeleton* SkeletonMeshRenderer::skeleton() const {
  // Kept after the first successful lookup; while the reference is empty, each call searches
  // again.
  if (!skeleton_) skeleton_ = GetComponent<WorldSkeleton>();
  return skeleton_.get();
}

void SkeletonMeshRenderer::PopulateMesh(Engine::UI::MeshBuilder& mesh) const {
  WorldSkeleton* s = skeleton();
  if (!s || !s->skeleton()) return;
  s->BuildMesh(mesh_);  // the frame builder multiplies in `color`
  detail::AppendTo(mesh_, AtlasTexture(s->skeletonData).get(), mesh);
}

}  // namespace Skeletal
