#pragma once
// SkeletonData — a loaded skeleton: bones, slots, skins, animations and the atlas. Built once, then shared
// read-only by every Skeleton made from it (hold it by shared_ptr; it lives while any holder does).
//
//   SkeletonData::Load("Characters/Hero/Hero")   from Resources/ (the JSON and its atlas PNG), cached by the
//                                                store; missing or malformed: one log line, null
//   SkeletonData::FromJson(json, atlasFile)      from a JSON value already in memory (tests, tools)
//   bones() / slots() / skins() / animations()   the parts, in file order (bones: parents first)
//   FindBone / FindSlot / FindSkin / FindAnimation (name)   index or pointer; -1 / null when absent
//   defaultSkin()                                 the skin named "default", or null
//   atlas()                                       the atlas image's path and region table
//   AttachmentNameId(name)                        the small integer that stands for an attachment name
//
// The file format is described in README.md of this folder.
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Skeleton/Animation.h"
#include "Platform/Skeleton/Skin.h"

namespace Skeletal {

struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;  // -1 for the root
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  float length = 0;
};

enum class BlendMode { Normal, Additive };

struct SlotData {
  std::string name;
  int index = 0;
  int bone = 0;
  Engine::Color color;
  int attachmentName = -1;  // setup attachment name id, -1 for none
  BlendMode blend = BlendMode::Normal;
};

struct AtlasRegion {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;  // pixels, from the image's top-left
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;     // texture coordinates: (u0, v0) top-left, (u1, v1) bottom-right
};

struct Atlas {
  std::string image;           // path of the PNG relative to Resources/ (or as given to FromJson)
  std::filesystem::path file;  // the PNG on disk
  int width = 0, height = 0;
  std::vector<AtlasRegion> regions;
  int FindRegion(std::string_view name) const;
};

class SkeletonData {
 public:
  // Loads "<path>.json" and its atlas from Resources/; the store keeps it until its cache is cleared.
  static std::shared_ptr<const SkeletonData> Load(const std::string& path);
  // Parses the format; `folder` is where the atlas image lies, `resourceFolder` the same relative to
  // Resources/. Errors are logged with `source` in the text; the result is null then.
  static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& json, const std::string& source,
                                                      const std::filesystem::path& folder = {},
                                                      const std::string& resourceFolder = {});
  // Teaches the resource store to load SkeletonData (Load does it on first use).
  static void RegisterLoader();

  const std::string& name() const { return name_; }
  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }
  const std::vector<std::unique_ptr<Skin>>& skins() const { return skins_; }
  const std::vector<Animation>& animations() const { return animations_; }
  const std::vector<RegionAttachment>& attachments() const { return attachments_; }
  const Atlas& atlas() const { return atlas_; }

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  const Skin* defaultSkin() const { return defaultSkin_; }

  int AttachmentNameId(std::string_view name) const;  // -1 when no skin uses the name
  const std::string& AttachmentName(int id) const;    // "" for -1 or out of range

 private:
  friend class SkeletonParser;
  std::string name_;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<RegionAttachment> attachments_;  // every skin's attachments; skins point into it
  std::vector<std::unique_ptr<Skin>> skins_;
  const Skin* defaultSkin_ = nullptr;
  std::vector<Animation> animations_;
  Atlas atlas_;
  std::vector<std::string> attachmentNames_;
  std::unordered_map<std::string, int> attachmentNameIds_;
};

}  // namespace Skeletal
