#include "Platform/Skeleton/AtlasTexture.h"

#include <map>
#include <mutex>

namespace Skeletal {

std::shared_ptr<Engine::UI::Texture> AtlasTexture(const std::shared_ptr<const SkeletonData>& data) {
  if (!data) return nullptr;
  struct Entry {
    std::weak_ptr<const SkeletonData> data;
    std::shared_ptr<Engine::UI::Texture> texture;
  };
  static std::mutex mutex;
  static std::map<const SkeletonData*, Entry> cache;
  std::lock_guard lock(mutex);
  auto it = cache.find(data.get());
  if (it != cache.end() && it->second.data.lock() == data) return it->second.texture;
  // Forget textures of data that is gone (its address may be reused by new data).
  std::erase_if(cache, [](const auto& e) { return e.second.data.expired(); });
  const Atlas& atlas = data->atlas();
  auto texture = Engine::UI::Texture::FromFile(atlas.file, atlas.width, atlas.height);
  cache[data.get()] = {data, texture};
  return texture;
}

}  // namespace Skeletal
