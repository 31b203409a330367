#pragma once
// Layout groups — arrange the active children of an object each frame (the canvas walk runs them, parents
// before children). Disabling the component leaves the children where they were last put.
//
//   LayoutGroup              padding (left, right, top, bottom), childAlignment (TextAnchor)
//   HorizontalLayoutGroup / VerticalLayoutGroup
//                            spacing; childControlWidth/Height: sizes set by the group (preferred size of a
//                            LayoutElement, else an even share when forced to expand); childForceExpand*:
//                            spare room is shared out between children
//   GridLayoutGroup          cellSize, spacing, startCorner, startAxis, constraint (Flexible,
//                            FixedColumnCount, FixedRowCount) with constraintCount, childAlignment
//   LayoutElement            ignoreLayout; preferredWidth / preferredHeight (< 0: unset)
//
// Children are placed with anchors at the parent's top-left edge (SetInsetAndSizeFromParentEdge), so their
// anchoredPosition and sizeDelta afterwards say where the group put them.
#include "Platform/Engine/Math.h"
#include "Platform/UI/Behaviour.h"

namespace Engine::UI {

class RectTransform;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutElement : public Behaviour {
 public:
  BehaviourKind kind() const override { return BehaviourKind::LayoutElement; }
  bool ignoreLayout = false;
  float preferredWidth = -1;
  float preferredHeight = -1;
};

class LayoutGroup : public Behaviour {
 public:
  BehaviourKind kind() const override { return BehaviourKind::LayoutGroup; }
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children inside a rectangle of the given size (the walk passes the object's own size).
  virtual void Arrange(Vec2 size) = 0;
  // Arranges now, against the current rectangle (tests, code that reads positions before the frame ends).
  void ArrangeNow();

 protected:
  void Children(std::vector<RectTransform*>& out) const;
  float StartOffset(int axis, float requiredSpace, Vec2 size) const;
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;

 protected:
  void ArrangeAlong(Vec2 size, int mainAxis);
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void Arrange(Vec2 size) override { ArrangeAlong(size, 0); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void Arrange(Vec2 size) override { ArrangeAlong(size, 1); }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  StartAxis startAxis = StartAxis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void Arrange(Vec2 size) override;
};

}  // namespace Engine::UI
