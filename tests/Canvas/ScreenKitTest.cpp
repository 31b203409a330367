// The screen kit: where each placement puts a widget, what shows when the art is there and when it is not,
// and that the widgets work (a button clicks once per click, a bar shows its value).
#include "Canvas/ButtonScaler.h"
#include "Canvas/ScreenKit.h"
#include "Platform/UI/Sprite.h"
#include "UI/UIFixture.h"

using Engine::PointerAction;
using Engine::Rect;
using Engine::Vec2;
using namespace Thrumbo::Kit;

namespace {

// Builds widgets with the kit's functions on a 1000 x 800 canvas and compares their rectangles,
// sprites, colours and behaviour with the definitions passed in. Widgets go under a parent placed
// away from the origin, so a position measured from the screen instead of the parent gives a wrong
// rectangle. Placement, art fallback, clicks and the remaining widgets each have a test, and only
// the last two step frames.
class ScreenKitTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UITest::UIFixture::SetUp();
    Engine::Screen::SetSize(1000, 800);
    root = MakeCanvas()->gameObject();
    // A parent that does not start at the screen's origin, so anchors are measured from it.
    parent = Box(root, {.name = "Parent", .anchor = {0, 0}, .at = {100, 50}, .box = {400, 300}, .pivot = {0, 0}})
                 ->gameObject();
  }
  static Rect Placed(const Engine::UI::Graphic* g) { return WorldRect(*g->rectTransform()); }
  Engine::GameObject* root = nullptr;
  Engine::GameObject* parent = nullptr;
};

