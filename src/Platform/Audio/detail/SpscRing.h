#pragma once
// SpscRing — a fixed-capacity single-producer single-consumer queue. The producer and the consumer each
// own one index; neither ever waits, locks or allocates, which is what the audio callback needs.
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>

namespace Engine::Audio::detail {

template <typename T>
class SpscRing {
 public:
  // Capacity is rounded up to a power of two. Allocates here, never afterwards.
  explicit SpscRing(size_t capacity) {
    size_t c = 1;
    while (c < capacity) c <<= 1;
    mask_ = c - 1;
    items_ = std::make_unique<T[]>(c);
  }
  SpscRing(const SpscRing&) = delete;
  SpscRing& operator=(const SpscRing&) = delete;

  size_t capacity() const { return mask_ + 1; }

  // Producer side. Writes as many of the items as fit; returns how many.
  size_t Push(const T* items, size_t count) {
    const size_t head = head_.load(std::memory_order_relaxed);
    const size_t tail = tail_.load(std::memory_order_acquire);
    const size_t room = capacity() - (head - tail);
    const size_t n = count < room ? count : room;
    for (size_t i = 0; i < n; ++i) items_[(head + i) & mask_] = items[i];
    head_.store(head + n, std::memory_order_release);
    return n;
  }
  bool Push(const T& item) { return Push(&item, 1) == 1; }

  // Consumer side. Reads up to `count` items; returns how many.
  size_t Pop(T* out, size_t count) {
    const size_t tail = tail_.load(std::memory_order_relaxed);
    const size_t head = head_.load(std::memory_order_acquire);
    const size_t avail = head - tail;
    const size_t n = count < avail ? count : avail;
    for (size_t i = 0; i < n; ++i) out[i] = items_[(tail + i) & mask_];
    tail_.store(tail + n, std::memory_order_release);
    return n;
  }
  bool Pop(T& out) { return Pop(&out, 1) == 1; }

  // Either side: a snapshot, exact only on the consumer side.
  size_t Size() const { return head_.load(std::memory_order_acquire) - tail_.load(std::memory_order_acquire); }

 private:
  std::unique_ptr<T[]> items_;
  size_t mask_ = 0;
  alignas(64) std::atomic<size_t> head_{0};
  alignas(64) std::atomic<size_t> tail_{0};
};

}  // namespace Engine::Audio::detail
