#include "DevChecks/UIGallery.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "DevChecks/CheckScenes.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/UI.h"

extern char** environ;

namespace Engine::UI {
namespace {

// ---- art made in code when the content is not there ----

std::shared_ptr<const Sprite> RoundedPanel(int size, float radius) {
  std::vector<uint8_t> px(size_t(size) * size * 4, 255);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float cx = std::clamp(x + 0.5f, radius, size - radius), cy = std::clamp(y + 0.5f, radius, size - radius);
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      px[(size_t(y) * size + x) * 4 + 3] = uint8_t(std::lround(Clamp01(radius - d + 0.5f) * 255));
    }
  auto sprite = Sprite::Create(Texture::FromPixels(size, size, std::move(px)), {0, 0, float(size), float(size)},
                               {0.5f, 0.5f}, 100, {radius, radius, radius, radius});
  sprite->name = "RoundedPanel";
  return sprite;
}

std::shared_ptr<const Sprite> Disc(int size) {
  std::vector<uint8_t> px(size_t(size) * size * 4, 255);
  float r = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      float a = Clamp01(r - d) * (0.35f + 0.65f * Clamp01(1 - d / r));
      px[(size_t(y) * size + x) * 4 + 3] = uint8_t(std::lround(a * 255));
    }
  return Sprite::Create(Texture::FromPixels(size, size, std::move(px)), {0, 0, float(size), float(size)});
}

std::shared_ptr<const Sprite> SolidDisc(int size) {
  std::vector<uint8_t> px(size_t(size) * size * 4, 255);
  float r = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      px[(size_t(y) * size + x) * 4 + 3] = uint8_t(std::lround(Clamp01(r - std::hypot(x + 0.5f - r, y + 0.5f - r)) * 255));
  return Sprite::Create(Texture::FromPixels(size, size, std::move(px)), {0, 0, float(size), float(size)});
}

std::shared_ptr<const Sprite> PanelSprite() {
  if (!Resources::Resolve("UI/Panel", {".png"}).empty())
    if (auto s = Sprite::Load("UI/Panel")) return s;
  static auto made = RoundedPanel(48, 14);
  return made;
}

// The font from the resource store, else the system's DejaVu found through XDG_DATA_DIRS or fontconfig.
std::optional<std::filesystem::path> FontFromFontconfig(const std::string& family) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::string format = "%{file}";
  const char* argv[] = {"fc-match", "-f", format.c_str(), family.c_str(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, "fc-match", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string out;
  if (rc == 0) {
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, size_t(n));
    int status = 0;
    waitpid(pid, &status, 0);
  }
  close(fds[0]);
  std::error_code ec;
  if (out.empty() || !std::filesystem::is_regular_file(out, ec)) return std::nullopt;
  return std::filesystem::path(out);
}

std::shared_ptr<const Font> LoadFont(const std::string& file, const std::string& family) {
  if (!Resources::Resolve("Fonts/" + file, {".ttf"}).empty())
    if (auto f = Font::Load("Fonts/" + file)) return f;
  std::error_code ec;
  if (const char* dirs = std::getenv("XDG_DATA_DIRS"); dirs && *dirs) {
    std::stringstream list(dirs);
    std::string dir;
    while (std::getline(list, dir, ':')) {
      auto candidate = std::filesystem::path(dir) / "fonts" / "truetype" / "dejavu" / (file + ".ttf");
      if (std::filesystem::is_regular_file(candidate, ec)) return Font::FromFile(candidate);
    }
  }
  if (auto found = FontFromFontconfig(family)) return Font::FromFile(*found);
  Log::Warning(Log::Format("Gallery: no font '{0}' in Resources/Fonts or on the system; text is not drawn", file));
  return nullptr;
}

// ---- small behaviours of the gallery ----

class Spinner : public Component {
 public:
  Image* image = nullptr;
  void Update() override {
    if (image) image->SetFillAmount(float(std::fmod(Time::time() * 0.25, 1.0)));
  }
};

