/*
 * Holds callbacks in a list with the frame each is due, and an engine step added on demand runs
 * the due ones in posting order.
 */
#include "Platform/Vendors/detail/FrameCallbacks.h"

#include <exception>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"

namespace Vendors::detail {

void FrameCallbacks::Post(std::function<void()> fn, int delayFrames) {
  if (!fn) return;
  if (!systemAdded_) {
    systemAdded_ = true;
    Engine::Runtime::AddSystem(Engine::FramePhase::EarlyUpdate, order_, vendor_ + " callbacks", [this] { RunDue(); });
  }
  // With frameCount() at 100, delays of 0 and 1 both give frame 101.
  pending_.push_back({Engine::Time::frameCount() + uint64_t(delayFrames < 1 ? 1 : delayFrames), std::move(fn)});
}

void FrameCallbacks::RunDue() {
  const uint64_t frame = Engine::Time::frameCount();
  // Due entries leave pending_ before the first one runs, so a callback may call Post or Clear
  // without disturbing this loop.
  std::vector<std::function<void()>> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->dueFrame <= frame) {
      due.push_back(std::move(it->fn));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& fn : due) {
    try {
      fn();
    } catch (const std::exception& e) {
      Engine::Log::Error(vendor_ + " callback failed: " + e.what());
    }
  }
}

}  // namespace Vendors::detail
