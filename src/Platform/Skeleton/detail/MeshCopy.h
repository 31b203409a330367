#pragma once
// Hands a skeleton's triangles to the UI toolkit's mesh builder (internal to the module).
#include <algorithm>

#include "Platform/Skeleton/SkeletonMesh.h"
#include "Platform/UI/Mesh.h"

namespace Skeletal::detail {

// Appends every triangle of `mesh`, sampling `texture`, each batch with its slots' blend mode (additive
// slots glow over what lies beneath them).
inline void AppendTo(const SkeletonMesh& mesh, const Engine::UI::Texture* texture, Engine::UI::MeshBuilder& out) {
  if (mesh.empty()) return;
  out.SetTexture(texture);
  const uint32_t base = static_cast<uint32_t>(out.vertices().size());
  for (const SkeletonVertex& v : mesh.vertices()) out.AddVertex(v.position, v.uv, v.color);
  const auto indices = mesh.indices();
  for (const SkeletonBatch& batch : mesh.batches()) {
    out.SetBlend(batch.blend == BlendMode::Additive ? Engine::UI::BlendMode::Additive : Engine::UI::BlendMode::Normal);
    const size_t end = std::min<size_t>(indices.size(), batch.firstIndex + batch.indexCount);
    for (size_t i = batch.firstIndex; i + 2 < end; i += 3)
      out.AddTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
  }
  out.SetBlend(Engine::UI::BlendMode::Normal);
}

}  // namespace Skeletal::detail
