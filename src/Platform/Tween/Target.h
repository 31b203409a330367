#pragma once
// Target — what a tween animates, so tweens can be found, counted and killed by it.
//
//   Target(object)          an engine object (scene object or component); the tween dies quietly once the
//                           object is destroyed (its life flag goes down)
//   Target::Pointer(p)      any other address (a mixer group, a plain struct); never dies by itself
//   Target::Id(n)           an opaque number chosen by the caller; never dies by itself
//   Target()                no target: the tween is found only through its handle
//
// Two targets are equal when they name the same address (object or pointer) or the same id.
#include <cstdint>
#include <memory>

#include "Platform/Engine/Object.h"

namespace Tween {

class Target {
 public:
  Target() = default;
  Target(std::nullptr_t) {}
  Target(const Engine::Object* object)
      : kind_(object ? Kind::Address : Kind::None),
        key_(reinterpret_cast<uintptr_t>(object)),
        life_(object ? object->life() : nullptr) {}
  static Target Pointer(const void* p) {
    Target t;
    if (p) {
      t.kind_ = Kind::Address;
      t.key_ = reinterpret_cast<uintptr_t>(p);
    }
    return t;
  }
  static Target Id(uint64_t id) {
    Target t;
    t.kind_ = Kind::Id;
    t.key_ = id;
    return t;
  }

  bool IsNone() const { return kind_ == Kind::None; }
  // False only for an engine object that has been destroyed.
  bool IsAlive() const { return !life_ || life_->alive; }
  // The flag behind IsAlive, or null when nothing can die; valid as long as this target is kept.
  const bool* aliveFlag() const { return life_ ? &life_->alive : nullptr; }

  friend bool operator==(const Target& a, const Target& b) { return a.kind_ == b.kind_ && a.key_ == b.key_; }

 private:
  enum class Kind : uint8_t { None, Address, Id };
  Kind kind_ = Kind::None;
  uint64_t key_ = 0;
  std::shared_ptr<Engine::detail::Life> life_;
};

}  // namespace Tween
