/*
 * Keeps, for each slot, a short unsorted list of name id and attachment pointer pairs that is
 * searched from the front. Merging skins feeds the pairs one by one through SetAttachment, which
 * is what makes a later skin replace an earlier one's entry.
 */
#include "Platform/Skeleton/Skin.h"

#include "Platform/Skeleton/SkeletonData.h"

namespace Skeletal {

// A negative count would turn into a huge unsigned size, so it is taken as zero.
Skin::Skin(std::string name, int slotCount) : name_(std::move(name)), slots_(slotCount > 0 ? slotCount : 0) {}

int Skin::attachmentCount() const {
  int n = 0;
  for (const auto& s : slots_) n += static_cast<int>(s.size());
  return n;
}

void Skin::SetAttachment(int slot, int nameId, const RegionAttachment* attachment) {
  if (slot < 0 || slot >= slotCount() || nameId < 0) return;
  for (Entry& e : slots_[slot]) {
    if (e.nameId == nameId) {
      e.attachment = attachment;
      return;
    }
  }
  slots_[slot].push_back({nameId, attachment});
}

const RegionAttachment* Skin::GetAttachment(int slot, int nameId) const {
  if (slot < 0 || slot >= slotCount() || nameId < 0) return nullptr;
  for (const Entry& e : slots_[slot])
    if (e.nameId == nameId) return e.attachment;
  return nullptr;
}

std::span<const Skin::Entry> Skin::Entries(int slot) const {
  if (slot < 0 || slot >= slotCount()) return {};
  return slots_[slot];
}

void Skin::AddSkin(const Skin& other) {
  // Slots beyond the shorter skin are ignored: merging 5 slots into a skin of 3 copies slots 0 to
  // 2.
  int n = std::min(slotCount(), other.slotCount());
  for (int slot = 0; slot < n; ++slot)
    for (const Entry& e : other.slots_[slot]) SetAttachment(slot, e.nameId, e.attachment);
}

std::shared_ptr<Skin> Skin::Combine(const SkeletonData& data, std::string name, std::span<const std::string> names,
                                    std::vector<std::string>* missing) {
  auto skin = std::make_shared<Skin>(std::move(name), static_cast<int>(data.slots().size()));
  for (const std::string& n : names) {
    if (const Skin* part = data.FindSkin(n)) {
      skin->AddSkin(*part);
    } else if (missing) {
      missing->push_back(n);
    }
  }
  return skin;
}

}  // namespace Skeletal
