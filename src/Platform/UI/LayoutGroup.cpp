/*
 * Places an object's children in a row, a column or a grid by writing each one's inset and size
 * along both axes. Each arrangement gathers the eligible children, measures the room inside the
 * padding, and uses StartOffset where the block has to be aligned. Axis 0 is x and axis 1 is y
 * throughout, and y positions grow downwards from the top edge.
 */
#include "Platform/UI/LayoutGroup.h"

#include <cmath>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/RectTransform.h"

namespace Engine::UI {
namespace {
float At(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// The size a child has now, against its parent of the given size.
Vec2 ChildSize(const RectTransform& child, Vec2 parentSize) {
  // The anchors' share of the parent plus sizeDelta: anchors 0 to 1 in a width of 300 with
  // sizeDelta -20 give 280.
  return parentSize * (child.anchorMax() - child.anchorMin()) + child.sizeDelta();
}
}  // namespace

// Keeps child order, which is the layout order. Inactive children and those with an enabled,
// ignoring LayoutElement take up no room.
void LayoutGroup::Children(std::vector<RectTransform*>& out) const {
  out.clear();
  for (const auto& child : gameObject()->childrenOwned()) {
    if (!child->IsAlive() || !child->activeSelf()) continue;
    RectTransform* rt = nullptr;
    bool ignored = false;
    // Goes through all components without stopping at the rectangle, because a LayoutElement may
    // come after it.
    for (const auto& c : child->components()) {
      Behaviour* b = c->IsAlive() ? Behaviour::Of(c.get()) : nullptr;
      if (!b) continue;
      if (b->kind() == BehaviourKind::RectTransform && !rt) rt = static_cast<RectTransform*>(b);
      if (b->kind() == BehaviourKind::LayoutElement && b->enabled() && static_cast<LayoutElement*>(b)->ignoreLayout)
        ignored = true;
    }
    if (rt && !ignored) out.push_back(rt);
  }
}

void LayoutGroup::ArrangeNow() {
  if (auto* rt = GetComponent<RectTransform>()) Arrange(rt->rect().size());
}

// requiredSpace excludes padding. With size 200, padding 10 on each side and 100 required, the
// surplus is 80 and centring starts at 50. A negative surplus lets centred content overflow both
// sides equally.
float LayoutGroup::StartOffset(int axis, float requiredSpace, Vec2 size) const {
  float required = requiredSpace + (axis == 0 ? padding.horizontal() : padding.vertical());
  float surplus = At(size, axis) - required;
  int a = static_cast<int>(childAlignment);
  // The anchors are listed row by row, three to a row: MiddleRight is 5, so 5 % 3 gives 1.0 across
  // and 5 / 3 gives 0.5 down.
  float alignment = axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
  return (axis == 0 ? padding.left : padding.top) + surplus * alignment;
}

// Positions are measured from the parent's left edge (x) and top edge (y).
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, position, size);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(Vec2 size, int main) {
  std::vector<RectTransform*> children;
  Children(children);
  // Also protects the n - 1 below, which would wrap around for an unsigned zero.
  if (children.empty()) return;
  int cross = 1 - main;
  bool controlMain = main == 0 ? childControlWidth : childControlHeight;
  bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
  bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
  bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;
  float innerMain = At(size, main) - (main == 0 ? padding.horizontal() : padding.vertical());
  float innerCross = At(size, cross) - (cross == 0 ? padding.horizontal() : padding.vertical());
  size_t n = children.size();

  // A preferred size of 0 counts as set; only a negative one falls back to the child's current
  // size.
  auto preferred = [&](RectTransform* c, int axis) {
    if (auto* le = c->GetComponent<LayoutElement>(); le && le->enabled()) {
      float p = axis == 0 ? le->preferredWidth : le->preferredHeight;
      if (p >= 0) return p;
    }
    return At(ChildSize(*c, size), axis);
  };

  std::vector<float> sizes(n);
  float total = spacing * float(n - 1);
  for (size_t i = 0; i < n; ++i) {
    sizes[i] = preferred(children[i], main);
    total += sizes[i];
  }
  float surplus = innerMain - total;
  // Three children of 80 without spacing in 300 leave 60, a share of 20 each. Controlled children
  // grow to 100; others stay 80 inside a slot of 100.
  float share = (expandMain && surplus > 0) ? surplus / float(n) : 0;
  if (controlMain && expandMain && surplus > 0)
    for (auto& s : sizes) s += share;
  float used = total + ((controlMain && expandMain && surplus > 0) ? surplus : 0);
  // Without expansion the run of children is placed by the alignment; with it the run fills the room.
  float pos = (expandMain && surplus > 0) ? (main == 0 ? padding.left : padding.top) : StartOffset(main, used, size);

  int a = static_cast<int>(childAlignment);
  float crossAlign = cross == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
  for (size_t i = 0; i < n; ++i) {
    RectTransform* c = children[i];
    float slot = sizes[i] + ((!controlMain && expandMain && surplus > 0) ? share : 0);
    float mainSize = sizes[i];
    // Aligns an uncontrolled child within its wider slot: centred, 80 in 100 moves by 10.
    // Otherwise slot and size are equal and this adds nothing.
    float mainPos = pos + (slot - mainSize) * (main == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f);
    // Measured before the child is moved, because placing it rewrites the values its current size
    // comes from.
    float crossSize = controlCross ? (expandCross ? innerCross : preferred(c, cross)) : preferred(c, cross);
    float crossPos = (cross == 0 ? padding.left : padding.top) + (innerCross - crossSize) * crossAlign;
    SetChildAlongAxis(*c, main, mainPos, mainSize);
    SetChildAlongAxis(*c, cross, crossPos, crossSize);
    pos += slot + spacing;
  }
}

void GridLayoutGroup::Arrange(Vec2 size) {
  std::vector<RectTransform*> children;
  Children(children);
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  int countX = 1, countY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    countX = std::max(1, constraintCount);
    // Rounds up so a part-filled row counts: 7 children in 3 columns need 3 rows.
    countY = (n + countX - 1) / countX;
  } else if (constraint == Constraint::FixedRowCount) {
    countY = std::max(1, constraintCount);
    countX = (n + countY - 1) / countY;
  } else {
    auto fit = [](float room, float cell, float gap) {
      // n cells have only n - 1 gaps, so one gap is added to the room: 320 with cells of 100 and
      // gaps of 10 gives 330 / 110 = 3. The small extra absorbs rounding, and the result is at
      // least 1.
      return cell + gap <= 0 ? 1 : std::max(1, int(std::floor((room + gap + 0.001f) / (cell + gap))));
    };
    countX = fit(size.x - padding.horizontal(), cellSize.x, spacing.x);
    countY = fit(size.y - padding.vertical(), cellSize.y, spacing.y);
  }
  // Corner values encode right as the odd ones and lower as 2 and above.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int perMain, actualX, actualY;
  if (startAxis == StartAxis::Horizontal) {
    perMain = countX;
    // Limits the block to the columns in use, so alignment centres two children as two even when
    // five would fit.
    actualX = std::clamp(countX, 1, n);
    actualY = std::clamp(countY, 1, (n + perMain - 1) / perMain);
  } else {
    perMain = countY;
    actualY = std::clamp(countY, 1, n);
    actualX = std::clamp(countX, 1, (n + perMain - 1) / perMain);
  }
  Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
  Vec2 start{StartOffset(0, required.x, size), StartOffset(1, required.y, size)};
  for (int i = 0; i < n; ++i) {
    int x, y;
    if (startAxis == StartAxis::Horizontal) {
      x = i % perMain;
      y = i / perMain;
    } else {
      x = i / perMain;
      y = i % perMain;
    }
    // Mirrors the column for a right-hand start: of three, column 0 becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
    SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
  }
}

}  // namespace Engine::UI
