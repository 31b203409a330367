#pragma once
// BasePooling — base of every pooled object. It gives itself back to its pool when its object is hidden
// (by anyone) and takes itself out when shown directly, so callers only request copies and hide them.
//
//   poolName / poolNameString   the pool; when they disagree the text wins (CheckEnum)
//   IsInPool()                  idle in its variant's queue
//   index                       the template variant it was copied from
//   parrentTrans                the pool's container
//   Init(args)                  every hand-out, with an empty list; the base does nothing
//   Disable() / Disable(time)   hide now / after `time` seconds of game time
//   SetParrentTrans, ResetToParrent   the container, and moving back under it
//
// Frame thread only. Subclasses that override OnEnable / OnDisable call the base first.
#include <any>
#include <string>
#include <vector>

#include "Foundation/Pooling/ePoolName.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Korvel::ObjectPool {

class PoolingManager;

class BasePooling : public Engine::Component {
 public:
  ePoolName poolName = ePoolName::None;
  std::string poolNameString = "None";
  int index = 0;
  Engine::Ref<Engine::GameObject> parrentTrans;

  bool IsInPool() const { return _isInPool; }
  void SetIsInPool(bool value) { _isInPool = value; }

  virtual void Init(const std::vector<std::any>& args);
  virtual void Disable();
  virtual void Disable(float time);

  void SetParrentTrans(Engine::GameObject* parent) { parrentTrans = parent; }
  void ResetToParrent();
  void CheckEnum();

  // The template's own rotation (local Euler angles of a fresh copy); set by the manager on creation.
  Engine::Vec3 templateRotation{};

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _isInPool = false;
};

}  // namespace Korvel::ObjectPool
