// Sorting layers (a later layer draws on top whatever the orders), the scene's sprite mask clipping world
// renderers inside or outside it, and additive blending carried from a mesh to the draw list.
#include "Platform/UI/SortingLayer.h"
#include "UIFixture.h"

using Engine::Rect;
using Engine::Vec2;
using namespace Engine::UI;

namespace {

// Builds small scenes of sprites, canvases and masks, runs a frame and inspects the draw list that
// comes out. Every object under test by order or clipping has its own texture, and the helpers
// find its commands by that texture pointer. A command's index in the list stands for its drawing
// order, and its optional clip rectangle shows what a mask did. The layer list is shared static
// state, so the fixture sets it before each test and puts it back afterwards.
class LayersTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    // Position in the list is the layer's value, here Default 0, Character 1 and UI 2; a higher
    // value draws later. The base set-up runs first.
    SortingLayer::SetLayers({"Default", "Character", "UI"});
  }
  void TearDown() override {
    // Undone before the base class tears down. Left in place, the extra layer would carry over
    // into later tests in the same process.
    SortingLayer::SetLayers({"Default", "UI"});
    UIFixture::TearDown();
  }
  static Camera* MakeCamera() {
    auto* go = Engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform().localPosition = {0, 0, -10};
    auto* cam = go->AddComponent<Camera>();
    // Half the visible height in units: 720 pixels / (2 x 5) gives the scale.
    cam->orthographicSize = 5;  // 72 pixels a unit on the 1280 x 720 test screen
    return cam;
  }
  // A 1 x 1 unit sprite renderer at (x, 0) with its own texture, so its command is found by texture.
  struct Placed {
    SpriteRenderer* renderer;
    // Kept by the caller so that the address used to look up commands stays valid and is not
    // reused by another texture.
    std::shared_ptr<Texture> texture;
  };
  static Placed MakeSprite(const char* name, float x, const char* layer, int order) {
    auto tex = Texture::FromPixels(100, 100, {});
    auto* go = Engine::GameObject::Create(name);
    go->transform().localPosition = {x, 0, 0};
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(tex, {0, 0, 100, 100});
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return {sr, tex};
  }
  // The pointers lead into the current draw list, so use them before the next frame runs. Commands
  // without indices are left out, which makes an empty result mean that nothing was drawn.
  static std::vector<const DrawCommand*> CommandsOf(const Texture* t) {
    std::vector<const DrawCommand*> out;
    for (const auto& c : CurrentDrawList().commands())
      if (c.texture == t && c.indexCount > 0) out.push_back(&c);
    return out;
  }
  // Gives the first command with this texture, or -1 when there is none. Commands without indices
  // count here, unlike in CommandsOf.
  static int IndexOf(const Texture* t) {
    const auto& cmds = CurrentDrawList().commands();
    for (size_t i = 0; i < cmds.size(); ++i)
      if (cmds[i].texture == t) return int(i);
    return -1;
  }
};

TEST_F(LayersTest, ALaterLayerDrawsOnTopWhateverTheOrder) {
  struct Case {
    const char* what;
    const char* layerA;
    int orderA;
    const char* layerB;
    int orderB;
    bool aFirst;
  };
  // In the second row UI has value 2 and Character 1, so A draws last and its order of 0 against
  // 100 is not consulted. In the last row "Nowhere" takes value 0, below Character, so A comes
  // first despite its higher order.
  const Case cases[] = {
      {"same layer: by order", "Default", 5, "Default", 1, false},
      {"the later layer wins over a higher order", "UI", 0, "Character", 100, false},
      {"the earlier layer first", "Default", 100, "Character", -5, true},
      {"an unknown layer counts as Default", "Nowhere", 3, "Character", 0, true},
  };
  MakeCamera();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Placed a = MakeSprite("A", -1, c.layerA, c.orderA);
    Placed b = MakeSprite("B", 1, c.layerB, c.orderB);
    // Canvases follow the same rule within their pass.
    Canvas* ca = MakeCanvas("CanvasA");
    ca->sortingLayerName = c.layerA;
    ca->sortingOrder = c.orderA;
    auto* ia = MakeImage(ca->gameObject(), "ImageA", {0, 0, 10, 10});
    // Each image gets its own texture; with a shared one the two canvases could not be told apart
    // in the list.
    auto ta = Texture::FromPixels(4, 4, {});
    ia->sprite = Sprite::Create(ta, {0, 0, 4, 4});
    Canvas* cb = MakeCanvas("CanvasB");
    cb->sortingLayerName = c.layerB;
    cb->sortingOrder = c.orderB;
    auto* ib = MakeImage(cb->gameObject(), "ImageB", {0, 0, 10, 10});
    auto tb = Texture::FromPixels(4, 4, {});
    ib->sprite = Sprite::Create(tb, {0, 0, 4, 4});
    Frames(1);
    // Renderers are compared with renderers and canvases with canvases, because the two kinds are
    // drawn in separate passes.
    EXPECT_EQ(IndexOf(a.texture.get()) < IndexOf(b.texture.get()), c.aFirst) << "world renderers";
    EXPECT_EQ(IndexOf(ta.get()) < IndexOf(tb.get()), c.aFirst) << "canvases";
    // Removes this row's objects and runs a frame before the next row is built, so that rows do
    // not mix in one draw list.
    for (auto* go : {a.renderer->gameObject(), b.renderer->gameObject(), ca->gameObject(), cb->gameObject()})
      Engine::Destroy(go);
    Frames(1);
  }
}

