#pragma once
// PoolingManager — the scene's pools of reusable copies: one FIFO queue of idle copies per pool and
// template variant. Pools come from the attached PoolAsset (created and pre-filled when the manager wakes)
// or from "PoolingTable" on first use (created empty).
//
//   GetObject(name, parent, position, scale, rotation, index)
//        a copy of variant `index` (−1: a random variant): the front idle copy, else a new one; shown,
//        moved under `parent` (world position kept), placed at world `position`; local scale `scale`
//        (zero: 1, 1, 1); rotation `rotation` in degrees (all zero: the template's own). Null when the
//        pool has no template, the variant does not exist (logged) or the template cannot be copied.
//   PushToPooler(item) / OutThePooler(item)   called by pooled objects when hidden / shown directly
//   UpdateKey, Setup, DisableAllObject, UpdatePoolAsset(name), ReSetup(name)   the steps of start-up and
//        of learning a pool
//   IdleCount(name, index), CopyCount(name), Container(name)   what a pool holds (checks, tests)
//
// Copies live as long as the scene; the manager never destroys them. Frame thread only.
#include <deque>
#include <map>
#include <vector>

#include "Foundation/Pooling/BasePooling.h"
#include "Foundation/Pooling/PoolAsset.h"
#include "Foundation/SingletonBehaviour.h"
#include "Platform/Engine/Math.h"

namespace Korvel::ObjectPool {

class PoolingManager : public SingletonBehaviour<PoolingManager> {
 public:
  using Queue = std::deque<Engine::Ref<BasePooling>>;

  PoolAsset Serializers;
  std::map<ePoolName, std::vector<std::string>> dictPoolItem;
  std::map<ePoolName, std::vector<Queue>> DisPoolers;
  std::map<ePoolName, std::vector<Engine::Ref<BasePooling>>> ListObj;
  std::map<ePoolName, Engine::Ref<Engine::GameObject>> parentPoolers;

  BasePooling* GetObject(ePoolName objectName, Engine::GameObject* parent = nullptr, Engine::Vec3 position = {},
                         Engine::Vec3 scale = {}, Engine::Vec3 rotation = {}, int index = -1);
  template <class T>
  T* GetObject(ePoolName objectName, Engine::GameObject* parent = nullptr, Engine::Vec3 position = {},
               Engine::Vec3 scale = {}, Engine::Vec3 rotation = {}, int index = -1) {
    return dynamic_cast<T*>(GetObject(objectName, parent, position, scale, rotation, index));
  }

  void PushToPooler(BasePooling* item);
  void OutThePooler(BasePooling* item);

  void UpdateKey();
  void Setup();
  void DisableAllObject();
  void UpdatePoolAsset(ePoolName filename);
  void ReSetup(ePoolName filename);

  int IdleCount(ePoolName name, int index) const;
  int IdleCount(ePoolName name) const;  // every variant
  int CopyCount(ePoolName name) const;
  Engine::GameObject* Container(ePoolName name) const;

  void Awake() override;

 private:
  void SetupPool(ePoolName name);
  BasePooling* CreateCopy(ePoolName name, int index);
  Queue* QueueOf(BasePooling* item);
};

}  // namespace Korvel::ObjectPool
