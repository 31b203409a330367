/*
 * Finds the overlapping pairs of enabled boxes in an update system and turns the changes since the
 * previous run into enter and exit calls. Enabling a box puts it on a shared list, and the first
 * one also registers the system. Disabling a box takes it off the list and sends the exits its
 * pairs are still owed. Receivers are called only after the shared state is up to date, because
 * they can destroy or disable boxes themselves.
 */
#include "Platform/Engine/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"

namespace Engine {
namespace {

// The boxes in the order they were enabled, and the pairs overlapping at the last test (earlier box first).
struct World {
  std::vector<Ref<BoxCollider2D>> boxes;
  // The raw pointers serve as keys for comparison and are not dereferenced; a box to call is
  // looked up in the list of Refs.
  std::set<std::pair<const BoxCollider2D*, const BoxCollider2D*>> touching;
  bool attached = false;
};

World& W() {
  static World* w = new World();
  return *w;
}

// A gap on either axis is enough to keep two boxes apart.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

// Every receiver on the object hears it; a receiver that destroys either object ends the telling.
template <typename Call>
void Tell(BoxCollider2D* to, BoxCollider2D* other, Call call) {
  Ref<BoxCollider2D> self(to), them(other);
  // Gathered before the first call, since a receiver may change the object's components while they
  // would be iterated.
  std::vector<Ref<Component>> listeners;
  for (const auto& c : to->gameObject()->components())
    if (c->IsAlive() && dynamic_cast<ITriggerReceiver2D*>(c.get())) listeners.emplace_back(c.get());
  for (const Ref<Component>& c : listeners) {
    if (!self || !them || !c) return;
    call(*dynamic_cast<ITriggerReceiver2D*>(c.get()), *them);
  }
}

void Enter(BoxCollider2D* a, BoxCollider2D* b) {
  Tell(a, b, [](ITriggerReceiver2D& r, BoxCollider2D& o) { r.OnTriggerEnter2D(o); });
  Tell(b, a, [](ITriggerReceiver2D& r, BoxCollider2D& o) { r.OnTriggerEnter2D(o); });
}

void Exit(BoxCollider2D* a, BoxCollider2D* b) {
  Tell(a, b, [](ITriggerReceiver2D& r, BoxCollider2D& o) { r.OnTriggerExit2D(o); });
  Tell(b, a, [](ITriggerReceiver2D& r, BoxCollider2D& o) { r.OnTriggerExit2D(o); });
}

void Test() {
  World& w = W();
  // Dropping dead boxes first is what lets the loops below use get() without a null check; no
  // receiver runs until they are done.
  std::erase_if(w.boxes, [](const Ref<BoxCollider2D>& b) { return !b; });
  std::vector<std::pair<Ref<BoxCollider2D>, Ref<BoxCollider2D>>> entered, left;
  std::set<std::pair<const BoxCollider2D*, const BoxCollider2D*>> now;
  const std::vector<Ref<BoxCollider2D>> boxes = w.boxes;
  for (size_t i = 0; i < boxes.size(); ++i) {
    // Starting behind i visits each pair once, earlier box first, which keeps the keys comparable
    // between runs.
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      BoxCollider2D* a = boxes[i].get();
      BoxCollider2D* b = boxes[j].get();
      // Pairs without a trigger are never recorded. If a touching pair loses its last trigger
      // flag, it drops out of the new set and gets an exit.
      if (!a->isTrigger && !b->isTrigger) continue;
      if (!Overlap(a->WorldBox(), b->WorldBox())) continue;
      now.insert({a, b});
      if (!w.touching.count({a, b})) entered.emplace_back(a, b);
    }
  }
  // Pairs that were touching and no longer are; both boxes are still enabled (a disabled one left the list).
  for (const auto& pair : w.touching) {
    if (now.count(pair)) continue;
    Ref<BoxCollider2D> a, b;
    for (const Ref<BoxCollider2D>& box : boxes) {
      if (box.get() == pair.first) a = box;
      if (box.get() == pair.second) b = box;
    }
    if (a && b) left.emplace_back(a, b);
  }
  // Must come before the calls: a receiver that disables a box reaches OnDisable, which has to
  // find and erase the current pairs, not those of the previous run.
  w.touching.swap(now);
  for (auto& [a, b] : left)
    if (a && b) Exit(a.get(), b.get());
  for (auto& [a, b] : entered)
    if (a && b) Enter(a.get(), b.get());
}

void Attach() {
  if (W().attached) return;
  // The reset hook leaves this flag set, so the system is added only once.
  W().attached = true;
  Runtime::AddSystem(FramePhase::Update, 50, "Physics 2D triggers", [] { Test(); });
}

// The constant exists to run the registration during static initialization.
const int kReset = Runtime::AddResetHook("Physics 2D", Runtime::kResetEngine, [] {
  W().boxes.clear();
  W().touching.clear();
});

}  // namespace

// Takes the absolute size but keeps the sign of the offset, so mirroring moves the box to the
// other side. At x = 10 with scale -2, size 3 and offset 1, the width is 6, the center 8 and the
// left edge 5.
Rect BoxCollider2D::WorldBox() const {
  const Vec3 at = transform().position();
  const Vec3 scale = transform().lossyScale();
  const float w = std::abs(size.x * scale.x);
  const float h = std::abs(size.y * scale.y);
  const float cx = at.x + offset.x * scale.x;
  const float cy = at.y + offset.y * scale.y;
  return {cx - w * 0.5f, cy - h * 0.5f, w, h};
}

void BoxCollider2D::OnEnable() {
  Attach();
  // An overlap that already exists is reported by the next Test, not here.
  W().boxes.emplace_back(this);
}

// A box that stops taking part ends its overlaps: both sides hear the exit now.
void BoxCollider2D::OnDisable() {
  World& w = W();
  std::erase_if(w.boxes, [this](const Ref<BoxCollider2D>& b) { return !b || b.get() == this; });
  // The partners are collected first and told after the loop, because a receiver may change the
  // touching set while it is being walked.
  std::vector<Ref<BoxCollider2D>> others;
  for (auto it = w.touching.begin(); it != w.touching.end();) {
    if (it->first == this || it->second == this) {
      const BoxCollider2D* other = it->first == this ? it->second : it->first;
      for (const Ref<BoxCollider2D>& b : w.boxes)
        if (b.get() == other) others.push_back(b);
      it = w.touching.erase(it);
    } else {
      ++it;
    }
  }
  for (const Ref<BoxCollider2D>& other : others)
    if (other) Exit(this, other.get());
}

}  // namespace Engine
