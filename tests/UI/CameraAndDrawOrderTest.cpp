// The scene camera and the order of the frame's picture: world sprites through the camera first, then
// world-space canvases, then screen-space canvases by sorting order; nested canvases that override
// sorting; and the UI tween shortcuts moving rectangles and fills.
#include "Platform/Engine/Find.h"
#include "Platform/Tween/Tween.h"
#include "UIFixture.h"

using Engine::Rect;
using Engine::Vec2;
using namespace Engine::UI;

namespace {

class DrawOrderTest : public UITest::UIFixture {
 protected:
  static Camera* MakeCamera(float size) {
    auto* go = Engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    // The camera sits back along z, while the sprites and canvases in these tests stay at z 0.
    go->transform().localPosition = {0, 0, -10};
    auto* cam = go->AddComponent<Camera>();
    // The size is half the visible height in world units: 5 shows 10 units from bottom to top.
    cam->orthographicSize = size;
    return cam;
  }
  // Screen bounds of the vertices of draw command i.
  static Rect CommandBounds(size_t i) {
    // Reads the list of the latest frame, so a test must run Frames before it measures; at()
    // throws if there is no command i.
    const DrawList& list = CurrentDrawList();
    const DrawCommand& cmd = list.commands().at(i);
    // The bounds start inside out so that the first vertex replaces all four. A command without
    // indices would return a negative size.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (uint32_t k = 0; k < cmd.indexCount; ++k) {
      // Goes through the index buffer because the commands share one vertex array, and only the
      // vertices this command refers to may count.
      Vec2 p = list.vertices()[list.indices()[cmd.firstIndex + k]].position;
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

TEST_F(DrawOrderTest, WorldSpritesThroughTheCameraComeBeneathCanvases) {
  Camera* cam = MakeCamera(5);  // 720 pixels show 10 units: 72 pixels a unit
  EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 72.0f);
  EXPECT_NEAR(cam->aspect(), 1280.0f / 720.0f, 1e-6f);
  auto tex = Texture::FromPixels(100, 100, {});
  auto* spriteGo = Engine::GameObject::Create("Sprite");
  // At 72 pixels a unit, (2, 1) lands 144 pixels right of and 72 above the screen centre (640,
  // 360), at (784, 432).
  spriteGo->transform().localPosition = {2, 1, 0};
  auto* sr = spriteGo->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Create(tex, {0, 0, 100, 100});  // 1 x 1 unit at 100 pixels per unit
  Canvas* canvas = MakeCanvas();
  MakeImage(canvas->gameObject(), "Overlay", {0, 0, 50, 50});
  Frames(1);
  ASSERT_EQ(CurrentDrawList().commands().size(), 2u);
  // The texture identifies the sprite as the first command, which puts it beneath the overlay
  // image.
  EXPECT_EQ(CurrentDrawList().commands()[0].texture, tex.get());
  Rect world = CommandBounds(0);
  EXPECT_NEAR(world.center().x, 640 + 2 * 72, 1e-3f);
  EXPECT_NEAR(world.center().y, 360 + 1 * 72, 1e-3f);
  EXPECT_NEAR(world.width, 72, 1e-3f);
  EXPECT_EQ(CommandBounds(1), Rect(0, 0, 50, 50));
  // The camera moves the world, not the canvas.
  cam->transform().localPosition.x = 2;
  Frames(1);
  // The camera's x now equals the sprite's, so the sprite appears at the middle of the screen.
  EXPECT_NEAR(CommandBounds(0).center().x, 640, 1e-3f);
  EXPECT_EQ(CommandBounds(1), Rect(0, 0, 50, 50));
  // 72 pixels right of the centre is one unit, added to the camera's x of 2.
  EXPECT_NEAR(cam->ScreenToWorldPoint({640 + 72, 360}).x, 3.0f, 1e-5f);
}

TEST_F(DrawOrderTest, WorldSpaceCanvasIsPlacedInWorldUnits) {
  MakeCamera(5);
  auto* go = Engine::GameObject::Create("WorldCanvas");
  auto* canvas = go->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  // In world space these are units, not pixels: 4 x 2 units become 288 x 144 pixels.
  go->GetComponent<RectTransform>()->SetSizeDelta({4, 2});
  go->transform().localPosition = {-1, 0, 0};
  auto* child = Engine::GameObject::Create("Fill", go);
  // Stretched over the whole canvas, so the bounds of the image's command are those of the canvas.
  child->AddComponent<RectTransform>()->Stretch();
  child->AddComponent<Image>();
  Frames(1);
  ASSERT_EQ(CurrentDrawList().commands().size(), 1u);
  Rect r = CommandBounds(0);
  // Four units wide and centred on x = -1, the canvas starts at -3, which is pixel 640 - 216 =
  // 424.
  EXPECT_NEAR(r.x, 640 - 3 * 72, 1e-3f);
  EXPECT_NEAR(r.width, 4 * 72, 1e-3f);
  EXPECT_NEAR(r.height, 2 * 72, 1e-3f);
}

TEST_F(DrawOrderTest, NestedCanvasOverridingSortingDrawsAndIsHitInItsOwnOrder) {
  Canvas* low = MakeCanvas("Low");
  Canvas* high = MakeCanvas("High");
  high->sortingOrder = 5;
  RectTransform* nestRect = MakeRect(low->gameObject(), "Nested", {50, 50}, {100, 100});
  auto* nested = nestRect->gameObject()->AddComponent<Canvas>();
  nested->overrideSorting = true;
  nested->sortingOrder = 10;
  // All three images cover the point (50, 50), so the order of the hits depends on sorting alone.
  MakeImage(nestRect->gameObject(), "InNested", {0, 0, 100, 100})->rectTransform()->Stretch();
  MakeImage(low->gameObject(), "InLow", {0, 0, 100, 100});
  MakeImage(high->gameObject(), "InHigh", {0, 0, 100, 100});
  std::vector<std::string> names;
  for (const auto& hit : EventSystem::current().RaycastAll(Vec2{50, 50})) names.push_back(hit.gameObject->name());
  // Hits are listed front to back: order 10 comes before 5, although the nested canvas is a child
  // of the lowest one.
  EXPECT_EQ(names, (std::vector<std::string>{"InNested", "InHigh", "InLow"}));
  // The order of 10 stays set but no longer counts. The nested canvas takes its place within Low,
  // where it was created before InLow and so lies beneath it.
  nested->overrideSorting = false;
  names.clear();
  for (const auto& hit : EventSystem::current().RaycastAll(Vec2{50, 50})) names.push_back(hit.gameObject->name());
  EXPECT_EQ(names, (std::vector<std::string>{"InHigh", "InLow", "InNested"}));
}

TEST_F(DrawOrderTest, TweenShortcutsMoveRectanglesFadeAndFill) {
  Canvas* canvas = MakeCanvas();
  Image* image = MakeImage(canvas->gameObject(), "Bar", {0, 0, 100, 20});
  image->type = Image::Type::Filled;
  // Starts empty so that the fill tween has a distance to cover.
  image->SetFillAmount(0);
  Tween::FillAmount(*image, 1.0f, 0.5f);
  Tween::AnchorPos(*image->rectTransform(), {300, 200}, 0.5f);
  Tween::Fade(*image, 0.0f, 0.5f);
  // The three tweens run together on one image, and these frames must span at least their 0.5 s
  // for the exact end values to hold.
  Frames(40);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
  EXPECT_EQ(image->rectTransform()->anchoredPosition(), Vec2(300, 200));
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  // Killing by the object stops them, as for transform tweens.
  Tween::FillAmount(*image, 0.0f, 1.0f);
  // These frames must end before the one-second tween does, or Kill would find nothing left to
  // stop.
  Frames(10);
  // The tween was started on the image but is killed through its game object, and the result
  // counts the tweens stopped.
  EXPECT_GT(Tween::Kill(image->gameObject()), 0);
  float held = image->fillAmount();
  Frames(10);
  EXPECT_EQ(image->fillAmount(), held);
}

}  // namespace
