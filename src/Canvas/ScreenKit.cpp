/*
 * Builds interface objects in code from small definition structs. Each builder reduces its
 * definition to a Placement, lets Place create and position the object, then adds and configures
 * the components. Panels and buttons share Face, which picks between loaded art and a plain or
 * rounded quad. Art, fonts and generated shapes come from the lookup functions at the end, which
 * return null when an image or font cannot be found.
 */
#include "Canvas/ScreenKit.h"

#include <algorithm>
#include <cmath>

#include "Canvas/ButtonScaler.h"
#include "Platform/Desktop/SystemFonts.h"
#include "Platform/Engine/Resources.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Texture.h"

namespace Thrumbo::Kit {
namespace {

using Engine::GameObject;
using Engine::UI::Image;
using Engine::UI::RectTransform;

// The layout part shared by the definitions. When several are given, stretch wins over area, and
// area over anchor, at, box and pivot.
struct Placement {
  Vec2 anchor, at, box, pivot;
  std::optional<Engine::Rect> area;
  bool stretch;
};

template <typename Def>
Placement PlacementOf(const Def& d) {
  // A template, so that any definition with these field names fits without a common base. The
  // order must match Placement's fields.
  return {d.anchor, d.at, d.box, d.pivot, d.area, d.stretch};
}

RectTransform* Place(GameObject* parent, const std::string& name, const Placement& p) {
  auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
  if (p.stretch) {
    rt->Stretch();
  } else if (p.area) {
    // The area is measured from the parent's bottom-left corner: x 100, y 50, 200 wide and 80 high
    // becomes a centred pivot at (200, 90) with size 200x80.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(p.area->center());
    rt->SetSizeDelta(p.area->size());
  } else {
    rt->SetAnchors(p.anchor, p.anchor);
    rt->SetPivot(p.pivot);
    rt->SetAnchoredPosition(p.at);
    rt->SetSizeDelta(p.box);
  }
  return rt;
}

// A panel's face: the art in its own colours times the tint, else a plain or rounded quad.
Image* Face(GameObject* parent, const std::string& name, const std::string& art, Color color,
            std::optional<Color> fallback, bool rounded, const Placement& where) {
  Image* image = Place(parent, name, where)->gameObject()->AddComponent<Image>();
  image->sprite = Art(art);
  if (image->sprite) {
    image->color = color;
    return image;
  }
  // With no art named, the panel is meant to be plain and keeps its colour; art that was named but
  // not found takes the fallback, if there is one.
  image->color = art.empty() ? color : fallback.value_or(color);
  if (rounded) {
    image->sprite = RoundedShape();
    // Sliced drawing keeps the corners at their own size while the middle stretches, using the
    // border set in MakeRounded.
    image->type = Image::Type::Sliced;
  }
  return image;
}

// Draws a white square whose alpha alone carries the shape, so an Image's colour can tint it
// freely.
std::shared_ptr<const Engine::UI::Sprite> MakeRounded(int size, float radius) {
  std::vector<uint8_t> px(size_t(size) * size * 4, 255);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The nearest point of the inner rectangle, inset by the radius. Along straight edges only
      // one axis differs from it; in the corners both do, which gives the arc.
      const float cx = std::clamp(x + 0.5f, radius, size - radius), cy = std::clamp(y + 0.5f, radius, size - radius);
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // Alpha fades over one pixel around the radius. With size 48 and radius 14, pixel (0, 0)
      // lies about 19.1 away and gets 0, (3, 4) about 14.16 away gets 87, and (24, 0) at 13.5 gets
      // 255.
      px[(size_t(y) * size + x) * 4 + 3] = uint8_t(std::lround(Engine::Clamp01(radius - d + 0.5f) * 255));
    }
  auto sprite =
      Engine::UI::Sprite::Create(Engine::UI::Texture::FromPixels(size, size, std::move(px)),
                                 {0, 0, float(size), float(size)}, {0.5f, 0.5f}, 100, {radius, radius, radius, radius});
  sprite->name = "RoundedShape";
  return sprite;
}

std::shared_ptr<const Engine::UI::Sprite> MakeDisc(int size) {
  std::vector<uint8_t> px(size_t(size) * size * 4, 255);
  // Without the half-pixel offset used in MakeRounded, the fade stays inside the radius: at size
  // 128, pixel (0, 64) is about 63.5 from the centre and gets 127.
  const float r = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      px[(size_t(y) * size + x) * 4 + 3] =
          uint8_t(std::lround(Engine::Clamp01(r - std::hypot(x + 0.5f - r, y + 0.5f - r)) * 255));
  auto sprite = Engine::UI::Sprite::Create(Engine::UI::Texture::FromPixels(size, size, std::move(px)),
                                           {0, 0, float(size), float(size)});
  sprite->name = "DiscShape";
  return sprite;
}

}  // namespace

RectTransform* Box(GameObject* parent, const BoxDef& def) { return Place(parent, def.name, PlacementOf(def)); }

