// Filled images: the area and extent of the geometry for linear and radial fills at 0, 0.5 and 1, and
// out-of-range amounts clamped with one log line.
#include <cmath>

#include "UIFixture.h"

using Engine::Vec2;
using namespace Engine::UI;

namespace {

// Populates a mesh straight from an Image and reduces it to a total triangle area and a bounding
// box, which the tests compare with values worked out by hand. The table test runs once per fill
// case, and the nine-slice test reads single vertices and index counts instead. Area alone would
// not show which side was filled, and extent alone would not show gaps, so the fill cases check
// both. Each mesh is populated after a call to rect(), because the geometry depends on a resolved
// rectangle.
struct Geometry {
  float area = 0;
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  size_t triangles = 0;
};

Geometry Measure(const Image& image) {
  MeshBuilder mesh;
  image.PopulateMesh(mesh);
  Geometry g;
  const auto& v = mesh.vertices();
  const auto& ix = mesh.indices();
  // Written as i + 2 < size because size() is unsigned: size() - 2 would wrap round on an empty
  // mesh.
  for (size_t i = 0; i + 2 < ix.size(); i += 3) {
    Vec2 a = v[ix[i]].position, b = v[ix[i + 1]].position, c = v[ix[i + 2]].position;
    // Half the absolute cross product, so winding does not matter. Triangles that overlap are
    // counted twice, so a full fill that measures 20000 has no doubled parts.
    g.area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    ++g.triangles;
  }
  // The extent takes in every vertex, even one that no triangle uses, so a stray vertex would
  // widen the box.
  for (const auto& p : v) {
    g.minX = std::min(g.minX, p.position.x);
    g.maxX = std::max(g.maxX, p.position.x);
    g.minY = std::min(g.minY, p.position.y);
    g.maxY = std::max(g.maxY, p.position.y);
  }
  return g;
}

struct FillCase {
  const char* name;
  Image::FillMethod method;
  // Numbered per method: 0 is left and 1 right for Horizontal, 0 is bottom and 1 top for Vertical,
  // and Radial360 has 0 at the bottom and 2 at the top.
  int origin;
  bool clockwise;
  float amount;
  float area;                    // of the 200 x 100 rectangle centred on the pivot: x −100..100, y −50..50
  float minX, maxX, minY, maxY;  // extent of the filled part (ignored when nothing is drawn)
};

const FillCase kFillCases[] = {
    {"horizontal_0", Image::FillMethod::Horizontal, 0, true, 0.0f, 0, 0, 0, 0, 0},
    {"horizontal_half_left", Image::FillMethod::Horizontal, 0, true, 0.5f, 10000, -100, 0, -50, 50},
    {"horizontal_half_right", Image::FillMethod::Horizontal, 1, true, 0.5f, 10000, 0, 100, -50, 50},
    {"horizontal_full", Image::FillMethod::Horizontal, 0, true, 1.0f, 20000, -100, 100, -50, 50},
    {"vertical_half_bottom", Image::FillMethod::Vertical, 0, true, 0.5f, 10000, -100, 100, -50, 0},
    {"vertical_half_top", Image::FillMethod::Vertical, 1, true, 0.5f, 10000, -100, 100, 0, 50},
    {"radial360_0", Image::FillMethod::Radial360, 0, true, 0.0f, 0, 0, 0, 0, 0},
    // From the bottom, clockwise: the left half first.
    {"radial360_half_cw", Image::FillMethod::Radial360, 0, true, 0.5f, 10000, -100, 0, -50, 50},
    {"radial360_half_ccw", Image::FillMethod::Radial360, 0, false, 0.5f, 10000, 0, 100, -50, 50},
    {"radial360_half_from_top", Image::FillMethod::Radial360, 2, true, 0.5f, 10000, 0, 100, -50, 50},
    {"radial360_full", Image::FillMethod::Radial360, 0, true, 1.0f, 20000, -100, 100, -50, 50},
    {"radial180_half_bottom", Image::FillMethod::Radial180, 0, true, 0.5f, 10000, -100, 0, -50, 50},
    {"radial90_full", Image::FillMethod::Radial90, 0, true, 1.0f, 20000, -100, 100, -50, 50},
};

class FillTable : public UITest::UIFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTable, GeometryCoversTheFilledPart) {
  const FillCase& c = GetParam();
  Canvas* canvas = MakeCanvas();
  // The first two numbers are the lower-left corner, but mesh positions are relative to the pivot,
  // so the 100, 100 does not show up in the expected extents.
  Image* image = MakeImage(canvas->gameObject(), "Fill", {100, 100, 200, 100});
  image->type = Image::Type::Filled;
  image->fillMethod = c.method;
  image->fillOrigin = c.origin;
  image->fillClockwise = c.clockwise;
  image->SetFillAmount(c.amount);
  image->rectTransform()->rect();  // resolve the layout
  Geometry g = Measure(*image);
  // Looser than the edge checks because area multiplies errors: 0.001 along a 200-unit edge
  // already changes it by 0.2.
  EXPECT_NEAR(g.area, c.area, 0.5f);
  // With nothing drawn the extents may still hold their inverted start values, so the empty cases
  // check the triangle count instead.
  if (c.area > 0) {
    EXPECT_NEAR(g.minX, c.minX, 1e-3f);
    EXPECT_NEAR(g.maxX, c.maxX, 1e-3f);
    EXPECT_NEAR(g.minY, c.minY, 1e-3f);
    EXPECT_NEAR(g.maxY, c.maxY, 1e-3f);
  } else {
    EXPECT_EQ(g.triangles, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Fills, FillTable, ::testing::ValuesIn(kFillCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ImageTest = UITest::UIFixture;

TEST_F(ImageTest, OutOfRangeFillIsClampedAndLoggedOnce) {
  Canvas* canvas = MakeCanvas();
  Image* image = MakeImage(canvas->gameObject(), "Bar", {0, 0, 100, 10});
  Engine::LogCapture capture;
  image->SetFillAmount(-0.5f);
  EXPECT_EQ(image->fillAmount(), 0.0f);
  image->SetFillAmount(3.0f);
  EXPECT_EQ(image->fillAmount(), 1.0f);
  image->SetFillAmount(0.25f);
  EXPECT_EQ(image->fillAmount(), 0.25f);
  // Two amounts were out of range, yet only the first, -0.5, is logged; 3.0 is clamped silently.
  EXPECT_EQ(capture.Lines().size(), 1u);
  EXPECT_TRUE(capture.ContainsSubstring("fill amount -0.5"));
}

TEST_F(ImageTest, NineSliceKeepsBordersAndStretchesTheMiddle) {
  Canvas* canvas = MakeCanvas();
  auto texture = Texture::FromPixels(30, 30, {});
  // Borders of 10 leave a 10 x 10 middle, which has to stretch to 280 x 80 in the 300 x 100 panel.
  auto sprite = Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
  Image* image = MakeImage(canvas->gameObject(), "Panel", {0, 0, 300, 100});
  image->sprite = sprite;
  image->type = Image::Type::Sliced;
  image->rectTransform()->rect();
  MeshBuilder mesh;
  image->PopulateMesh(mesh);
  ASSERT_EQ(mesh.indices().size(), 9u * 6u);
  // The bottom-left patch is 10 x 10 units and samples the texture's bottom-left 10 x 10 pixels.
  const auto& v = mesh.vertices();
  EXPECT_EQ(v[0].position, Vec2(-150, -50));
  EXPECT_EQ(v[2].position, Vec2(-140, -40));
  // Texture v runs downwards, so the bottom edge is 1, and 10 of 30 pixels up is 1 − 1/3 = 2/3.
  EXPECT_NEAR(v[0].uv.y, 1.0f, 1e-6f);
  EXPECT_NEAR(v[2].uv.x, 1.0f / 3.0f, 1e-6f);
  EXPECT_NEAR(v[2].uv.y, 2.0f / 3.0f, 1e-6f);
  image->fillCenter = false;
  // Emptied so that the next count covers the second pass alone: 48 indices, the centre's 6 fewer
  // than before.
  mesh.Clear();
  image->PopulateMesh(mesh);
  EXPECT_EQ(mesh.indices().size(), 8u * 6u);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
  Canvas* canvas = MakeCanvas();
  auto sprite = Sprite::Create(Texture::FromPixels(50, 100, {}), {0, 0, 50, 100});
  Image* image = MakeImage(canvas->gameObject(), "Icon", {0, 0, 200, 100});
  image->sprite = sprite;
  image->preserveAspect = true;
  image->rectTransform()->rect();
  Geometry g = Measure(*image);
  // The scale is the smaller of 200 / 50 and 100 / 100, so 1: the sprite stays 50 wide and is
  // centred, from −25 to 25.
  EXPECT_NEAR(g.maxX - g.minX, 50, 1e-4f);
  EXPECT_NEAR(g.maxY - g.minY, 100, 1e-4f);
  EXPECT_NEAR(g.minX, -25, 1e-4f);
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->sizeDelta(), Vec2(50, 100));
}

}  // namespace
