// Grid and linear layout groups place their active children.
#include "UIFixture.h"

using Engine::Rect;
using Engine::Vec2;
using namespace Engine::UI;

namespace {

// Lays out children with grid, horizontal and vertical groups and compares their world rectangles
// with positions worked out by hand. Each test builds a parent rectangle with a group on it, adds
// children whose own positions are placeholders, and runs a frame, during which the group places
// them. Screen y grows upwards, so a first row or a first vertical child has the largest y.
struct GridCase {
  const char* name;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::StartAxis axis;
  TextAnchor alignment;
  // Child 2 opens the second row. For upper_left_rows its y is 300 − 5 − 50 − 5 − 50 = 190;
  // starting from the right puts it in the other column, at 5 + 100 + 10 = 115.
  Vec2 thirdCell;  // bottom-left corner of child 2 in screen space
  // Child 4 is alone in the third row, one step of 55 further: 190 − 55 = 135, or 190 + 55 = 245
  // when rows start at the bottom. Centred, the 210 x 160 block sits in the 390 x 290 left by the
  // padding: x is 5 + 90 = 95, y is 5 + 65 = 70.
  Vec2 fifthCell;  // child 4
};

// The grid's rectangle: x 0..400, y 0..300; cells 100 x 50, spacing 10 x 5, two columns, padding 5.
const GridCase kGridCases[] = {
    {"upper_left_rows",
     GridLayoutGroup::Corner::UpperLeft,
     GridLayoutGroup::StartAxis::Horizontal,
     TextAnchor::UpperLeft,
     {5, 190},
     {5, 135}},
    {"upper_right_rows",
     GridLayoutGroup::Corner::UpperRight,
     GridLayoutGroup::StartAxis::Horizontal,
     TextAnchor::UpperLeft,
     {115, 190},
     {115, 135}},
    {"lower_left_rows",
     GridLayoutGroup::Corner::LowerLeft,
     GridLayoutGroup::StartAxis::Horizontal,
     TextAnchor::UpperLeft,
     {5, 190},
     {5, 245}},
    {"centred",
     GridLayoutGroup::Corner::UpperLeft,
     GridLayoutGroup::StartAxis::Horizontal,
     TextAnchor::MiddleCenter,
     {95, 125},
     {95, 70}},
};

class GridTable : public UITest::UIFixture, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTable, CellsFollowCornerAxisAndAlignment) {
  const GridCase& c = GetParam();
  Canvas* canvas = MakeCanvas();
  RectTransform* gridRect = MakeRect(canvas->gameObject(), "Grid", {200, 150}, {400, 300});
  auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 5};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->padding = {5, 5, 5, 5};
  grid->startCorner = c.corner;
  grid->startAxis = c.axis;
  grid->childAlignment = c.alignment;
  std::vector<RectTransform*> cells;
  // The 1 x 1 size differs from the cell size on purpose: the 100 x 50 checked below can only come
  // from the grid.
  for (int i = 0; i < 5; ++i) cells.push_back(MakeRect(gridRect->gameObject(), "Cell", {0, 0}, {1, 1}));
  Engine::GameObject::Create("NotALayoutChild", gridRect->gameObject());  // no rectangle: skipped
  Frames(1);
  Rect third = WorldRect(*cells[2]), fifth = WorldRect(*cells[4]);
  EXPECT_EQ(Vec2(third.x, third.y), c.thirdCell) << c.name;
  EXPECT_EQ(Vec2(fifth.x, fifth.y), c.fifthCell) << c.name;
  EXPECT_EQ(third.size(), Vec2(100, 50));
}

INSTANTIATE_TEST_SUITE_P(Grids, GridTable, ::testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

using LayoutTest = UITest::UIFixture;

TEST_F(LayoutTest, HorizontalGroupStacksAndSkipsInactiveChildren) {
  Canvas* canvas = MakeCanvas();
  RectTransform* row = MakeRect(canvas->gameObject(), "Row", {300, 50}, {600, 100});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->spacing = 10;
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  group->childAlignment = TextAnchor::MiddleLeft;
  RectTransform* a = MakeRect(row->gameObject(), "A", {0, 0}, {50, 20});
  RectTransform* hidden = MakeRect(row->gameObject(), "Hidden", {0, 0}, {70, 20});
  RectTransform* b = MakeRect(row->gameObject(), "B", {0, 0}, {80, 40});
  hidden->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_EQ(WorldRect(*a), Rect(0, 40, 50, 20));
  // B starts at 50 + 10 = 60, so the hidden child takes neither its width nor a gap; counted, it
  // would push B to 140. Centring a height of 40 in 100 gives y 30.
  EXPECT_EQ(WorldRect(*b), Rect(60, 30, 80, 40));
  // A disabled group leaves the children where they are.
  group->SetEnabled(false);
  hidden->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(WorldRect(*b), Rect(60, 30, 80, 40));
}

TEST_F(LayoutTest, VerticalGroupWithControlledSizesSharesTheHeight) {
  Canvas* canvas = MakeCanvas();
  RectTransform* column = MakeRect(canvas->gameObject(), "Column", {50, 100}, {100, 200});
  auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->childControlHeight = true;
  group->childControlWidth = true;
  group->spacing = 0;
  // Both children start with no size, so the rectangles below come wholly from the group: 200 / 2
  // = 100 high each, the first child on top.
  RectTransform* top = MakeRect(column->gameObject(), "Top", {0, 0}, {0, 0});
  RectTransform* bottom = MakeRect(column->gameObject(), "Bottom", {0, 0}, {0, 0});
  Frames(1);
  EXPECT_EQ(WorldRect(*top), Rect(0, 100, 100, 100));
  EXPECT_EQ(WorldRect(*bottom), Rect(0, 0, 100, 100));
}

}  // namespace
