#pragma once
// SkeletonGhost — a trail of fading copies left behind a moving world skeleton (on the same object as a
// WorldSkeleton). Copies stay where they were made in the world while the skeleton moves on, and are
// drawn just beneath it.
//
//   ghostingEnabled   while true, a copy is made every spawnInterval seconds (game time)
//   spawnInterval     seconds between copies
//   maximumGhosts     copies alive at once; the oldest goes first
//   fadeSpeed         alpha lost per second by each copy (a copy starts at the ghost colour's alpha)
//   color             the copies' tint, alpha included (the WorldRenderer colour)
//   ghostCount()      copies alive now
// Turning ghosting off lets the copies fade out; they are never cut short.
#include <vector>

#include "Platform/Skeleton/WorldSkeleton.h"
#include "Platform/UI/WorldRenderer.h"

namespace Skeletal {

class SkeletonGhost : public Engine::UI::WorldRenderer {
 public:
  SkeletonGhost() { color = Engine::Color(0.5f, 0.8f, 1.0f, 0.6f); }

  bool ghostingEnabled = true;
  float spawnInterval = 1.0f / 30.0f;
  int maximumGhosts = 10;
  float fadeSpeed = 3.0f;

  int ghostCount() const;

  void LateUpdate() override;
  void PopulateMesh(Engine::UI::MeshBuilder& mesh) const override;

 private:
  struct Ghost {
    std::vector<Engine::UI::MeshVertex> vertices;  // world space
    std::vector<uint32_t> indices;
    float alpha = 0;  // 0–1 of the ghost colour's alpha
  };
  void Spawn(const WorldSkeleton& skeleton);

  std::vector<Ghost> ghosts_;  // reused: a faded ghost's buffers take the next copy
  int next_ = 0;
  float sinceLast_ = 0;
  SkeletonMesh scratch_;
};

}  // namespace Skeletal
