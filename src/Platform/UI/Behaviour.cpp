#include "Platform/UI/Behaviour.h"

#include <cstdint>
#include <vector>

namespace Engine::UI {
namespace {

// Open addressing over pointers (linear probing, tombstones), because the walks ask once per component
// per frame and a node-based set costs more than the rest of the walk. Frame thread only, as every
// component is.
class PointerSet {
 public:
  void Insert(const void* p) {
    if ((count_ + tombstones_ + 1) * 2 > slots_.size()) Grow();
    size_t i = Slot(p);
    size_t firstTomb = SIZE_MAX;
    while (slots_[i] != kEmpty) {
      if (slots_[i] == reinterpret_cast<uintptr_t>(p)) return;
      if (slots_[i] == kTomb && firstTomb == SIZE_MAX) firstTomb = i;
      i = (i + 1) & (slots_.size() - 1);
    }
    if (firstTomb != SIZE_MAX) {
      i = firstTomb;
      --tombstones_;
    }
    slots_[i] = reinterpret_cast<uintptr_t>(p);
    ++count_;
  }
  void Erase(const void* p) {
    if (slots_.empty()) return;
    for (size_t i = Slot(p); slots_[i] != kEmpty; i = (i + 1) & (slots_.size() - 1))
      if (slots_[i] == reinterpret_cast<uintptr_t>(p)) {
        slots_[i] = kTomb;
        --count_;
        ++tombstones_;
        return;
      }
  }
  bool Contains(const void* p) const {
    if (slots_.empty()) return false;
    for (size_t i = Slot(p); slots_[i] != kEmpty; i = (i + 1) & (slots_.size() - 1))
      if (slots_[i] == reinterpret_cast<uintptr_t>(p)) return true;
    return false;
  }

 private:
  static constexpr uintptr_t kEmpty = 0, kTomb = 1;
  size_t Slot(const void* p) const {
    uint64_t h = reinterpret_cast<uintptr_t>(p) * 0x9E3779B97F4A7C15ull;
    return size_t(h >> 20) & (slots_.size() - 1);
  }
  void Grow() {
    std::vector<uintptr_t> old;
    old.swap(slots_);
    size_t size = 64;
    while (size < (count_ + 1) * 4) size *= 2;
    slots_.assign(size, kEmpty);
    count_ = tombstones_ = 0;
    for (uintptr_t v : old)
      if (v != kEmpty && v != kTomb) Insert(reinterpret_cast<const void*>(v));
  }
  std::vector<uintptr_t> slots_;
  size_t count_ = 0, tombstones_ = 0;
};

// Never destroyed: components still alive while the process exits must find it.
PointerSet& Known() {
  static PointerSet* known = new PointerSet;
  return *known;
}
}  // namespace

Behaviour::Behaviour() { Known().Insert(static_cast<const Component*>(this)); }
Behaviour::~Behaviour() { Known().Erase(static_cast<const Component*>(this)); }

Behaviour* Behaviour::Of(Component* c) { return c && Known().Contains(c) ? static_cast<Behaviour*>(c) : nullptr; }

}  // namespace Engine::UI
