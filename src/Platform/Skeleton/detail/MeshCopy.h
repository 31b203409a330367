#pragma once
// Hands a skeleton's triangles to the UI toolkit's mesh builder (internal to the module).
#include "Platform/Skeleton/SkeletonMesh.h"
#include "Platform/UI/Mesh.h"

namespace Skeletal::detail {

// Appends every triangle of `mesh`, sampling `texture`; blend modes other than normal are drawn as normal
// (the draw list has no blend state yet).
inline void AppendTo(const SkeletonMesh& mesh, const Engine::UI::Texture* texture, Engine::UI::MeshBuilder& out) {
  if (mesh.empty()) return;
  out.SetTexture(texture);
  const uint32_t base = static_cast<uint32_t>(out.vertices().size());
  for (const SkeletonVertex& v : mesh.vertices()) out.AddVertex(v.position, v.uv, v.color);
  const auto indices = mesh.indices();
  for (size_t i = 0; i + 2 < indices.size(); i += 3)
    out.AddTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
}

}  // namespace Skeletal::detail