// Picked up from its home slot, follows the pointer above everything, then returns home; reports where
// it was dropped.
class DragItem : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> home;
  Ref<Canvas> canvas;
  Ref<Text> status;
  Ref<Image> slot;
  Ref<Image> background;

  void OnBeginDrag(PointerEventData&) override {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt || !canvas) return;
    RectTransform* top = canvas->rectTransform();
    Vec2 world = rt->WorldMatrix().Apply({0, 0});
    gameObject()->SetParent(canvas->gameObject());
    gameObject()->SetAsLastSibling();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetAnchoredPosition(top->WorldToLocal(world));
    if (background) background->maskable = false;
    Say("Dragging...");
  }
  void OnDrag(PointerEventData& d) override {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt || !canvas) return;
    rt->SetAnchoredPosition(rt->anchoredPosition() + d.delta / canvas->scaleFactor());
  }
  void OnEndDrag(PointerEventData& d) override {
    GameObject* target = nullptr;
    for (const auto& hit : EventSystem::current().RaycastAll(d.position))
      if (hit.gameObject != gameObject() && !IsChild(hit.gameObject)) {
        target = hit.gameObject;
        break;
      }
    if (home) {
      gameObject()->SetParent(home->gameObject());
      if (auto* rt = GetComponent<RectTransform>()) {
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetAnchoredPosition({0, 0});
      }
    }
    if (background) background->maskable = true;
    bool onSlot = slot && target == slot->gameObject();
    if (slot) slot->color = onSlot ? Color{0.3f, 0.85f, 0.45f, 1} : Color{1, 1, 1, 0.35f};
    Say(onSlot ? "Dropped on the slot" : "Missed: back home");
  }

 private:
  bool IsChild(GameObject* o) const {
    for (GameObject* p = o; p; p = p->parent())
      if (p == gameObject()) return true;
    return false;
  }
  void Say(const char* text) {
    if (status) status->text = text;
  }
};

class PanelEvents : public Component, public AnimationEventReceiver {
 public:
  Ref<Text> status;
  void Awake() override {
    RegisterAnimationEvent("PanelOpened", [this] { if (status) status->text = "Panel: open"; });
    RegisterAnimationEvent("PanelClosed", [this] { if (status) status->text = "Panel: closed"; });
  }
};

// ---- builders ----

struct Kit {
  GameObject* root;
  Canvas* canvas;
  std::shared_ptr<const Font> regular, bold;
  std::shared_ptr<const Sprite> panel;
  std::shared_ptr<const Sprite> disc;
};

RectTransform* Place(GameObject* parent, const char* name, Rect r) {
  auto* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchoredPosition(r.center());
  rt->SetSizeDelta(r.size());
  return rt;
}

Image* Panel(const Kit& k, GameObject* parent, const char* name, Rect r, Color c) {
  Image* img = Place(parent, name, r)->gameObject()->AddComponent<Image>();
  img->sprite = k.panel;
  img->type = Image::Type::Sliced;
  img->color = c;
  return img;
}

Text* Label(const Kit& k, GameObject* parent, const char* name, Rect r, const std::string& text, int size,
            TextAnchor align = TextAnchor::MiddleCenter, Color c = Color::White(), bool bold = false) {
  Text* t = Place(parent, name, r)->gameObject()->AddComponent<Text>();
  t->font = bold ? k.bold : k.regular;
  t->text = text;
  t->fontSize = size;
  t->alignment = align;
  t->color = c;
  t->raycastTarget = false;
  return t;
}

