/*
 * Loads skeletons through the resource store and answers lookups by name or id. Load registers the
 * loader and asks the store; LoadFile then reads the text, parses it as JSON and passes it to
 * FromJson, which builds the data. A failure at any of these steps is logged and gives null.
 */
#include "Platform/Skeleton/SkeletonData.h"

#include <fstream>
#include <mutex>

#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Skeleton/detail/SkeletonJson.h"

namespace Skeletal {

int Atlas::FindRegion(std::string_view name) const {
  for (size_t i = 0; i < regions.size(); ++i)
    if (regions[i].name == name) return static_cast<int>(i);
  return -1;
}

namespace {
std::shared_ptr<const SkeletonData> LoadFile(const std::filesystem::path& file) {
  std::string why;
  std::optional<std::string> text = Engine::Files::ReadRegular(file, Engine::Files::kSkeletonCap, &why);
  if (!text) {
    Engine::Log::Error(Engine::Log::Format("Skeleton {0}: cannot read the file ({1})", file.string(), why));
    return nullptr;
  }
  std::optional<nlohmann::json> parsed = Engine::Json::Parse(*text, &why);
  if (!parsed) {
    Engine::Log::Error(Engine::Log::Format("Skeleton {0}: not valid JSON ({1})", file.string(), why));
    return nullptr;
  }
  const nlohmann::json& json = *parsed;
  std::error_code ec;
  std::filesystem::path folder = file.parent_path();
  std::filesystem::path relative = std::filesystem::relative(folder, Engine::Resources::Root(), ec);
  // With a root of /game/Resources, a file in /game/Resources/Characters/Hero gives
  // "Characters/Hero". A file directly in the root gives ".", which becomes an empty prefix.
  std::string resourceFolder = ec || relative == "." ? std::string() : relative.generic_string();
  // FromJson logs its own errors, so a null result passes through without a second line.
  auto data = SkeletonData::FromJson(json, file.string(), folder, resourceFolder);
  // Posing works without the image, so the data still loads; only drawing will miss it.
  if (data && !std::filesystem::is_regular_file(data->atlas().file, ec))
    Engine::Log::Warning(
        Engine::Log::Format("Skeleton {0}: atlas image {1} is missing", file.string(), data->atlas().image));
  return data;
}
}  // namespace

void SkeletonData::RegisterLoader() {
  // Load comes through here on every call, but the registration runs once, even when threads race
  // to be first.
  static std::once_flag once;
  std::call_once(once, [] { Engine::Resources::RegisterLoader<SkeletonData>({".json"}, LoadFile); });
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
  RegisterLoader();
  return Engine::Resources::Load<SkeletonData>(path);
}

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const nlohmann::json& json, const std::string& source,
                                                           const std::filesystem::path& folder,
                                                           const std::string& resourceFolder) {
  std::string error;
  auto data = SkeletonJson::Parse(json, folder, resourceFolder, error);
  if (!data) {
    Engine::Log::Error(Engine::Log::Format("Skeleton {0}: {1}", source, error));
    return nullptr;
  }
  // Unnamed data takes its source text as name.
  if (data->name_.empty()) data->name_ = source;
  return data;
}

// Skeleton uses the returned index on its own bone array, so each stored index must equal the
// bone's position in bones_. The same holds for slots.
int SkeletonData::FindBone(std::string_view name) const {
  for (const BoneData& b : bones_)
    if (b.name == name) return b.index;
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (const SlotData& s : slots_)
    if (s.name == name) return s.index;
  return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  for (const auto& s : skins_)
    if (s->name() == name) return s.get();
  return nullptr;
}

// The pointer refers into this object's own storage, so it is valid only while the data is held.
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  for (const Animation& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

int SkeletonData::AttachmentNameId(std::string_view name) const {
  // The map is keyed by std::string, so each call builds a temporary string; keep the id for
  // repeated use.
  auto it = attachmentNameIds_.find(std::string(name));
  return it == attachmentNameIds_.end() ? -1 : it->second;
}

const std::string& SkeletonData::AttachmentName(int id) const {
  // Static, so the reference returned for a bad id outlives the call.
  static const std::string empty;
  if (id < 0 || id >= static_cast<int>(attachmentNames_.size())) return empty;
  return attachmentNames_[id];
}

}  // namespace Skeletal
