#pragma once
// Physics2D — the least 2D collision the game needs: boxes that report when they start and stop
// overlapping. No bodies, no forces, no contacts.
//
//   BoxCollider2D             an axis-aligned box about the object's world position: size × the world scale,
//                             moved by offset; isTrigger marks a trigger area
//   ITriggerReceiver2D        a component implementing it, on either object of a pair where at least one
//                             box is a trigger, hears OnTriggerEnter2D(other) when the boxes begin to
//                             overlap and OnTriggerExit2D(other) when they stop (or a box is disabled)
//
// Overlaps are tested once a frame, after the timed sequences (edges touching count as overlapping), in the
// order the boxes were enabled. Rotation is not applied. Frame thread only.
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Engine {

class BoxCollider2D : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset{0, 0};
  bool isTrigger = false;

  Rect WorldBox() const;  // lower-left corner, width, height

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class ITriggerReceiver2D {
 public:
  virtual ~ITriggerReceiver2D() = default;
  virtual void OnTriggerEnter2D(BoxCollider2D& /*other*/) {}
  virtual void OnTriggerExit2D(BoxCollider2D& /*other*/) {}
};

}  // namespace Engine
