#pragma once
// Object — base of every engine object (scene objects and components), and alive references to them.
//
//   Object::IsAlive()          false from the moment the object is destroyed
//   Ref<T>                     a reference that answers "alive" only while its object exists;
//                              a destroyed object compares equal to nullptr (and to nothing else)
//   Destroy(Object*)           marks dead at once (its destroy steps run now); memory is freed at frame end
//
// Raw pointers handed out by the engine stay valid until the end of the frame in which their object
// is destroyed; keep a Ref<T> across frames.
#include <memory>
#include <string>

namespace Engine {

namespace detail {
struct Life {
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  Object() : life_(std::make_shared<detail::Life>()) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<detail::Life>& life() const { return life_; }
  virtual const std::string& name() const = 0;

 protected:
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<detail::Life> life_;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object), life_(object ? object->life() : nullptr) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.get()), life_(other.get() ? other.get()->life() : nullptr) {}

  bool alive() const { return life_ && life_->alive; }
  T* get() const { return alive() ? ptr_ : nullptr; }
  explicit operator bool() const { return alive(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a.alive(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b && (b == nullptr || b->IsAlive()); }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<detail::Life> life_;
};

// True when the pointer is set and its object has not been destroyed.
inline bool IsAlive(const Object* object) { return object && object->IsAlive(); }

void Destroy(Object* object);

}  // namespace Engine