TEST_F(LayersTest, UnknownLayersWarnOnceAndDefaultIsAlwaysThere) {
  // "Default" is missing from the argument and gets put in front, which moves Back to 1 and UI to
  // 2.
  SortingLayer::SetLayers({"Back", "UI"});
  EXPECT_EQ(SortingLayer::Layers(), (std::vector<std::string>{"Default", "Back", "UI"}));
  Engine::LogCapture log;
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("UI"), 2);
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nope"), 0);
  // The repeated lookup has the same result but must not add a second log line.
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nope"), 0);
  EXPECT_EQ(log.Count("SortingLayer: no layer 'Nope'; it draws as 'Default'"), 1);
}

TEST_F(LayersTest, TheSpriteMaskClipsRenderersInsideOrOutsideIt) {
  MakeCamera();
  Placed inside = MakeSprite("Inside", 0, "Default", 0);
  inside.renderer->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  Placed outside = MakeSprite("Outside", 0, "Default", 1);
  outside.renderer->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  Placed plain = MakeSprite("Plain", 0, "Default", 2);

  // This frame runs before any mask exists, to pin down both interactions without one.
  Frames(1);
  EXPECT_TRUE(CommandsOf(inside.texture.get()).empty()) << "inside a mask that is not there: nothing";
  ASSERT_EQ(CommandsOf(outside.texture.get()).size(), 1u);
  EXPECT_FALSE(CommandsOf(outside.texture.get())[0]->clip) << "outside a missing mask: everywhere";

  // A 2 x 2 unit mask centred on (1, 0): screen x 640 … 784, y 288 … 432.
  auto* maskGo = Engine::GameObject::Create("Mask");
  maskGo->transform().localPosition = {1, 0, 0};
  auto* mask = maskGo->AddComponent<SpriteMask>();
  mask->sprite = Sprite::Create(Texture::FromPixels(200, 200, {}), {0, 0, 200, 200});
  Frames(1);
  // The camera looks at the screen centre (640, 360), so the mask's centre is at 640 + 72 = 712
  // and its edges lie 72 pixels either side.
  const Rect hole{640, 288, 144, 144};
  auto in = CommandsOf(inside.texture.get());
  ASSERT_EQ(in.size(), 1u);
  ASSERT_TRUE(in[0]->clip);
  EXPECT_NEAR(in[0]->clip->x, hole.x, 1e-3);
  EXPECT_NEAR(in[0]->clip->width, hole.width, 1e-3);
  EXPECT_NEAR(in[0]->clip->y, hole.y, 1e-3);
  EXPECT_NEAR(in[0]->clip->height, hole.height, 1e-3);

  // Outside: strips that cover the screen less the hole, without overlapping.
  auto out = CommandsOf(outside.texture.get());
  // One strip for each side of the hole, so the same sprite is drawn four times under different
  // clips.
  ASSERT_EQ(out.size(), 4u);
  float area = 0;
  for (const DrawCommand* c : out) {
    ASSERT_TRUE(c->clip);
    area += c->clip->width * c->clip->height;
    const Rect& r = *c->clip;
    // The small margin lets a strip share an edge with the hole without counting as an overlap.
    const bool overlapsHole = r.x < hole.xMax() - 1e-3f && r.xMax() > hole.x + 1e-3f && r.y < hole.yMax() - 1e-3f &&
                              r.yMax() > hole.y + 1e-3f;
    EXPECT_FALSE(overlapsHole);
  }
  // 921600 − 20736 = 900864. Strips that overlapped one another would push the sum above this, and
  // a gap would leave it short.
  EXPECT_NEAR(area, 1280.0f * 720.0f - hole.width * hole.height, 1.0f);
  ASSERT_EQ(CommandsOf(plain.texture.get()).size(), 1u);
  EXPECT_FALSE(CommandsOf(plain.texture.get())[0]->clip);
}

// A graphic drawing one normal and one additive quad.
struct TwoBlends : Graphic {
  void PopulateMesh(MeshBuilder& mesh) const override {
    const Vec2 p[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    const Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    mesh.AddQuad(p, uv, Engine::Color::White());
    // The blend is a state of the builder that applies to the quads added after it, so it is set
    // between the quads and put back to Normal at the end.
    mesh.SetBlend(BlendMode::Additive);
    mesh.AddQuad(p, uv, Engine::Color::White());
    mesh.SetBlend(BlendMode::Normal);
  }
};

TEST_F(LayersTest, AdditiveTrianglesKeepTheirBlendIntoTheDrawListAndThroughAShadow) {
  Canvas* canvas = MakeCanvas();
  auto* rt = MakeRect(canvas->gameObject(), "G", {50, 50}, {10, 10});
  rt->gameObject()->AddComponent<TwoBlends>();
  auto* shadowed = MakeRect(canvas->gameObject(), "S", {100, 50}, {10, 10});
  shadowed->gameObject()->AddComponent<TwoBlends>();
  shadowed->gameObject()->AddComponent<Shadow>();
  auto* after = MakeImage(canvas->gameObject(), "After", {0, 0, 5, 5});
  (void)after;
  Frames(1);
  std::vector<BlendMode> blends;
  // Commands without indices draw nothing and would add entries that the expected list does not
  // have.
  for (const auto& c : CurrentDrawList().commands())
    if (c.indexCount > 0) blends.push_back(c.blend);
  // G: normal, additive; S: its shadow (normal, additive) then itself (normal, additive); After: normal.
  const std::vector<BlendMode> want{BlendMode::Normal, BlendMode::Additive, BlendMode::Normal, BlendMode::Additive,
                                    BlendMode::Normal, BlendMode::Additive, BlendMode::Normal};
  EXPECT_EQ(blends, want);
}

}  // namespace
