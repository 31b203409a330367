#include "Foundation/Pooling/BasePooling.h"

#include "Foundation/Pooling/PoolingManager.h"
#include "Platform/Engine/GameObject.h"

namespace Korvel::ObjectPool {
namespace {
Engine::Routine HideAfter(BasePooling* self, float time) {
  co_await Engine::WaitForSeconds{time};
  self->Disable();
}
}  // namespace

void BasePooling::Init(const std::vector<std::any>&) {}

void BasePooling::Disable() {
  if (Engine::IsAlive(gameObject())) gameObject()->SetActive(false);
}

void BasePooling::Disable(float time) {
  if (time <= 0) {
    Disable();
    return;
  }
  StartCoroutine(HideAfter(this, time));
}

void BasePooling::ResetToParrent() {
  if (Engine::GameObject* parent = parrentTrans.get(); parent && Engine::IsAlive(gameObject()))
    gameObject()->SetParent(parent, false);
}

void BasePooling::CheckEnum() {
  if (Engine::EnumName(poolName) == poolNameString) return;
  if (auto parsed = Engine::EnumFromName<ePoolName>(poolNameString)) poolName = *parsed;
}

// A copy shown by someone other than the manager leaves its queue, so it is never handed out twice.
void BasePooling::OnEnable() {
  if (_isInPool && PoolingManager::IsInstanceValid()) PoolingManager::Instance()->OutThePooler(this);
}

// Hidden by anyone: back to the queue (also when its parent is hidden, or at the scene's end while the
// manager still stands; a copy destroyed there is skipped later).
void BasePooling::OnDisable() {
  if (!_isInPool && PoolingManager::IsInstanceValid()) PoolingManager::Instance()->PushToPooler(this);
}

}  // namespace Korvel::ObjectPool
