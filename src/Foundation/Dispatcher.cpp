/*
 * Moves work from other threads onto the frame through one shared queue. BeginInvoke appends under
 * a spin lock and raises a flag; Update takes the whole queue in one short locked step, then runs
 * it.
 */
#include "Foundation/Dispatcher.h"

#include <thread>
#include <utility>

#include "Platform/Engine/Object.h"

namespace Korvel {
namespace {
Engine::Ref<Dispatcher>& CurrentSlot() {
  static Engine::Ref<Dispatcher> current;
  return current;
}
}  // namespace

Dispatcher* Dispatcher::Current() { return CurrentSlot().get(); }
void Dispatcher::SetCurrent(Dispatcher* dispatcher) { CurrentSlot() = dispatcher; }

void Dispatcher::Lock() {
  while (m_lock.exchange(1, std::memory_order_acquire) != 0) std::this_thread::yield();
}

void Dispatcher::BeginInvoke(Action action) {
  Lock();
  m_wait.push(std::move(action));
  m_run.store(true, std::memory_order_relaxed);
  Unlock();
}

int Dispatcher::PendingCount() {
  Lock();
  int count = static_cast<int>(m_wait.size());
  Unlock();
  return count;
}

void Dispatcher::Awake() {
  // Unlike the singleton bases, the newest dispatcher wins.
  if (Dispatcher* earlier = Current(); earlier && earlier != this) Engine::Destroy(earlier);
  SetCurrent(this);
  m_current = this;
  Lock();
  m_wait = {};
  Unlock();
}

void Dispatcher::Update() {
  // An idle frame leaves here without touching the lock; a push this read misses is picked up by a
  // later frame.
  if (!m_run.load(std::memory_order_relaxed)) return;
  if (m_lock.exchange(1, std::memory_order_acquire) != 0) return;
  std::queue<Action> batch(std::move(m_wait));
  // A moved-from queue has unspecified contents, so it is emptied explicitly. The flag drops under
  // the same lock, so a later push raises it again.
  m_wait = {};
  m_run.store(false, std::memory_order_relaxed);
  Unlock();
  while (!batch.empty()) {
    Action action = std::move(batch.front());
    batch.pop();
    if (action) action();
  }
}

}  // namespace Korvel
