#pragma once
// RectTransform — the layout rectangle of a UI object, placed relative to its parent's rectangle.
//
//   anchorMin / anchorMax     0–1 fractions of the parent rectangle the corners hang on
//   pivot                     0–1 point of this rectangle that sits at the object's position (rotation and
//                             scale turn about it)
//   anchoredPosition          the pivot's offset from the anchor reference point, parent units
//   sizeDelta                 size minus the anchors' spread (equals the size when both anchors coincide)
//   offsetMin / offsetMax     lower-left / upper-right corner offsets from the anchors (setters keep the
//                             other corner where it is)
//   rect()                    the rectangle in its own space: x, y = −pivot × size, width, height
//   GetLocalCorners / GetWorldCorners   bottom-left, top-left, top-right, bottom-right
//   WorldToLocal(point)       a world (screen) point in this rectangle's space (rotation and scale undone)
//   SetSizeWithCurrentAnchors(axis, size), SetInsetAndSizeFromParentEdge(edge, inset, size)
//
// Local scale and rotation stay on transform() (localScale, localEulerAngles.z). The rectangle owns the
// transform's local x and y: they are written from the anchors whenever the layout resolves. A move made
// on the transform directly (SetPosition, a position tween) is taken into anchoredPosition, and so is a
// place the transform had before the rectangle first resolved (unless an anchored position was set), and
// a change of parent that kept the world place (SetParent(parent, true)).
#include "Platform/Engine/Math.h"
#include "Platform/UI/Behaviour.h"

namespace Engine::UI {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Behaviour {
 public:
  BehaviourKind kind() const override { return BehaviourKind::RectTransform; }
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
  void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  void SetPivot(Vec2 v) { pivot_ = v; }
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }

  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);

  // Current rectangle in own space; resolves the parents' layout first.
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  void GetLocalCorners(Vec2 out[4]) const;
  void GetWorldCorners(Vec2 out[4]) const;
  Affine2D WorldMatrix() const;
  Vec2 WorldToLocal(Vec2 world) const;
  bool ContainsWorldPoint(Vec2 world) const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Anchors (0,0)–(1,1), pivot centre, zero offsets: covers the parent.
  void Stretch();

  // Layout internals, used by the canvas walk and layout groups.
  // Resolves this rectangle against its parent's size and writes the transform's local x, y.
  void Resolve(Vec2 parentSize, Vec2 parentPivot) const;
  Rect cachedRect() const { return rect_; }
  // The size the last canvas walk saw; answers whether it differs now (and remembers the new one).
  bool TakeWalkedSizeChange() const {
    bool changed = rect_.size() != walkedSize_;
    walkedSize_ = rect_.size();
    return changed;
  }
  void SetDrivingCanvas(Canvas* canvas) { drivingCanvas_ = canvas; }
  Canvas* drivingCanvas() const { return drivingCanvas_; }

 private:
  void ResolveChain() const;
  void Absorb() const;

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  mutable Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{100, 100};
  mutable Rect rect_{-50, -50, 100, 100};
  mutable Vec2 lastLocal_{0, 0};
  mutable Vec2 walkedSize_{-1, -1};
  mutable bool written_ = false;
  mutable const GameObject* lastParent_ = nullptr;
  bool explicitPosition_ = false;  // the anchored position was set before the first layout
  Canvas* drivingCanvas_ = nullptr;
};

}  // namespace Engine::UI