TEST_F(ScreenKitTest, EachPlacementPutsTheWidgetWhereItSays) {
  // The parent's centre is (300, 200), so a centred 100 x 40 box starts at (250, 180). From the
  // top-right corner (500, 350), the offset (-60, -30) puts the box's centre at (440, 320) and its
  // corner at (390, 300). An area counts from the parent's bottom-left corner: (100 + 20, 50 +
  // 30). Stretch wins over area, and area over anchor and offset.
  struct Case {
    const char* name;
    BoxDef def;
    Rect expected;  // screen rectangle; the parent spans (100, 50)–(500, 350)
  } cases[] = {
      {"centre by default", {.box = {100, 40}}, {250, 180, 100, 40}},
      {"anchored top-right, offset", {.anchor = {1, 1}, .at = {-60, -30}, .box = {100, 40}}, {390, 300, 100, 40}},
      {"own pivot at the point",
       {.anchor = {0, 0}, .at = {10, 10}, .box = {100, 40}, .pivot = {0, 0}},
       {110, 60, 100, 40}},
      {"area from the bottom-left corner", {.area = Rect{20, 30, 50, 60}}, {120, 80, 50, 60}},
      {"area wins over the point fields",
       {.anchor = {1, 1}, .at = {500, 500}, .area = Rect{0, 0, 10, 10}},
       {100, 50, 10, 10}},
      {"stretch covers the parent",
       {.at = {500, 500}, .area = Rect{0, 0, 10, 10}, .stretch = true},
       {100, 50, 400, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::UI::RectTransform* rt = Box(parent, c.def);
    EXPECT_EQ(rt->gameObject()->parent(), parent);
    EXPECT_EQ(WorldRect(*rt), c.expected);
  }
}

TEST_F(ScreenKitTest, ArtShowsInItsOwnColoursAndMissingArtFallsBackToAQuad) {
  const Engine::Color tint{1, 0.5f, 0.5f, 1};
  // The rows give the order of choice: art that exists is drawn in white or its tint; if it is
  // missing, the fallback colour comes before the plain colour.
  struct Case {
    const char* name;
    PanelDef def;
    bool sprite;   // a sprite is drawn
    bool rounded;  // the made-in-code rounded shape
    Engine::Color colour;
  } cases[] = {
      {"art present", {.art = "Buttons/ButtonGreen"}, true, false, Engine::Color::White()},
      {"art present, tinted", {.art = "Buttons/ButtonGreen", .color = tint}, true, false, tint},
      {"art missing: the fallback",
       {.art = "Buttons/NoSuchButton", .color = tint, .fallback = kRed},
       false,
       false,
       kRed},
      {"art missing, no fallback: the colour", {.art = "Buttons/NoSuchButton", .color = tint}, false, false, tint},
      {"no art: the colour", {.color = kBlue}, false, false, kBlue},
      {"no art, rounded", {.color = kBlue, .rounded = true}, true, true, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::UI::Image* image = Panel(parent, c.def);
    EXPECT_EQ(image->sprite != nullptr, c.sprite);
    // Compared in both directions, so loaded art must not turn out to be the rounded shape either.
    EXPECT_EQ(image->sprite == RoundedShape(), c.rounded);
    if (c.rounded) {
      // Slicing keeps the corners from being stretched with the panel.
      EXPECT_EQ(image->type, Engine::UI::Image::Type::Sliced);
    }
    EXPECT_EQ(image->color, c.colour);
    EXPECT_TRUE(image->raycastTarget);
  }
  // Panels take pointer hits unless told not to; the loop above checked the default.
  EXPECT_FALSE(Panel(parent, {.raycast = false})->raycastTarget);
}

TEST_F(ScreenKitTest, ButtonClicksOncePerClickAndCarriesItsLabel) {
  int clicks = 0;
  Engine::UI::Button* button = Button(parent, {.name = "Play",
                                               .text = "Play",
                                               .art = "Buttons/ButtonGreen",
                                               .onClick = [&clicks] { ++clicks; },
                                               .box = {200, 100}});
  EXPECT_EQ(button->gameObject()->name(), "Play");
  EXPECT_NE(button->GetComponent<ButtonScaler>(), nullptr);
  auto* label = button->GetComponentInChildren<Engine::UI::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "Play");
  // No text size is given, so it comes from the box: 0.3 * 100 = 30.
  EXPECT_EQ(label->fontSize, 30);  // three tenths of the height
  // The label lies over the button and must not take the pointer hit in its place.
  EXPECT_FALSE(label->raycastTarget);
  Frames(1);
  const Vec2 at = WorldRect(*button->GetComponent<Engine::UI::RectTransform>()).center();
  // Press and release are queued in separate frames, at the same point. Two rounds tell one call
  // per click from a handler that fires twice, which would give 4, or only the first time.
  for (int i = 0; i < 2; ++i) {
    Engine::Input::QueuePointer(PointerAction::Down, Engine::Input::kMousePointer, at);
    Frames(1);
    Engine::Input::QueuePointer(PointerAction::Up, Engine::Input::kMousePointer, at);
    Frames(1);
  }
  EXPECT_EQ(clicks, 2);

  // Without the press effect there is no ButtonScaler on the button.
  Engine::UI::Button* bare = Button(parent, {.textSize = 12, .press = false});
  EXPECT_EQ(bare->GetComponent<ButtonScaler>(), nullptr);
  EXPECT_EQ(bare->GetComponentInChildren<Engine::UI::Text>(), nullptr);  // no text, no label
  auto* small = Button(parent, {.text = "x", .textSize = 12})->GetComponentInChildren<Engine::UI::Text>();
  ASSERT_NE(small, nullptr);
  // An explicit text size replaces the one derived from the height.
  EXPECT_EQ(small->fontSize, 12);
}

TEST_F(ScreenKitTest, LabelsIconsAndBarsTakeTheirDefinitions) {
  Engine::UI::Text* title = Label(parent, {.name = "Title", .text = "Hello", .size = 64});
  EXPECT_EQ(title->text, "Hello");
  EXPECT_EQ(title->fontSize, 64);
  EXPECT_EQ(title->alignment, Align::MiddleCenter);
  EXPECT_FALSE(title->raycastTarget);
  ASSERT_NE(title->font, nullptr);
  Engine::UI::Text* plain = Label(parent, {.bold = false});
  ASSERT_NE(plain->font, nullptr);
  // Labels are bold by default, so turning that off must pick another font.
  EXPECT_NE(plain->font, title->font);

  Engine::UI::Image* icon = Icon(parent, {.art = "Icons/Cross", .sprite = DiscShape()});
  EXPECT_EQ(icon->sprite, DiscShape());  // a sprite made in code wins over the art
  EXPECT_TRUE(icon->preserveAspect);
  EXPECT_FALSE(icon->raycastTarget);
  EXPECT_NE(Icon(parent, {.art = "Icons/Cross"})->sprite, nullptr);

  // Bar returns the fill image, not the bar itself. The name goes to the parent object, which also
  // carries the background image.
  Engine::UI::Image* fill =
      Bar(parent,
          {.name = "Loading", .value = 0.3f, .color = kGreen, .method = Fill::Vertical, .origin = 1, .box = {40, 200}});
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.3f);
  EXPECT_EQ(fill->type, Engine::UI::Image::Type::Filled);
  EXPECT_EQ(fill->fillMethod, Fill::Vertical);
  EXPECT_EQ(fill->fillOrigin, 1);
  EXPECT_EQ(fill->color, kGreen);
  Engine::GameObject* bar = fill->gameObject()->parent();
  EXPECT_EQ(bar->name(), "Loading");
  Frames(1);
  // The fill amount limits how much of the image is drawn, not its rectangle: at 0.3 it still
  // spans the full 40 x 200.
  EXPECT_EQ(Placed(fill), Placed(bar->GetComponent<Engine::UI::Image>()));  // the fill covers its back
  EXPECT_FLOAT_EQ(Bar(parent, {.value = 7})->fillAmount(), 1.0f);           // clamped to full
}

}  // namespace
