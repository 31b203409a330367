/*
 * Holds one changeable pose over shared, read-only skeleton data. The bone and slot arrays run
 * parallel to the data's arrays, so one index serves both sides. Edits to local poses reach the
 * world matrices only through UpdateWorldTransform, and Bounds reads those matrices, so it has to
 * run afterwards. A slot keeps an attachment name id beside the attachment it resolves to, and a
 * skin change resolves the ids again.
 */
#include "Platform/Skeleton/Skeleton.h"

#include <cmath>
#include <limits>

namespace Skeletal {

// Takes the angle of the bone's transformed x axis, so a = 0, c = 1 gives 90. The result stays
// within -180 to 180: a turn of 270 reads as -90.
float Bone::worldRotation() const { return std::atan2(world.c, world.a) * Engine::kRad2Deg; }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Null data becomes an empty skeleton, so the other methods can use data_ without a check.
  if (!data_) data_ = std::make_shared<const SkeletonData>();
  bones_.resize(data_->bones().size());
  slots_.resize(data_->slots().size());
  drawOrder_.resize(slots_.size());
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  int i = data_->FindBone(name);
  return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  int i = data_->FindSlot(name);
  return i < 0 ? nullptr : &slots_[i];
}

bool Skeleton::SetSkin(std::string_view name) {
  if (name.empty()) {
    SetSkin(std::shared_ptr<const Skin>());
    return true;
  }
  const Skin* skin = data_->FindSkin(name);
  if (!skin) return false;
  // The data owns its skins; share the data's lifetime instead of copying.
  SetSkin(std::shared_ptr<const Skin>(data_, skin));
  return true;
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
  skin_ = std::move(skin);
  ResolveAll();
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  const auto& bd = data_->bones();
  for (size_t i = 0; i < bones_.size(); ++i) {
    Bone& b = bones_[i];
    b.x = bd[i].x;
    b.y = bd[i].y;
    b.rotation = bd[i].rotation;
    b.scaleX = bd[i].scaleX;
    b.scaleY = bd[i].scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  const auto& sd = data_->slots();
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].color = sd[i].color;
    SetAttachmentId(static_cast<int>(i), sd[i].attachmentName);
    drawOrder_[i] = static_cast<int>(i);
  }
}

// A slot the current skin doesn't cover falls through to the default skin, so a skin may replace
// just some parts.
const RegionAttachment* Skeleton::ResolveAttachment(int slot, int nameId) const {
  if (nameId < 0) return nullptr;
  if (skin_)
    if (const RegionAttachment* a = skin_->GetAttachment(slot, nameId)) return a;
  if (const Skin* d = data_->defaultSkin()) return d->GetAttachment(slot, nameId);
  return nullptr;
}

void Skeleton::SetAttachmentId(int slot, int nameId) {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return;
  Slot& s = slots_[slot];
  // The id is kept even when nothing resolves, so a later skin that has the name can show it.
  s.attachmentName = nameId;
  s.attachment = ResolveAttachment(slot, nameId);
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  int index = data_->FindSlot(slot);
  if (index < 0) return false;
  if (attachment.empty()) {
    SetAttachmentId(index, -1);
    return true;
  }
  int id = data_->AttachmentNameId(attachment);
  // Checked before anything is stored, so a failure leaves the slot alone. An unknown name arrives
  // as -1 and fails here too.
  if (!ResolveAttachment(index, id)) return false;
  SetAttachmentId(index, id);
  return true;
}

void Skeleton::ResolveAll() {
  for (size_t i = 0; i < slots_.size(); ++i)
    slots_[i].attachment = ResolveAttachment(static_cast<int>(i), slots_[i].attachmentName);
}

Engine::Affine2D Skeleton::rootMatrix() const { return Engine::Affine2D::TRS({x, y}, 0, {scaleX, scaleY}); }

void Skeleton::UpdateWorldTransform() {
  const Engine::Affine2D root = rootMatrix();
  const auto& bd = data_->bones();
  for (size_t i = 0; i < bones_.size(); ++i) {
    Bone& b = bones_[i];
    // Unrotated and unscaled, a root at x = 100, its bone at 10 and a child at 5 put the child at
    // 115.
    Engine::Affine2D local = Engine::Affine2D::TRS({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
    // Parents come first in the data, so a parent's world matrix is always ready.
    b.world = (bd[i].parent < 0 ? root : bones_[bd[i].parent].world) * local;
  }
}

Engine::Rect Skeleton::Bounds() const {
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  const auto& sd = data_->slots();
  for (size_t i = 0; i < slots_.size(); ++i) {
    const RegionAttachment* a = slots_[i].attachment;
    if (!a) continue;
    const Engine::Affine2D& m = bones_[sd[i].bone].world;
    for (const Engine::Vec2& c : a->corners) {
      Engine::Vec2 p = m.Apply(c);
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
  }
  // The box starts inverted and stays so when no slot shows an attachment.
  if (minX > maxX) return {};
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace Skeletal
