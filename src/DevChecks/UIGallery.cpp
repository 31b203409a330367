/*
 * Builds one canvas that shows the UI widgets at work: fills, text, buttons, dragging, layouts,
 * scrolling, tweens and an animator-driven panel, over a small world scene. Build makes the camera
 * and backdrop, then a centred stage, and passes that stage to one function per section; the
 * sections are independent of one another. What happens later is left to components and callbacks,
 * which hold Refs and test them before use, because they outlive the function that set them up.
 * Shared positions and timings come from GalleryLayout and GalleryTweens. The same Build serves
 * both BuildGallery, which creates its own root, and the registered template, which is given one.
 */
#include "DevChecks/UIGallery.h"

#include <cmath>

#include "Canvas/ScreenKit.h"
#include "DevChecks/CheckScenes.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Draggable.h"
#include "Platform/UI/UI.h"

namespace Thrumbo::DevChecks {
namespace {

using namespace Engine::UI;
using Engine::Color;
using Engine::Component;
using Engine::GameObject;
using Engine::Rect;
using Engine::Ref;
using Engine::Vec2;
using Engine::Vec3;

// ---- small behaviours of the gallery ----

class Spinner : public Component {
 public:
  // Set by Fills right after the component is added; until then Update does nothing.
  Image* image = nullptr;
  void Update() override {
    // One turn takes four seconds, then the fill drops back to 0: at 5 s the product is 1.25 and
    // the amount 0.25.
    if (image) image->SetFillAmount(float(std::fmod(Engine::Time::time() * 0.25, 1.0)));
  }
};

// Turns events fired by the panel's clips into status text. The names registered here have to
// match those given to Event() in AnimatedPanel letter for letter, and the component sits on the
// same object as the Animator.
class PanelEvents : public Component, public AnimationEventReceiver {
 public:
  // Assigned after AddComponent, so the handlers read it when an event arrives and do not capture
  // its value in Awake.
  Ref<Text> status;
  void Awake() override {
    RegisterAnimationEvent("PanelOpened", [this] {
      if (status) status->text = "Panel: open";
    });
    RegisterAnimationEvent("PanelClosed", [this] {
      if (status) status->text = "Panel: closed";
    });
  }
};

// ---- the parts ----

// Kit shorthands for the gallery's own style: panels are rounded, labels regular unless asked.
Image* Card(GameObject* parent, const char* name, Rect r, Color c, bool raycast = true) {
  // Raycasting is on by default. Cards that are mere background pass false, while the drop slot
  // and the scroll view keep it so that the pointer can find them.
  return Kit::Panel(parent, {.name = name, .color = c, .rounded = true, .raycast = raycast, .area = r});
}

Text* Caption(GameObject* parent, const char* name, Rect r, const std::string& text, int size,
              TextAnchor align = TextAnchor::MiddleCenter, Color c = Color::White(), bool bold = false) {
  return Kit::Label(parent,
                    {.name = name, .text = text, .size = size, .color = c, .align = align, .bold = bold, .area = r});
}

void Fills(GameObject* root) {
  Caption(root, "FillsTitle", {40, 600, 560, 30}, "Filled images", 20, TextAnchor::MiddleLeft, {1, 1, 1, 0.8f}, true);
  const float amounts[] = {0.25f, 0.5f, 0.75f, 1.0f};
  for (int i = 0; i < 4; ++i) {
    // A step of 105 leaves 15 between the 90-wide discs and puts the fourth at 365; the spinner at
    // x = 470 continues the same row.
    const Rect r{50.0f + i * 105.0f, 495, 90, 90};
    // Dividing by 3 carries the colour from the first shade at i = 0 exactly to the second at i =
    // 3.
    Image* fill = Kit::Bar(root, {.name = "Radial",
                                  .value = amounts[i],
                                  .color = Color::Lerp({0.25f, 0.75f, 1, 1}, {1, 0.35f, 0.55f, 1}, i / 3.0f),
                                  .back = {1, 1, 1, 0.12f},
                                  .method = Image::FillMethod::Radial360,
                                  .origin = 2,
                                  .sprite = Kit::DiscShape(),
                                  .area = r});
    // The parent of the returned image is the backing disc, so this renames the backing and not
    // the fill.
    fill->gameObject()->parent()->SetName("FillBack");
    // The four amounts are exact in binary, so the truncating cast gives 25, 50, 75 and 100.
    Caption(root, "Amount", {r.x, 465, 90, 24}, std::to_string(int(amounts[i] * 100)) + "%", 16);
  }
  // Starts at 0 with a clear backing, because the bar's value is overwritten in each Update of the
  // Spinner.
  Image* spin = Kit::Bar(root, {.name = "Spinner",
                                .value = 0,
                                .color = {1, 0.85f, 0.2f, 1},
                                .back = Color::Clear(),
                                .method = Image::FillMethod::Radial360,
                                .sprite = Kit::DiscShape(),
                                .area = Rect{470, 495, 90, 90}});
  spin->gameObject()->AddComponent<Spinner>()->image = spin;
  Caption(root, "SpinLabel", {470, 465, 90, 24}, "live", 16);
  // Linear bars.
  Card(root, "BarBack", {50, 425, 510, 26}, {1, 1, 1, 0.15f}, false);
  // Covers the same rectangle as the card above, which shows through as the unfilled part; that is
  // why its own backing is clear.
  Kit::Bar(root, {.name = "Bar",
                  .value = 0.6f,
                  .color = {0.45f, 0.95f, 0.55f, 1},
                  .back = Color::Clear(),
                  .area = Rect{50, 425, 510, 26}});
  Kit::Bar(root, {.name = "Column",
                  .value = 0.35f,
                  .color = {0.7f, 0.5f, 1, 1},
                  .back = Color::Clear(),
                  .method = Image::FillMethod::Vertical,
                  .area = Rect{575, 425, 26, 160}});
}

// Icons of the game's own art, when the content build has made them: the PNG path end to end.
void ContentIcons(GameObject* root) {
  const char* icons[] = {"Star", "Heart", "Coin", "Diamond", "Settings", "MusicOn", "Lock"};
  float x = 270;
  for (const char* name : icons) {
    auto sprite = Kit::Art(std::string("Icons/") + name);
    // Missing art is skipped without leaving a gap, since x moves on only after an icon is placed:
    // 36 for the icon and 8 between.
    if (!sprite) continue;
    Kit::Icon(root, {.name = name, .sprite = sprite, .area = Rect{x, 600, 36, 36}});
    x += 44;
  }
}

void Texts(GameObject* root) {
  Card(root, "TextCard", {660, 400, 580, 250}, {0, 0, 0, 0.35f}, false);
  Text* title = Caption(root, "Title", {660, 655, 580, 50}, "Thrumbo UI gallery", 36, TextAnchor::MiddleCenter,
                        {1, 0.92f, 0.55f, 1}, true);
  // Effects are components added to the text's own object, here and for the shadow further down.
  auto* outline = title->gameObject()->AddComponent<Outline>();
  outline->effectColor = {0.35f, 0.1f, 0.45f, 1};
  outline->effectDistance = {2, -2};
  Caption(root, "Paragraph", {680, 540, 540, 100},
          "Wrapped text flows onto as many lines as its rectangle needs. Ünïcödé works too: ♪ café – naïve.", 20,
          TextAnchor::UpperLeft);
  Caption(root, "Right", {680, 500, 540, 30}, "Right-aligned, coloured", 20, TextAnchor::MiddleRight,
          {0.5f, 0.9f, 1, 1});
  Kit::Panel(root,
             {.name = "BestFitBox", .color = {1, 1, 1, 0.08f}, .raycast = false, .area = Rect{680, 420, 250, 60}});
  // The label has the same rectangle as the box behind it. It asks for size 40, far too large for
  // 250 x 60, so that the best fit between 8 and 40 has something to do.
  Text* fit = Caption(root, "BestFit", {680, 420, 250, 60}, "Best fit shrinks this long label until it fits", 40);
  fit->resizeTextForBestFit = true;
  fit->resizeTextMinSize = 8;
  fit->resizeTextMaxSize = 40;
  Text* shadowed = Caption(root, "Shadowed", {950, 420, 270, 60}, "Shadowed bold", 26, TextAnchor::MiddleCenter,
                           Color::White(), true);
  shadowed->gameObject()->AddComponent<Shadow>()->effectDistance = {3, -3};
}

// A click pops the button's scale. The punch before it is completed first (back to scale 1), or the
// new one would start from a half-punched scale and settle there.
void PunchOnClick(Button& button) {
  // The listener keeps a Ref and not the Button reference, so a click handled after the object is
  // gone ends at the test.
  Ref<GameObject> go(button.gameObject());
  // Added next to any listener the button already has: the "Press me" button both counts and
  // punches on one click.
  button.onClick.AddListener([go] {
    if (!go) return;
    // The second argument asks for completion. A plain stop would leave the scale wherever the
    // punch had taken it.
    Tween::Kill(go.get(), true);
    Tween::PunchScale(go->transform(), {0.2f, 0.2f, 0}, GalleryTweens::kPunchSeconds, 8);
  });
}

void ButtonAndDrag(GameObject* root) {
  Text* count = Caption(root, "ClickCount", {60, 285, 240, 28}, "Clicks: 0", 18);
  // The counter lives on the heap and is owned by the click callback, because this function has
  // returned long before the first click.
  auto clicks = std::make_shared<int>(0);
  Ref<Text> countRef(count);
  Button* button = Kit::Button(root, {.name = "Button",
                                      .text = "Press me",
                                      .color = GalleryLayout::kButtonColor,
                                      .rounded = true,
                                      .textSize = 24,
                                      .textColor = {0.15f, 0.07f, 0.02f, 1},
                                      .press = false,
                                      .onClick =
                                          [clicks, countRef] {
                                            ++*clicks;
                                            if (countRef) countRef->text = "Clicks: " + std::to_string(*clicks);
                                          },
                                      .area = GalleryLayout::kButton});
  // Comes after Kit::Button, whose own press effect is switched off above, so the punch is the one
  // animation on this button's scale.
  PunchOnClick(*button);

  Image* slot = Card(root, "DropSlot", GalleryLayout::kDropSlot, {1, 1, 1, 0.35f});
  // Marks where the tile starts. The tile is its child, so the tile's resting place is given by
  // this box, and the faint mark stays visible while the tile is away.
  RectTransform* home = Kit::Box(root, {.name = "DragHome", .area = GalleryLayout::kDragItem});
  Image* homeMark = home->gameObject()->AddComponent<Image>();
  homeMark->color = {1, 1, 1, 0.1f};
  // The mark must not be hit by the pointer, or it could be taken for the target of a drop.
  homeMark->raycastTarget = false;
  Image* tile = Kit::Panel(
      home->gameObject(),
      {.name = "DragItem", .color = {0.4f, 0.6f, 1, 1}, .rounded = true, .box = GalleryLayout::kDragItem.size()});
  Kit::Label(tile->gameObject(), {.text = "Drag", .size = 20, .stretch = true});
  Text* status = Caption(root, "DragStatus", {330, 285, 270, 28}, "Drag the blue tile", 18);
  auto* drag = tile->gameObject()->AddComponent<Draggable>();
  Ref<Text> statusRef(status);
  // The slot is held as a Ref and compared by object in onDrop, so a drop on anything else, or on
  // nothing, counts as a miss.
  Ref<Image> slotRef(slot);
  drag->onBeginDrag = [statusRef](Draggable&) {
    if (statusRef) statusRef->text = "Dragging...";
  };
  drag->onDrop = [statusRef, slotRef](Draggable&, GameObject* target) {
    const bool onSlot = slotRef && target == slotRef->gameObject();
    // The colour is set on both outcomes, so a miss after an earlier hit also clears the green.
    if (slotRef) slotRef->color = onSlot ? Color{0.3f, 0.85f, 0.45f, 1} : Color{1, 1, 1, 0.35f};
    if (statusRef) statusRef->text = onSlot ? "Dropped on the slot" : "Missed: back home";
  };
}

void Grid(GameObject* root) {
  Image* back = Card(root, "GridBack", GalleryLayout::kGrid, {0, 0, 0, 0.3f}, false);
  // The layout group places the cells, so the rectangle given to each one below is a mere
  // placeholder.
  auto* grid = back->gameObject()->AddComponent<GridLayoutGroup>();
  // Eight cells in two columns make four rows. With spacing and padding they need 2 x 115 + 10 +
  // 28 = 268 in width and 4 x 43 + 30 + 28 = 230 in height, so changes here have to be checked
  // against GalleryLayout::kGrid.
  grid->cellSize = {115, 43};
  grid->spacing = {10, 10};
  grid->padding = {14, 14, 14, 14};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->childAlignment = TextAnchor::MiddleCenter;
  for (int i = 0; i < 8; ++i) {
    const float h = i / 8.0f;
    // Three sines a third of a turn apart give each cell its own hue. For i = 2, h is 0.25 and the
    // colour about (1, 0.26, 0.23), a red. As h stops at 7/8, the last cell does not repeat the
    // first.
    Image* cell = Card(back->gameObject(), "Cell", {0, 0, 10, 10},
                       {0.5f + 0.5f * std::sin(6.28f * h), 0.5f + 0.5f * std::sin(6.28f * (h + 0.33f)),
                        0.5f + 0.5f * std::sin(6.28f * (h + 0.66f)), 1});
    Kit::Label(cell->gameObject(),
               {.text = std::to_string(i + 1), .size = 26, .color = {0, 0, 0, 0.7f}, .stretch = true});
  }
}

void Scroll(GameObject* root) {
  Image* view = Card(root, "ScrollView", GalleryLayout::kScrollView, {0, 0, 0, 0.45f});
  // Clips the rows to the view; without it the tall column would be drawn over the rest of the
  // stage.
  view->gameObject()->AddComponent<RectMask>();
  // The height is worked out by hand from 20 rows at a pitch of 52, which is the row height 44
  // plus the spacing 8. Change the row count, height or spacing below and this has to follow. The
  // pivot at the top makes the column hang down from the view's upper edge.
  RectTransform* content = Kit::Box(
      view->gameObject(), {.name = "Content", .anchor = {0.5f, 1}, .box = {0, 20 * 52.0f + 10}, .pivot = {0.5f, 1}});
  // Anchored to both upper corners, so the content follows the view's width.
  content->SetAnchors({0, 1}, {1, 1});
  auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->padding = {10, 10, 10, 10};
  column->spacing = 8;
  // The group sets the width of the rows, which is why they are created with width 0. Heights are
  // not stretched, so each row keeps its 44.
  column->childControlWidth = true;
  column->childForceExpandHeight = false;
  for (int i = 0; i < 20; ++i) {
    Image* row =
        Kit::Panel(content->gameObject(), {.name = "Row",
                                           .color = i % 2 ? Color{0.3f, 0.35f, 0.5f, 1} : Color{0.25f, 0.45f, 0.55f, 1},
                                           .rounded = true,
                                           .box = {0, 44}});
    Kit::Label(row->gameObject(),
               {.text = "Scroll row " + std::to_string(i + 1), .size = 18, .bold = false, .stretch = true});
  }
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  // The view scrolls this transform, and it does so vertically only, as the next line turns the
  // other axis off.
  scroll->content = content;
  scroll->horizontal = false;
}

void AnimatedPanel(GameObject* root) {
  const Rect area = GalleryLayout::kPanelArea;
  Card(root, "PanelFrame", area, {0, 0, 0, 0.3f}, false);
  Button* button = Kit::Button(root, {.name = "PanelToggle",
                                      .text = "Toggle panel",
                                      .color = {0.85f, 0.85f, 0.9f, 1},
                                      .rounded = true,
                                      .textSize = 20,
                                      .textColor = {0.1f, 0.1f, 0.2f, 1},
                                      .press = false,
                                      .area = Rect{area.x + 20, area.yMax() - 60, area.width - 40, 44}});
  // The initial text repeats what PanelClosed writes, since no event has fired yet.
  Text* status = Caption(root, "PanelStatus", {area.x, area.y + 8, area.width, 26}, "Panel: closed", 18);

  Image* panel =
      Card(root, "AnimatedPanel", {area.x + 30, area.y + 60, area.width - 60, 200}, {0.95f, 0.4f, 0.6f, 1}, false);
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  // Alpha and the scale below equal the first keys of Open and the last keys of Close. The Idle
  // clip has no curves, so the closed look before the first click comes from these two lines.
  group->alpha = 0.25f;
  panel->transform().localScale = {0.6f, 0.6f, 1};
  Kit::Label(panel->gameObject(), {.text = "State machine", .size = 22, .stretch = true});

  auto open = std::make_shared<AnimationClip>();
  open->name = "Open";
  // The empty path addresses the animated object itself. The scale overshoots to 1.08 at 0.35 s
  // before settling at 1, and the event sits on the last key, so the status changes when the
  // movement is over.
  open->Curve("", AnimProperty::LocalScaleX, {{0, 0.6f}, {0.35f, 1.08f}, {0.5f, 1}},
              AnimationCurve::Interpolation::Smooth)
      .Curve("", AnimProperty::LocalScaleY, {{0, 0.6f}, {0.35f, 1.08f}, {0.5f, 1}},
             AnimationCurve::Interpolation::Smooth)
      .Curve("", AnimProperty::GroupAlpha, {{0, 0.25f}, {0.3f, 1}})
      .Curve("", AnimProperty::RotationZ, {{0, -8}, {0.5f, 0}})
      .Event(0.5f, "PanelOpened");
  auto close = std::make_shared<AnimationClip>();
  close->name = "Close";
  // Starts from the values on which Open ends and runs in 0.3 s, with its event at the end as
  // well.
  close->Curve("", AnimProperty::LocalScaleX, {{0, 1}, {0.3f, 0.6f}})
      .Curve("", AnimProperty::LocalScaleY, {{0, 1}, {0.3f, 0.6f}})
      .Curve("", AnimProperty::GroupAlpha, {{0, 1}, {0.3f, 0.25f}})
      .Event(0.3f, "PanelClosed");
  auto idle = std::make_shared<AnimationClip>();
  idle->name = "Idle";
  auto controller = std::make_shared<AnimatorController>();
  // One bool drives the whole machine. The transitions and the click handler refer to it by name,
  // so the strings have to agree.
  controller->AddBool("open");
  controller->AddState("Idle", idle);
  controller->AddState("Open", open);
  controller->AddState("Close", close);
  // Idle is left on the first click and no transition leads back to it; after that the panel
  // alternates between Open and Close.
  controller->AddTransition("Idle", "Open", {{"open", AnimatorCondition::Mode::If}});
  controller->AddTransition("Close", "Open", {{"open", AnimatorCondition::Mode::If}});
  controller->AddTransition("Open", "Close", {{"open", AnimatorCondition::Mode::IfNot}});
  // Added before the Animator that plays the clips, so the receiver is in place on the object
  // first.
  auto* events = panel->gameObject()->AddComponent<PanelEvents>();
  events->status = status;
  auto* animator = panel->gameObject()->AddComponent<Animator>();
  animator->controller = controller;
  Ref<Animator> a(animator);
  button->onClick.AddListener([a] {
    // Flips the stored value, so the button needs no state of its own and cannot drift from the
    // animator's.
    if (a) a->SetBool("open", !a->GetBool("open"));
  });
}

// A small round mark centred on `at` in its parent's centred coordinates. The transform gets the place
// too, so that a tween that starts before the first layout pass reads it.
RectTransform* Dot(GameObject* parent, const char* name, Vec2 at, float size, Color c) {
  Image* dot = Kit::Icon(parent, {.name = name, .sprite = Kit::DiscShape(), .color = c, .at = at, .box = {size, size}});
  dot->transform().localPosition = Vec3(at);
  return dot->rectTransform();
}

// The tween shortcuts at work: a punch on click, a shake every few seconds, a marker looping along a
// Catmull-Rom path through four marked points, and a ball hopping along a ground line and back.
void Tweens(GameObject* root) {
  using T = GalleryTweens;
  GameObject* panel = Card(root, "TweensBack", GalleryLayout::kTweens, {0, 0, 0, 0.3f}, false)->gameObject();
  Caption(panel, "TweensTitle", {14, 200, 150, 24}, "Tweens", 18, TextAnchor::MiddleLeft, {1, 1, 1, 0.8f}, true);

  PunchOnClick(*Kit::Button(panel, {.name = "PunchButton",
                                    .text = "Punch",
                                    .color = {0.3f, 0.85f, 0.75f, 1},
                                    .rounded = true,
                                    .textSize = 20,
                                    .textColor = {0.05f, 0.2f, 0.18f, 1},
                                    .press = false,
                                    .area = Rect{14, 132, 120, 50}}));

  Image* tile = Card(panel, "ShakeTile", {166, 129, 72, 56}, {0.65f, 0.45f, 1, 1}, false);
  Kit::Label(tile->gameObject(), {.text = "Shake", .size = 16, .stretch = true});
  // The pause is the period minus the shake, so that a whole loop lasts kShakeEvery. That holds as
  // long as kShakeEvery is not shorter than kShakeSeconds.
  Tween::NewSequence(tile->gameObject())
      .AppendInterval(T::kShakeEvery - T::kShakeSeconds)
      .Append(Tween::ShakePosition(tile->transform(), T::kShakeSeconds, {12, 5, 0}, 18))
      .SetLoops(-1);

  GameObject* pathArea = Kit::Box(panel, {.name = "PathDemo", .area = Rect{14, 14, 130, 104}})->gameObject();
  const std::vector<Vec3> points{{-48, -26}, {-14, 38}, {50, 22}, {22, -38}};
  // The curve the marker takes, traced faintly, then the points it passes through.
  std::vector<Vec3> loop{points.begin(), points.end()};
  // Repeating the first point closes the curve: four marks, five entries.
  loop.push_back(points.front());
  Tween::PathShape shape;
  shape.Build(loop, Tween::PathType::CatmullRom);
  // Equal steps along the length give evenly spaced dots. i / 40 stays below 1, because the end of
  // the loop is the start again and would get two dots.
  for (int i = 0; i < 40; ++i)
    Dot(pathArea, "PathTrace", shape.PointAtDistance(shape.Length() * i / 40).xy(), 3, {1, 1, 1, 0.3f});
  for (const Vec3& p : points) Dot(pathArea, "PathPoint", p.xy(), 9, {1, 1, 1, 0.75f});
  RectTransform* marker = Dot(pathArea, "PathMarker", points.front().xy(), 16, {1, 0.85f, 0.2f, 1});
  // The marker already stands on the first point, so the path is given from the second on and ends
  // back at the first. Each endless loop therefore starts where the last one stopped.
  Tween::LocalPath(marker->transform(), {loop.begin() + 1, loop.end()}, T::kPathSeconds).SetLoops(-1);

  GameObject* jumpArea = Kit::Box(panel, {.name = "JumpDemo", .area = Rect{154, 14, 104, 104}})->gameObject();
  // Measured from the middle of the jump area, 52 above its lower edge. The ground strip's upper
  // edge is at 52 - 38 = 14 from the bottom, and the ball's centre rests at -38 + 9 = -29, so the
  // ball touches the line.
  const float ground = -38, ball = 18;
  Kit::Panel(
      jumpArea,
      {.name = "JumpGround", .color = {1, 1, 1, 0.45f}, .raycast = false, .area = Rect{4, 52 + ground - 3, 96, 3}});
  RectTransform* jumper = Dot(jumpArea, "JumpBall", {-36, ground + ball / 2}, ball, {1, 0.45f, 0.35f, 1});
  // Two hops from x = -36 to 36. Yoyo plays them backwards on every second loop, so the ball
  // returns the way it came instead of jumping to the start.
  Tween::LocalJump(jumper->transform(), {36, ground + ball / 2, 0}, T::kJumpPower, 2, T::kJumpSeconds)
      .SetLoops(-1, Tween::LoopType::Yoyo);
}

void World() {
  auto* cameraGo = GameObject::Create("Main Camera");
  cameraGo->tag = "MainCamera";
  // Set back along z, since the spots lie at z = 0.
  cameraGo->transform().localPosition = {0, 0, -10};
  auto* camera = cameraGo->AddComponent<Camera>();
  camera->orthographicSize = 5;
  camera->backgroundColor = {0.11f, 0.13f, 0.22f, 1};
  // A soft disc: full alpha inside, fading towards the rim.
  static const auto disc = [] {
    // The static makes the texture once, on the first build; the three spots and later builds
    // share it.
    constexpr int kSize = 256;
    // All channels start at 255 and the loop writes alpha alone, so the disc is white and takes on
    // each renderer's colour.
    std::vector<uint8_t> px(size_t(kSize) * kSize * 4, 255);
    const float r = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
        // The first factor cuts the disc off with an edge one pixel wide; the second falls from 1
        // at the centre to 0.35 at the rim. At d = 64, half the radius, alpha is 0.35 + 0.65 x 0.5
        // = 0.675, stored as 172.
        const float a = Engine::Clamp01(r - d) * (0.35f + 0.65f * Engine::Clamp01(1 - d / r));
        px[(size_t(y) * kSize + x) * 4 + 3] = uint8_t(std::lround(a * 255));
      }
    return Sprite::Create(Texture::FromPixels(kSize, kSize, std::move(px)), {0, 0, float(kSize), float(kSize)});
  }();
  const struct {
    Vec3 at;
    float scale;
    Color color;
  } spots[] = {{{-6.5f, 3.2f, 0}, 3.2f, {0.35f, 0.3f, 0.8f, 0.55f}},
               {{6.8f, -3.0f, 0}, 4.0f, {0.8f, 0.3f, 0.5f, 0.45f}},
               {{1.5f, 4.5f, 0}, 2.0f, {0.2f, 0.7f, 0.8f, 0.35f}}};
  for (const auto& s : spots) {
    auto* go = GameObject::Create("WorldSpot");
    go->transform().localPosition = s.at;
    go->transform().localScale = {s.scale, s.scale, 1};
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = disc;
    r->color = s.color;
  }
}

void Build(GameObject* canvasGo) {
  World();
  canvasGo->AddComponent<Canvas>();
  auto* scaler = canvasGo->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = GalleryLayout::kReference;
  // The whole 1280 x 720 stage stays in view whatever the window's shape.
  scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  // Needed for the pointer to reach the buttons, the draggable tile and the scroll view.
  canvasGo->AddComponent<GraphicRaycaster>();
  // The widgets sit in a 1280 x 720 area centred on the canvas; children of the stage are placed from its
  // bottom-left corner.
  GameObject* stage = Kit::Box(canvasGo, {.name = "Stage", .box = GalleryLayout::kReference})->gameObject();
  Fills(stage);
  ContentIcons(stage);
  Texts(stage);
  ButtonAndDrag(stage);
  Grid(stage);
  Tweens(stage);
  Scroll(stage);
  AnimatedPanel(stage);
}

const CheckScene kScene{"UIGallery", "every UI widget", [](Engine::Scene&) { BuildGallery(); },
                        [] {
                          // Install and the template registration belong to this scene's setup,
                          // apart from the callback that builds it.
                          Install();
                          RegisterGalleryTemplate();
                        }};

}  // namespace

void BuildGallery() {
  // Opened before the root is created and held until the whole gallery stands. The template
  // callback below opens no scope of its own.
  Engine::BuildScope build;
  Build(GameObject::Create("GalleryCanvas"));
}

void RegisterGalleryTemplate() {
  // Fills the root it is handed and creates no canvas object, so the root must not already carry
  // the components that Build adds. The camera and the spots are still created as objects of their
  // own, outside that root.
  Engine::Resources::RegisterTemplate("UIGallery", [](GameObject& root) { Build(&root); });
}

}  // namespace Thrumbo::DevChecks
