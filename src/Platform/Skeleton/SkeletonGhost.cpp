#include "Platform/Skeleton/SkeletonGhost.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Skeleton/AtlasTexture.h"

namespace Skeletal {

int SkeletonGhost::ghostCount() const {
  return static_cast<int>(std::count_if(ghosts_.begin(), ghosts_.end(), [](const Ghost& g) { return g.alpha > 0; }));
}

void SkeletonGhost::LateUpdate() {
  const float dt = static_cast<float>(Engine::Time::deltaTime());
  for (Ghost& g : ghosts_) g.alpha = std::max(0.0f, g.alpha - fadeSpeed * dt);
  WorldSkeleton* skeleton = GetComponent<WorldSkeleton>();
  if (SkeletonMeshRenderer* r = skeleton ? skeleton->meshRenderer() : nullptr) sortingOrder = r->sortingOrder - 1;
  if (!ghostingEnabled || !skeleton || !skeleton->skeleton() || maximumGhosts <= 0) {
    sinceLast_ = 0;
    return;
  }
  sinceLast_ += dt;
  if (sinceLast_ + 1e-6f < spawnInterval) return;
  sinceLast_ = 0;
  Spawn(*skeleton);
}

void SkeletonGhost::Spawn(const WorldSkeleton& skeleton) {
  // A ring: while it grows the oldest copy is at 0; once full, next_ is both the oldest and the one to reuse.
  if (static_cast<int>(ghosts_.size()) > maximumGhosts) {
    ghosts_.resize(maximumGhosts);
    next_ = 0;
  }
  Ghost* g;
  if (static_cast<int>(ghosts_.size()) < maximumGhosts) {
    g = &ghosts_.emplace_back();
  } else {
    g = &ghosts_[next_];
    next_ = (next_ + 1) % maximumGhosts;
  }
  skeleton.BuildMesh(scratch_);
  const Engine::Affine2D world = transform().WorldMatrix();
  g->vertices.clear();
  g->indices.assign(scratch_.indices().begin(), scratch_.indices().end());
  for (const SkeletonVertex& v : scratch_.vertices()) g->vertices.push_back({world.Apply(v.position), v.uv, v.color});
  g->alpha = 1;
}

void SkeletonGhost::PopulateMesh(Engine::UI::MeshBuilder& mesh) const {
  WorldSkeleton* skeleton = GetComponent<WorldSkeleton>();
  if (!skeleton) return;
  // The frame builder places the mesh with the object's current matrix; undo it so copies stay put.
  const Engine::Affine2D toLocal = transform().WorldMatrix().Inverse();
  mesh.SetTexture(AtlasTexture(skeleton->skeletonData).get());
  // Oldest first, so the newest copy lies on top just beneath the skeleton.
  const int n = static_cast<int>(ghosts_.size());
  for (int k = 0; k < n; ++k) {
    const Ghost& g = ghosts_[(next_ + k) % n];
    if (g.alpha <= 0) continue;
    const uint32_t base = static_cast<uint32_t>(mesh.vertices().size());
    for (const auto& v : g.vertices) {
      Engine::Color c = v.color;
      c.a *= g.alpha;  // the ghost colour itself is applied by the frame builder
      mesh.AddVertex(toLocal.Apply(v.position), v.uv, c);
    }
    for (size_t i = 0; i + 2 < g.indices.size(); i += 3)
      mesh.AddTriangle(base + g.indices[i], base + g.indices[i + 1], base + g.indices[i + 2]);
  }
}

}  // namespace Skeletal
