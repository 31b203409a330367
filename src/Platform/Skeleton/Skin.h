#pragma once
// Skin — which image each slot's attachment names mean; and the image attachment itself.
//
//   RegionAttachment             an atlas region placed in a bone's space (quad corners and uvs precomputed)
//   Skin(name, slotCount)        an empty skin, e.g. to build one from several skins
//   AddSkin(other)               copies every attachment of `other`; an entry with the same slot and
//                                attachment name is replaced (so later skins win)
//   SetAttachment / GetAttachment (slot, attachment name id)
//   Combine(data, name, names)   a new skin named `name` holding the listed skins in order (later ones win);
//                                names the data lacks are skipped and returned in `missing`
//
// Attachments belong to the SkeletonData; a skin only points at them, so a skin must not outlive its data
// (Skeleton keeps both alive together).
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math.h"

namespace Skeletal {

class SkeletonData;

struct RegionAttachment {
  std::string name;
  int nameId = -1;
  int region = -1;  // index into the atlas' regions
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
  // Precomputed in the bone's space: bottom-left, bottom-right, top-right, top-left.
  Engine::Vec2 corners[4];
  Engine::Vec2 uvs[4];
};

class Skin {
 public:
  struct Entry {
    int nameId;
    const RegionAttachment* attachment;
  };

  Skin(std::string name, int slotCount);

  const std::string& name() const { return name_; }
  int slotCount() const { return static_cast<int>(slots_.size()); }
  int attachmentCount() const;

  void SetAttachment(int slot, int nameId, const RegionAttachment* attachment);
  const RegionAttachment* GetAttachment(int slot, int nameId) const;  // null when absent
  std::span<const Entry> Entries(int slot) const;
  void AddSkin(const Skin& other);

  static std::shared_ptr<Skin> Combine(const SkeletonData& data, std::string name, std::span<const std::string> names,
                                       std::vector<std::string>* missing = nullptr);

 private:
  std::string name_;
  std::vector<std::vector<Entry>> slots_;
};

}  // namespace Skeletal
