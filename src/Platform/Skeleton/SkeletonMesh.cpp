/*
 * Turns a posed skeleton into one shared vertex and index list, walking the slots in draw order
 * and cutting the indices into runs that share a blend mode.
 */
#include "Platform/Skeleton/SkeletonMesh.h"

#include "Platform/Skeleton/Skeleton.h"

namespace Skeletal {

void SkeletonMesh::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  atlas_ = nullptr;
}

void SkeletonMesh::Build(const Skeleton& skeleton, Engine::Color tint, const Engine::Affine2D& transform) {
  Clear();
  const SkeletonData& data = skeleton.data();
  atlas_ = &data.atlas();
  const Engine::Color base = tint * skeleton.color;
  if (base.a <= 0) return;
  const auto& slotData = data.slots();
  const auto& slots = skeleton.slots();
  const auto& bones = skeleton.bones();
  for (int slotIndex : skeleton.drawOrder()) {
    const Slot& slot = slots[slotIndex];
    const RegionAttachment* a = slot.attachment;
    if (!a) continue;
    const Engine::Color color = base * slot.color;
    if (color.a <= 0) continue;
    const SlotData& sd = slotData[slotIndex];
    // A new run starts only when the blend differs from the last drawn slot's: normal, normal,
    // additive, normal gives three batches of 12, 6 and 6 indices.
    if (batches_.empty() || batches_.back().blend != sd.blend)
      batches_.push_back({sd.blend, static_cast<uint32_t>(indices_.size()), 0});
    const Engine::Affine2D m = transform * bones[sd.bone].world;
    const uint32_t first = static_cast<uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({m.Apply(a->corners[i]), a->uvs[i], color});
    // Indices count from this quad's first vertex; the second quad uses 4 to 7.
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) indices_.push_back(first + i);
    batches_.back().indexCount += 6;
  }
}

}  // namespace Skeletal
