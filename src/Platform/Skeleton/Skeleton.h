#pragma once
// Skeleton — one posed instance of a SkeletonData: its own bone pose, slot colours and attachments,
// draw order, skin, overall colour and scale. Holds nothing else; the data stays shared.
//
//   Skeleton(data)                    in its setup pose, without a skin (only the "default" skin shows)
//   bones()[i]                        local pose (x, y, rotation, scaleX, scaleY) and world matrix
//   slots()[i]                        colour, attachment name id and the attachment it resolves to
//   drawOrder()                       slot indices, back to front
//   color                             overall tint; color.a is the skeleton's alpha (0–1)
//   x, y, scaleX, scaleY              placement of the root's parent space (negative scale mirrors)
//   SetSkin(name) / SetSkin(skin)     the skin looked up first (then "default"); re-resolves every slot
//   SetToSetupPose / SetBonesToSetupPose / SetSlotsToSetupPose
//   SetAttachment(slot, name)         shows that attachment in the slot; "" empties it
//   UpdateWorldTransform()            recomputes every bone's world matrix from the local poses
//   Bounds()                          box around the attachments shown now (after UpdateWorldTransform)
//
// The usual frame: AnimationState::Update(dt); AnimationState::Apply(skeleton); UpdateWorldTransform();
// then SkeletonMesh::Build(skeleton).
#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Skeleton/SkeletonData.h"

namespace Skeletal {

struct Bone {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local pose
  Engine::Affine2D world;                                    // skeleton space, after UpdateWorldTransform
  Engine::Vec2 worldPosition() const { return {world.tx, world.ty}; }
  float worldRotation() const;  // degrees
};

struct Slot {
  Engine::Color color;
  int attachmentName = -1;  // -1: empty
  const RegionAttachment* attachment = nullptr;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  std::vector<int>& drawOrder() { return drawOrder_; }
  const std::vector<int>& drawOrder() const { return drawOrder_; }
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  Engine::Color color;
  float x = 0, y = 0;
  float scaleX = 1, scaleY = 1;

  // False and no change when the data has no skin of that name; "" removes the skin.
  bool SetSkin(std::string_view name);
  void SetSkin(std::shared_ptr<const Skin> skin);  // null removes it; the skin must come from this data
  const Skin* skin() const { return skin_.get(); }

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();

  // False when the slot is unknown, or the name resolves to no attachment (the slot is left as it was).
  bool SetAttachment(std::string_view slot, std::string_view attachment);
  void SetAttachmentId(int slot, int nameId);  // -1 empties; an unknown name shows nothing
  const RegionAttachment* ResolveAttachment(int slot, int nameId) const;

  void UpdateWorldTransform();
  Engine::Affine2D rootMatrix() const;  // the placement x, y, scaleX, scaleY as a matrix
  Engine::Rect Bounds() const;

 private:
  void ResolveAll();

  std::shared_ptr<const SkeletonData> data_;
  std::shared_ptr<const Skin> skin_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<int> drawOrder_;
};

}  // namespace Skeletal
