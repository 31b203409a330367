#pragma once
// Internal: marks a public call that may run callbacks; a reset asked for meanwhile waits until it ends.
namespace Tween::detail {
struct Scope {
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};
}  // namespace Tween::detail
