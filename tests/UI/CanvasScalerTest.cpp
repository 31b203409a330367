// The canvas scaler's match factor against a 1920 x 1080 reference at three screen shapes.
#include <cmath>

#include "UIFixture.h"

using namespace Engine::UI;

namespace {

struct ScaleCase {
  int width, height;
  float match;
  float scale;
};

// Height 1080 throughout: width/ref = 0.5625, 1 and 1.6875; the scale is 2^lerp(log2 w, log2 h, match).
const ScaleCase kScaleCases[] = {
    {1080, 1080, 0.0f, 0.5625f}, {1080, 1080, 0.5f, 0.75f},    {1080, 1080, 1.0f, 1.0f},
    {1920, 1080, 0.0f, 1.0f},    {1920, 1080, 0.5f, 1.0f},     {1920, 1080, 1.0f, 1.0f},
    {3240, 1080, 0.0f, 1.6875f}, {3240, 1080, 0.5f, 1.29904f}, {3240, 1080, 1.0f, 1.0f},
};

class ScalerTable : public UITest::UIFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScalerTable, ScaleAndCanvasSizeFollowTheMatchFactor) {
  const ScaleCase& c = GetParam();
  Engine::Screen::SetSize(c.width, c.height);
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};
  scaler->matchWidthOrHeight = c.match;

  Engine::Rect r = canvas->rectTransform()->rect();
  EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
  EXPECT_NEAR(r.width, c.width / c.scale, 0.05f);
  EXPECT_NEAR(r.height, c.height / c.scale, 0.05f);
  // A child at the top-right corner of the canvas sits at the top-right pixel of the screen.
  RectTransform* corner = MakeRect(canvas->gameObject(), "Corner", {0, 0}, {0, 0}, {1, 1});
  Engine::Vec2 w[4];
  corner->GetWorldCorners(w);
  EXPECT_NEAR(w[2].x, c.width, 0.05f);
  EXPECT_NEAR(w[2].y, c.height, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Aspects, ScalerTable, ::testing::ValuesIn(kScaleCases));

class SizeWatcher : public Engine::Component, public IRectTransformDimensionsChange {
 public:
  int calls = 0;
  void OnRectTransformDimensionsChange() override { ++calls; }
};

using CanvasSizeTest = UITest::UIFixture;

TEST_F(CanvasSizeTest, CanvasHearsWhenTheScreenChangesItsSize) {
  Canvas* canvas = MakeCanvas();
  auto* watcher = canvas->gameObject()->AddComponent<SizeWatcher>();
  Frames(1);
  int first = watcher->calls;  // the first layout gives the canvas its size
  Frames(3);
  EXPECT_EQ(watcher->calls, first);
  Engine::Screen::SetSize(1080, 1920);
  Frames(2);
  EXPECT_EQ(watcher->calls, first + 1);
}

}  // namespace