Engine::UI::Text* Label(GameObject* parent, const LabelDef& def) {
  auto* label = Place(parent, def.name, PlacementOf(def))->gameObject()->AddComponent<Engine::UI::Text>();
  label->text = def.text;
  label->font = UIFont(def.bold);
  label->fontSize = def.size;
  label->color = def.color;
  label->alignment = def.align;
  // Text lets pointer hits through, so a button's label does not take the press from its face.
  label->raycastTarget = false;
  return label;
}

Image* Panel(GameObject* parent, const PanelDef& def) {
  Image* image = Face(parent, def.name, def.art, def.color, def.fallback, def.rounded, PlacementOf(def));
  image->raycastTarget = def.raycast;
  return image;
}

Engine::UI::Button* Button(GameObject* parent, const ButtonDef& def) {
  Image* face = Face(parent, def.name, def.art, def.color, def.fallback, def.rounded, PlacementOf(def));
  GameObject* go = face->gameObject();
  auto* button = go->AddComponent<Engine::UI::Button>();
  button->targetGraphic = face;
  if (def.press) {
    auto* scaler = go->AddComponent<ButtonScaler>();
    scaler->startScale = {1, 1, 1};
    scaler->endScale = {0.92f, 0.92f, 1};
  }
  if (def.onClick) button->onClick.AddListener(def.onClick);
  if (!def.text.empty()) {
    // A stretched or area-placed button does not use box, so its size is read from the rectangle
    // already laid out.
    const Vec2 size = def.stretch || def.area ? face->rectTransform()->rect().size() : def.box;
    // Button art has its face a little above its drop edge; plain quads centre the text.
    const bool art = !def.art.empty();
    // For a 200x100 button with art and no textSize, the font size is 30, the label box 180x80,
    // and the text sits 4 above centre.
    Label(go, {.name = "Label",
               .text = def.text,
               .size = def.textSize > 0 ? def.textSize : int(size.y * 0.3f),
               .color = def.textColor,
               .at = {0, art ? size.y * 0.04f : 0},
               .box = {size.x * 0.9f, size.y * 0.8f}});
  }
  return button;
}

Image* Icon(GameObject* parent, const IconDef& def) {
  Image* image = Place(parent, def.name, PlacementOf(def))->gameObject()->AddComponent<Image>();
  // A ready sprite takes precedence over an art name.
  image->sprite = def.sprite ? def.sprite : Art(def.art);
  image->color = def.color;
  image->preserveAspect = def.preserveAspect;
  image->raycastTarget = def.raycast;
  return image;
}

// Returns the fill, not the background, so the caller can change the value with SetFillAmount; the
// background is its parent.
Image* Bar(GameObject* parent, const BarDef& def) {
  Image* back = Place(parent, def.name, PlacementOf(def))->gameObject()->AddComponent<Image>();
  back->sprite = def.sprite;
  back->color = def.back;
  back->raycastTarget = false;
  auto* fillRect = GameObject::Create("Fill", back->gameObject())->AddComponent<RectTransform>();
  fillRect->Stretch();
  Image* fill = fillRect->gameObject()->AddComponent<Image>();
  fill->sprite = def.sprite;
  fill->type = Image::Type::Filled;
  fill->fillMethod = def.method;
  fill->fillOrigin = def.origin;
  fill->color = def.color;
  fill->raycastTarget = false;
  fill->SetFillAmount(def.value);
  return fill;
}

std::shared_ptr<const Engine::UI::Sprite> Art(const std::string& path) {
  if (path.empty()) return nullptr;
  const std::string full = "Images/" + path;
  // Checked before loading so that missing art gives a plain null, which Face takes as its cue for
  // the fallback.
  if (Engine::Resources::Resolve(full, {".png"}).empty()) return nullptr;
  return Engine::UI::Sprite::Load(full);
}

std::shared_ptr<const Engine::UI::Font> UIFont(bool bold) {
  const std::string file = bold ? "DejaVuSans-Bold" : "DejaVuSans";
  // The font in the resource store comes first; the system's copy serves when that file is absent
  // or fails to load.
  if (!Engine::Resources::Resolve("Fonts/" + file, {".ttf"}).empty())
    if (auto font = Engine::UI::Font::Load("Fonts/" + file)) return font;
  // Looked up once per weight: a screen makes many labels.
  static const auto system = [](const char* pattern) -> std::shared_ptr<const Engine::UI::Font> {
    auto found = Engine::Desktop::FindSystemFont(pattern);
    return found ? Engine::UI::Font::FromFile(*found) : nullptr;
  };
  // Both weights are looked up the first time either is needed, and a failed search is remembered
  // as null.
  static const auto regular = system("DejaVu Sans:style=Book"), heavy = system("DejaVu Sans:bold");
  return bold ? heavy : regular;
}

std::shared_ptr<const Engine::UI::Sprite> RoundedShape() {
  // Built on first use and then shared by every caller, so the pixels are computed once.
  static const auto shape = MakeRounded(48, 14);
  return shape;
}

std::shared_ptr<const Engine::UI::Sprite> DiscShape() {
  // Shared in the same way; 128 pixels across gives a radius of 64.
  static const auto shape = MakeDisc(128);
  return shape;
}

}  // namespace Thrumbo::Kit
