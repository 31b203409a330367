#pragma once
// MeshBuilder — what one graphic draws, in its rectangle's own space, before the canvas places it.
//
//   SetTexture(t)                 triangles added next sample t (null = plain colour)
//   SetBlend(mode)                triangles added next blend by mode (Normal unless set)
//   AddVertex(pos, uv, colour)    answers the index; uv (0,0) = texture top-left
//   AddTriangle(a, b, c)          indices; AddQuad(pos[4], uv[4], colour) = bottom-left, top-left,
//                                 top-right, bottom-right
//   runs()                        consecutive index ranges sharing a texture and a blend mode
// A graphic's mesh is rebuilt every frame it is drawn; it holds no state of its own between frames.
#include <cstdint>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/UI/DrawList.h"

namespace Engine::UI {

class Texture;

struct MeshVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

class MeshBuilder {
 public:
  struct Run {
    const Texture* texture;
    uint32_t firstIndex;
    uint32_t indexCount;
    BlendMode blend = BlendMode::Normal;
  };

  void Clear();
  void SetTexture(const Texture* texture);
  void SetBlend(BlendMode blend) { blend_ = blend; }
  uint32_t AddVertex(Vec2 position, Vec2 uv, Color color);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  void AddQuad(const Vec2 positions[4], const Vec2 uvs[4], Color color);

  std::vector<MeshVertex>& vertices() { return vertices_; }
  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  std::vector<uint32_t>& indices() { return indices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  std::vector<Run>& runs() { return runs_; }
  const std::vector<Run>& runs() const { return runs_; }
  bool empty() const { return indices_.empty(); }

 private:
  std::vector<MeshVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Run> runs_;
  const Texture* texture_ = nullptr;
  BlendMode blend_ = BlendMode::Normal;
};

}  // namespace Engine::UI