Text* Stretched(const Kit& k, GameObject* parent, const std::string& text, int size, Color c, bool bold = true) {
  auto* go = GameObject::Create("Label", parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->Stretch();
  Text* t = go->AddComponent<Text>();
  t->font = bold ? k.bold : k.regular;
  t->text = text;
  t->fontSize = size;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = c;
  t->raycastTarget = false;
  return t;
}

void Fills(const Kit& k) {
  GameObject* root = k.root;
  Label(k, root, "FillsTitle", {40, 600, 560, 30}, "Filled images", 20, TextAnchor::MiddleLeft, {1, 1, 1, 0.8f}, true);
  const float amounts[] = {0.25f, 0.5f, 0.75f, 1.0f};
  for (int i = 0; i < 4; ++i) {
    Rect r{50.0f + i * 105.0f, 495, 90, 90};
    Image* back = Place(root, "FillBack", r)->gameObject()->AddComponent<Image>();
    back->sprite = k.disc;
    back->color = {1, 1, 1, 0.12f};
    back->raycastTarget = false;
    Image* fill = Place(root, "Radial", r)->gameObject()->AddComponent<Image>();
    fill->sprite = k.disc;
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Radial360;
    fill->fillOrigin = 2;
    fill->SetFillAmount(amounts[i]);
    fill->color = Color::Lerp({0.25f, 0.75f, 1, 1}, {1, 0.35f, 0.55f, 1}, i / 3.0f);
    Label(k, root, "Amount", {r.x, 465, 90, 24}, std::to_string(int(amounts[i] * 100)) + "%", 16);
  }
  Rect spinRect{470, 495, 90, 90};
  Image* spin = Place(root, "Spinner", spinRect)->gameObject()->AddComponent<Image>();
  spin->sprite = k.disc;
  spin->type = Image::Type::Filled;
  spin->fillMethod = Image::FillMethod::Radial360;
  spin->color = {1, 0.85f, 0.2f, 1};
  spin->gameObject()->AddComponent<Spinner>()->image = spin;
  Label(k, root, "SpinLabel", {470, 465, 90, 24}, "live", 16);
  // Linear bars.
  Image* barBack = Panel(k, root, "BarBack", {50, 425, 510, 26}, {1, 1, 1, 0.15f});
  barBack->raycastTarget = false;
  Image* bar = Place(root, "Bar", {50, 425, 510, 26})->gameObject()->AddComponent<Image>();
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.6f);
  bar->color = {0.45f, 0.95f, 0.55f, 1};
  Image* column = Place(root, "Column", {575, 425, 26, 160})->gameObject()->AddComponent<Image>();
  column->type = Image::Type::Filled;
  column->fillMethod = Image::FillMethod::Vertical;
  column->SetFillAmount(0.35f);
  column->color = {0.7f, 0.5f, 1, 1};
}

// Icons of the game's own art, when the content build has made them: the PNG path end to end.
void ContentIcons(const Kit& k) {
  const char* icons[] = {"Star", "Heart", "Coin", "Diamond", "Settings", "MusicOn", "Lock"};
  float x = 270;
  for (const char* name : icons) {
    std::string path = std::string("Images/Icons/") + name;
    if (Resources::Resolve(path, {".png"}).empty()) continue;
    auto sprite = Sprite::Load(path);
    if (!sprite) continue;
    Image* icon = Place(k.root, name, {x, 600, 36, 36})->gameObject()->AddComponent<Image>();
    icon->sprite = sprite;
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    x += 44;
  }
}

