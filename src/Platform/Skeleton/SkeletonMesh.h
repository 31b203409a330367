#pragma once
// SkeletonMesh — the triangles that draw a posed skeleton: textured, coloured, in draw order.
//
//   Build(skeleton, tint, transform)   rebuilds from the skeleton's current world pose; every shown
//                                      attachment becomes 4 vertices and 2 triangles (6 indices), in
//                                      draw order; slots whose colour is fully transparent are skipped
//   vertices() / indices()             positions (after `transform`), uvs (v = 0 at the atlas' top),
//                                      colours = tint × skeleton colour × slot colour (straight alpha)
//   batches()                          runs of indices with one blend mode, in drawing order
//   atlas()                            the texture every uv refers to (the skeleton's data's atlas)
//
// Build reuses its buffers: after the first frames it allocates nothing. What it hands out is valid until
// the next Build or Clear.
#include <cstdint>
#include <span>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Skeleton/SkeletonData.h"

namespace Skeletal {

class Skeleton;

struct SkeletonVertex {
  Engine::Vec2 position;
  Engine::Vec2 uv;
  Engine::Color color;
};

struct SkeletonBatch {
  BlendMode blend = BlendMode::Normal;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class SkeletonMesh {
 public:
  void Build(const Skeleton& skeleton, Engine::Color tint = Engine::Color::White(),
             const Engine::Affine2D& transform = Engine::Affine2D());
  void Clear();

  std::span<const SkeletonVertex> vertices() const { return vertices_; }
  std::span<const uint32_t> indices() const { return indices_; }
  std::span<const SkeletonBatch> batches() const { return batches_; }
  const Atlas* atlas() const { return atlas_; }
  bool empty() const { return indices_.empty(); }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

 private:
  std::vector<SkeletonVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<SkeletonBatch> batches_;
  const Atlas* atlas_ = nullptr;
};

}  // namespace Skeletal
