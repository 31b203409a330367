// Once warmed up, a frame of posing and triangle building allocates nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "Platform/Skeleton/AnimationState.h"
#include "Platform/Skeleton/Skeleton.h"
#include "Platform/Skeleton/SkeletonMesh.h"
#include "SkeletonFixture.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

// Counting replacements for this test program; they only count while a test asks them to. GCC cannot
// see that these are the replacements themselves and takes free() here for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
void* Counted(std::size_t size) noexcept {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* CountedOrThrow(std::size_t size) {
  if (void* p = Counted(size)) return p;
  throw std::bad_alloc();
}
}  // namespace

// Every unaligned form, so that nothing allocated by one allocator is freed by another.
void* operator new(std::size_t size) { return CountedOrThrow(size); }
void* operator new[](std::size_t size) { return CountedOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

TEST(AllocationTest, WarmFramesAllocateNothing) {
  Skeletal::Skeleton skeleton(SkeletonTests::Fixture());
  skeleton.SetSkin("S0");
  Skeletal::AnimationState state(&skeleton.data());
  int heard = 0;
  state.AddListener({.complete = [&](Skeletal::TrackEntry&) { ++heard; },
                     .event = [&](Skeletal::TrackEntry&, const Skeletal::Event&) { ++heard; }});
  Skeletal::SkeletonMesh mesh;
  auto frame = [&] {
    state.Update(1 / 60.0f);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    mesh.Build(skeleton);
  };
  // Warm up through a crossfade, two tracks and a loop end, so every buffer has met its largest size.
  state.SetAnimation(0, "swing", true);
  state.SetAnimation(1, "wave", true);
  for (int i = 0; i < 70; ++i) frame();
  state.SetAnimation(0, "pose", true)->mixDuration = 0.2f;
  for (int i = 0; i < 30; ++i) frame();
  state.SetAnimation(0, "swing", true)->mixDuration = 0.2f;

  gAllocations = 0;
  gCounting = true;
  for (int i = 0; i < 120; ++i) frame();
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_GT(heard, 0);
}

}  // namespace