void Texts(const Kit& k) {
  GameObject* root = k.root;
  Image* card = Panel(k, root, "TextCard", {660, 400, 580, 250}, {0, 0, 0, 0.35f});
  card->raycastTarget = false;
  Text* title = Label(k, root, "Title", {660, 655, 580, 50}, "Thrumbo UI gallery", 36, TextAnchor::MiddleCenter,
                      {1, 0.92f, 0.55f, 1}, true);
  auto* outline = title->gameObject()->AddComponent<Outline>();
  outline->effectColor = {0.35f, 0.1f, 0.45f, 1};
  outline->effectDistance = {2, -2};
  Label(k, root, "Paragraph", {680, 540, 540, 100},
        "Wrapped text flows onto as many lines as its rectangle needs. Ünïcödé works too: ♪ café – naïve.", 20,
        TextAnchor::UpperLeft);
  Label(k, root, "Right", {680, 500, 540, 30}, "Right-aligned, coloured", 20, TextAnchor::MiddleRight,
        {0.5f, 0.9f, 1, 1});
  Image* fitBox = Place(root, "BestFitBox", {680, 420, 250, 60})->gameObject()->AddComponent<Image>();
  fitBox->color = {1, 1, 1, 0.08f};
  fitBox->raycastTarget = false;
  Text* fit = Label(k, root, "BestFit", {680, 420, 250, 60}, "Best fit shrinks this long label until it fits", 40,
                    TextAnchor::MiddleCenter, {1, 1, 1, 1});
  fit->resizeTextForBestFit = true;
  fit->resizeTextMinSize = 8;
  fit->resizeTextMaxSize = 40;
  Text* shadowed = Label(k, root, "Shadowed", {950, 420, 270, 60}, "Shadowed bold", 26, TextAnchor::MiddleCenter,
                         {1, 1, 1, 1}, true);
  shadowed->gameObject()->AddComponent<Shadow>()->effectDistance = {3, -3};
}

// A click pops the button's scale. The punch before it is completed first (back to scale 1), or the
// new one would start from a half-punched scale and settle there.
void PunchOnClick(Button& button) {
  Ref<GameObject> go(button.gameObject());
  button.onClick.AddListener([go] {
    if (!go) return;
    Tween::Kill(go.get(), true);
    Tween::PunchScale(go->transform(), {0.2f, 0.2f, 0}, GalleryTweens::kPunchSeconds, 8);
  });
}

void ButtonAndDrag(const Kit& k) {
  GameObject* root = k.root;
  Image* face = Panel(k, root, "Button", GalleryLayout::kButton, GalleryLayout::kButtonColor);
  auto* button = face->gameObject()->AddComponent<Button>();
  PunchOnClick(*button);
  Stretched(k, face->gameObject(), "Press me", 24, {0.15f, 0.07f, 0.02f, 1});
  Text* count = Label(k, root, "ClickCount", {60, 285, 240, 28}, "Clicks: 0", 18);
  auto clicks = std::make_shared<int>(0);
  Ref<Text> countRef(count);
  button->onClick.AddListener([clicks, countRef] {
    ++*clicks;
    if (countRef) countRef->text = "Clicks: " + std::to_string(*clicks);
  });

  Image* slot = Panel(k, root, "DropSlot", GalleryLayout::kDropSlot, {1, 1, 1, 0.35f});
  Label(k, slot->gameObject(), "SlotLabel", {0, 0, 110, 110}, "", 14);
  RectTransform* home = Place(root, "DragHome", GalleryLayout::kDragItem);
  Image* homeMark = home->gameObject()->AddComponent<Image>();
  homeMark->color = {1, 1, 1, 0.1f};
  homeMark->raycastTarget = false;
  RectTransform* itemRect = Place(home->gameObject(), "DragItem", {0, 0, 90, 90});
  itemRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  itemRect->SetAnchoredPosition({0, 0});
  Image* itemFace = itemRect->gameObject()->AddComponent<Image>();
  itemFace->sprite = k.panel;
  itemFace->type = Image::Type::Sliced;
  itemFace->color = {0.4f, 0.6f, 1, 1};
  Stretched(k, itemRect->gameObject(), "Drag", 20, Color::White());
  Text* status = Label(k, root, "DragStatus", {330, 285, 270, 28}, "Drag the blue tile", 18);
  auto* drag = itemRect->gameObject()->AddComponent<DragItem>();
  drag->home = home;
  drag->canvas = k.canvas;
  drag->status = status;
  drag->slot = slot;
  drag->background = itemFace;
}

