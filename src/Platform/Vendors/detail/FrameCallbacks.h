#pragma once
// FrameCallbacks — callbacks a vendor stand-in owes the game, run on a later frame, never inside the call
// that asked for them (as the real SDKs answer). Frame thread only.
//
//   FrameCallbacks queue("Adjust", -900)   the name the frame step and its error lines carry, and its order
//   queue.Post(fn, delayFrames)            runs fn at the start of the frame delayFrames (at least 1) ahead
//   queue.Clear() / queue.Count()          drops what is pending (resets) / how many are pending
//
// The frame step is added on the first Post. A callback that throws is logged and the others still run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vendors::detail {

class FrameCallbacks {
 public:
  FrameCallbacks(std::string vendor, int order) : vendor_(std::move(vendor)), order_(order) {}

  void Post(std::function<void()> fn, int delayFrames = 1);
  void Clear() { pending_.clear(); }
  int Count() const { return int(pending_.size()); }

 private:
  struct Pending {
    uint64_t dueFrame;
    std::function<void()> fn;
  };
  void RunDue();

  std::string vendor_;
  int order_;
  bool systemAdded_ = false;
  std::vector<Pending> pending_;
};

}  // namespace Vendors::detail
