#pragma once
// The data that declares pools: on the manager (PoolAsset, pre-filled at start) and app-wide in the
// resource store ("PoolingTable", learned on first use). A template is named by its resource path, the
// name it is registered under in the store (Resources::RegisterTemplate).
//
//   PoolAssetItem      _key (a label), key, ListPooling (template names: the variants), amount (copies per
//                      variant made at start)
//   PoolAsset          poolAsset: the items, first item of a key wins
//   PoolSerializer     key (an ePoolName member name), ItemPooling.resourcePaths (one template per variant)
//   PoolingTable       Serializers; Load() reads "PoolingTable" from the store (missing or damaged: logged,
//                      empty table)
#include <string>
#include <vector>

#include "Foundation/Pooling/ePoolName.h"
#include "Platform/Engine/Json.h"

namespace Korvel::ObjectPool {

struct PoolAssetItem {
  std::string _key = "None";
  ePoolName key = ePoolName::None;
  std::vector<std::string> ListPooling;
  int amount = 10;
};
THRUMBO_RECORD(PoolAssetItem, _key, key, ListPooling, amount)

struct PoolAsset {
  std::vector<PoolAssetItem> poolAsset;
};
THRUMBO_RECORD(PoolAsset, poolAsset)

struct ItemPooling {
  std::vector<std::string> resourcePaths;
};
THRUMBO_RECORD(ItemPooling, resourcePaths)

struct PoolSerializer {
  std::string key;
  ::Korvel::ObjectPool::ItemPooling ItemPooling;
};
THRUMBO_RECORD(PoolSerializer, key, ItemPooling)

struct PoolingTable {
  std::vector<PoolSerializer> Serializers;

  static constexpr const char* kResourcePath = "PoolingTable";
  static PoolingTable Load();
  // The first entry for the pool, or null.
  const PoolSerializer* Find(ePoolName name) const;
};
THRUMBO_RECORD(PoolingTable, Serializers)

}  // namespace Korvel::ObjectPool