void Grid(const Kit& k) {
  Rect area = GalleryLayout::kGrid;
  Image* back = Panel(k, k.root, "GridBack", area, {0, 0, 0, 0.3f});
  back->raycastTarget = false;
  auto* grid = back->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = {115, 43};
  grid->spacing = {10, 10};
  grid->padding = {14, 14, 14, 14};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->childAlignment = TextAnchor::MiddleCenter;
  for (int i = 0; i < 8; ++i) {
    Image* cell = Place(back->gameObject(), "Cell", {0, 0, 10, 10})->gameObject()->AddComponent<Image>();
    cell->sprite = k.panel;
    cell->type = Image::Type::Sliced;
    float h = i / 8.0f;
    cell->color = {0.5f + 0.5f * std::sin(6.28f * h), 0.5f + 0.5f * std::sin(6.28f * (h + 0.33f)),
                   0.5f + 0.5f * std::sin(6.28f * (h + 0.66f)), 1};
    Stretched(k, cell->gameObject(), std::to_string(i + 1), 26, {0, 0, 0, 0.7f});
  }
}

void Scroll(const Kit& k) {
  Rect area = GalleryLayout::kScrollView;
  Image* view = Panel(k, k.root, "ScrollView", area, {0, 0, 0, 0.45f});
  view->gameObject()->AddComponent<RectMask>();
  auto* content = GameObject::Create("Content", view->gameObject())->AddComponent<RectTransform>();
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 20 * 52.0f + 10});
  content->SetAnchoredPosition({0, 0});
  auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->padding = {10, 10, 10, 10};
  column->spacing = 8;
  column->childControlWidth = true;
  column->childForceExpandHeight = false;
  for (int i = 0; i < 20; ++i) {
    auto* rowRect = GameObject::Create("Row", content->gameObject())->AddComponent<RectTransform>();
    rowRect->SetSizeDelta({0, 44});
    Image* row = rowRect->gameObject()->AddComponent<Image>();
    row->sprite = k.panel;
    row->type = Image::Type::Sliced;
    row->color = i % 2 ? Color{0.3f, 0.35f, 0.5f, 1} : Color{0.25f, 0.45f, 0.55f, 1};
    Stretched(k, rowRect->gameObject(), "Scroll row " + std::to_string(i + 1), 18, Color::White(), false);
  }
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
}

