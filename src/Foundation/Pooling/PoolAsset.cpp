/*
 * Reads the app-wide pool table from the resource store and looks pools up in it by name.
 */
#include "Foundation/Pooling/PoolAsset.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

namespace Korvel::ObjectPool {

PoolingTable PoolingTable::Load() {
  PoolingTable table;
  auto json = Engine::Resources::LoadJson(kResourcePath);
  if (!json) return table;  // the store has logged it
  std::string error;
  if (!Engine::Json::TryRead(*json, table, &error)) {
    Engine::Log::Error(Engine::Log::Format("PoolingTable: {0}", error));
    // Returns a fresh table, so nothing half-read gets out.
    return {};
  }
  return table;
}

const PoolSerializer* PoolingTable::Find(ePoolName name) const {
  // Keys are stored as text, so the enum is turned into its member name first.
  const std::string key = Engine::EnumName(name);
  for (const auto& entry : Serializers)
    if (entry.key == key) return &entry;
  return nullptr;
}

}  // namespace Korvel::ObjectPool
