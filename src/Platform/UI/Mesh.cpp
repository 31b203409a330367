/*
 * Gathers vertices and indices and splits the indices into runs that share one texture and blend
 * mode. Setting a texture only affects triangles added afterwards.
 */
#include "Platform/UI/Mesh.h"

namespace Engine::UI {

void MeshBuilder::Clear() {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  texture_ = nullptr;
  blend_ = BlendMode::Normal;
}

void MeshBuilder::SetTexture(const Texture* texture) { texture_ = texture; }

uint32_t MeshBuilder::AddVertex(Vec2 position, Vec2 uv, Color color) {
  vertices_.push_back({position, uv, color});
  return static_cast<uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  // A run opens with its first triangle, so a texture change that draws nothing leaves no empty
  // run.
  if (runs_.empty() || runs_.back().texture != texture_ || runs_.back().blend != blend_)
    runs_.push_back({texture_, static_cast<uint32_t>(indices_.size()), 0, blend_});
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
  runs_.back().indexCount += 3;
}

// Corners must go around the outline, since the quad is split along p[0]–p[2].
void MeshBuilder::AddQuad(const Vec2 p[4], const Vec2 uv[4], Color color) {
  uint32_t base = static_cast<uint32_t>(vertices_.size());
  for (int i = 0; i < 4; ++i) AddVertex(p[i], uv[i], color);
  AddTriangle(base, base + 1, base + 2);
  AddTriangle(base, base + 2, base + 3);
}

}  // namespace Engine::UI
