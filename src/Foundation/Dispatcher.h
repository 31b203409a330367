#pragma once
// Korvel::Dispatcher — the main-thread work queue: any thread queues an action, the frame runs it.
//
//   Dispatcher::Current()        the live dispatcher (the newest one created wins); null when none
//   BeginInvoke(action)          any thread: queue an action for a coming frame
//   Update()                     once a frame: runs what was queued, in order, outside the lock
//   PendingCount()               tests: actions waiting
//
// The lock is one integer flipped by atomic exchange. Producers spin for it (they hold it for a push);
// the frame never waits: when the lock is taken it tries again next frame. Actions run after the lock
// is released, so an action may queue another (it runs in a later frame). A throwing action is left to
// the engine, which reports it; the rest of that batch is dropped.
#include <atomic>
#include <functional>
#include <queue>

#include "Platform/Engine/Component.h"

namespace Korvel {

class Dispatcher : public Engine::Component {
 public:
  using Action = std::function<void()>;

  static Dispatcher* Current();
  static void SetCurrent(Dispatcher* dispatcher);

  void BeginInvoke(Action action);
  int PendingCount();

  void Awake() override;
  void Update() override;

 private:
  Dispatcher* m_current = nullptr;  // this instance once created; nothing reads it
  std::atomic<int> m_lock{0};
  std::atomic<bool> m_run{false};
  std::queue<Action> m_wait;

  void Lock();
  void Unlock() { m_lock.exchange(0, std::memory_order_release); }
};

}  // namespace Korvel