void AnimatedPanel(const Kit& k) {
  Rect area = GalleryLayout::kPanelArea;
  Image* frame = Panel(k, k.root, "PanelFrame", area, {0, 0, 0, 0.3f});
  frame->raycastTarget = false;
  Image* toggle = Panel(k, k.root, "PanelToggle", {area.x + 20, area.yMax() - 60, area.width - 40, 44}, {0.85f, 0.85f, 0.9f, 1});
  auto* button = toggle->gameObject()->AddComponent<Button>();
  Stretched(k, toggle->gameObject(), "Toggle panel", 20, {0.1f, 0.1f, 0.2f, 1});
  Text* status = Label(k, k.root, "PanelStatus", {area.x, area.y + 8, area.width, 26}, "Panel: closed", 18);

  Image* panel = Panel(k, k.root, "AnimatedPanel", {area.x + 30, area.y + 60, area.width - 60, 200}, {0.95f, 0.4f, 0.6f, 1});
  panel->raycastTarget = false;
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0.25f;
  panel->transform().localScale = {0.6f, 0.6f, 1};
  Stretched(k, panel->gameObject(), "State machine", 22, Color::White());

  auto open = std::make_shared<AnimationClip>();
  open->name = "Open";
  open->Curve("", AnimProperty::LocalScaleX, {{0, 0.6f}, {0.35f, 1.08f}, {0.5f, 1}}, AnimationCurve::Interpolation::Smooth)
      .Curve("", AnimProperty::LocalScaleY, {{0, 0.6f}, {0.35f, 1.08f}, {0.5f, 1}}, AnimationCurve::Interpolation::Smooth)
      .Curve("", AnimProperty::GroupAlpha, {{0, 0.25f}, {0.3f, 1}})
      .Curve("", AnimProperty::RotationZ, {{0, -8}, {0.5f, 0}})
      .Event(0.5f, "PanelOpened");
  auto close = std::make_shared<AnimationClip>();
  close->name = "Close";
  close->Curve("", AnimProperty::LocalScaleX, {{0, 1}, {0.3f, 0.6f}})
      .Curve("", AnimProperty::LocalScaleY, {{0, 1}, {0.3f, 0.6f}})
      .Curve("", AnimProperty::GroupAlpha, {{0, 1}, {0.3f, 0.25f}})
      .Event(0.3f, "PanelClosed");
  auto idle = std::make_shared<AnimationClip>();
  idle->name = "Idle";
  auto controller = std::make_shared<AnimatorController>();
  controller->AddBool("open");
  controller->AddState("Idle", idle);
  controller->AddState("Open", open);
  controller->AddState("Close", close);
  controller->AddTransition("Idle", "Open", {{"open", AnimatorCondition::Mode::If}});
  controller->AddTransition("Close", "Open", {{"open", AnimatorCondition::Mode::If}});
  controller->AddTransition("Open", "Close", {{"open", AnimatorCondition::Mode::IfNot}});
  auto* events = panel->gameObject()->AddComponent<PanelEvents>();
  events->status = status;
  auto* animator = panel->gameObject()->AddComponent<Animator>();
  animator->controller = controller;
  Ref<Animator> a(animator);
  button->onClick.AddListener([a] {
    if (a) a->SetBool("open", !a->GetBool("open"));
  });
}

// A small round mark centred on `at` in its parent's centred coordinates. The transform gets the place
// too, so that a tween that starts before the first layout pass reads it.
RectTransform* Dot(const Kit& k, GameObject* parent, const char* name, Vec2 at, float size, Color c) {
  auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({size, size});
  rt->SetAnchoredPosition(at);
  rt->transform().localPosition = Vec3(at);
  Image* img = rt->gameObject()->AddComponent<Image>();
  img->sprite = k.disc;
  img->color = c;
  img->raycastTarget = false;
  return rt;
}

// The tween shortcuts at work: a punch on click, a shake every few seconds, a marker looping along a
// Catmull-Rom path through four marked points, and a ball hopping along a ground line and back.
void Tweens(const Kit& k) {
  using T = GalleryTweens;
  Image* back = Panel(k, k.root, "TweensBack", GalleryLayout::kTweens, {0, 0, 0, 0.3f});
  back->raycastTarget = false;
  GameObject* panel = back->gameObject();
  Label(k, panel, "TweensTitle", {14, 200, 150, 24}, "Tweens", 18, TextAnchor::MiddleLeft, {1, 1, 1, 0.8f}, true);

  Image* punch = Panel(k, panel, "PunchButton", {14, 132, 120, 50}, {0.3f, 0.85f, 0.75f, 1});
  PunchOnClick(*punch->gameObject()->AddComponent<Button>());
  Stretched(k, punch->gameObject(), "Punch", 20, {0.05f, 0.2f, 0.18f, 1});

  Image* tile = Panel(k, panel, "ShakeTile", {166, 129, 72, 56}, {0.65f, 0.45f, 1, 1});
  tile->raycastTarget = false;
  Stretched(k, tile->gameObject(), "Shake", 16, Color::White());
  Tween::NewSequence(tile->gameObject())
      .AppendInterval(T::kShakeEvery - T::kShakeSeconds)
      .Append(Tween::ShakePosition(tile->transform(), T::kShakeSeconds, {12, 5, 0}, 18))
      .SetLoops(-1);

  GameObject* pathArea = Place(panel, "PathDemo", {14, 14, 130, 104})->gameObject();
  const std::vector<Vec3> points{{-48, -26}, {-14, 38}, {50, 22}, {22, -38}};
  // The curve the marker takes, traced faintly, then the points it passes through.
  std::vector<Vec3> loop{points.begin(), points.end()};
  loop.push_back(points.front());
  Tween::PathShape shape;
  shape.Build(loop, Tween::PathType::CatmullRom);
  for (int i = 0; i < 40; ++i)
    Dot(k, pathArea, "PathTrace", shape.PointAtDistance(shape.Length() * i / 40).xy(), 3, {1, 1, 1, 0.3f});
  for (const Vec3& p : points) Dot(k, pathArea, "PathPoint", p.xy(), 9, {1, 1, 1, 0.75f});
  RectTransform* marker = Dot(k, pathArea, "PathMarker", points.front().xy(), 16, {1, 0.85f, 0.2f, 1});
  Tween::LocalPath(marker->transform(), {loop.begin() + 1, loop.end()}, T::kPathSeconds).SetLoops(-1);

  GameObject* jumpArea = Place(panel, "JumpDemo", {154, 14, 104, 104})->gameObject();
  const float ground = -38, ball = 18;
  auto* line = Place(jumpArea, "JumpGround", {4, 52 + ground - 3, 96, 3})->gameObject()->AddComponent<Image>();
  line->color = {1, 1, 1, 0.45f};
  line->raycastTarget = false;
  RectTransform* jumper = Dot(k, jumpArea, "JumpBall", {-36, ground + ball / 2}, ball, {1, 0.45f, 0.35f, 1});
  Tween::LocalJump(jumper->transform(), {36, ground + ball / 2, 0}, T::kJumpPower, 2, T::kJumpSeconds)
      .SetLoops(-1, Tween::LoopType::Yoyo);
}

void World() {
  auto* cameraGo = GameObject::Create("Main Camera");
  cameraGo->tag = "MainCamera";
  cameraGo->transform().localPosition = {0, 0, -10};
  auto* camera = cameraGo->AddComponent<Camera>();
  camera->orthographicSize = 5;
  camera->backgroundColor = {0.11f, 0.13f, 0.22f, 1};
  auto disc = Disc(256);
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
  auto* canvas = canvasGo->AddComponent<Canvas>();
  auto* scaler = canvasGo->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = GalleryLayout::kReference;
  // The whole 1280 x 720 stage stays in view whatever the window's shape.
  scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  canvasGo->AddComponent<GraphicRaycaster>();
  // The widgets sit in a 1280 x 720 area centred on the canvas, whatever the window's shape.
  auto* stage = GameObject::Create("Stage", canvasGo)->AddComponent<RectTransform>();
  stage->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  stage->SetSizeDelta(GalleryLayout::kReference);
  stage->SetPivot({0.5f, 0.5f});
  Kit k{stage->gameObject(), canvas, LoadFont("DejaVuSans", "DejaVu Sans"), LoadFont("DejaVuSans-Bold", "DejaVu Sans:bold"),
        PanelSprite(), SolidDisc(128)};
  // Children of the stage are placed from its bottom-left corner.
  Fills(k);
  ContentIcons(k);
  Texts(k);
  ButtonAndDrag(k);
  Grid(k);
  Tweens(k);
  Scroll(k);
  AnimatedPanel(k);
}

}  // namespace

void BuildGallery() {
  BuildScope build;
  Build(GameObject::Create("GalleryCanvas"));
}

void RegisterGalleryTemplate() {
  Resources::RegisterTemplate("UIGallery", [](GameObject& root) { Build(&root); });
}

namespace {
const Thrumbo::DevChecks::CheckScene kScene{"UIGallery", "every UI widget", [](Scene&) { BuildGallery(); }, [] {
  Install();
  RegisterGalleryTemplate();
}};
}  // namespace

}  // namespace Engine::UI
