#pragma once
// ScreenKit — the builders screens are written with: one call per widget, from a small definition whose
// fields all have defaults.
//
//   #include "Canvas/ScreenKit.h"
//   using namespace Thrumbo::Kit;
//
//   Panel(root, {.name = "Card", .art = "Panels/PopupSmall", .box = {760, 520}});
//   Label(root, {.name = "Title", .text = "Settings", .size = 64, .anchor = {0.5f, 1}, .at = {0, -90},
//                .box = {1400, 110}});
//   Button(root, {.name = "Play", .text = "Play", .art = "Buttons/ButtonGreen", .color = kGreen,
//                 .onClick = [] { /* ... */ }, .at = {0, -160}, .box = {300, 112}});
//   Icon(button->gameObject(), {.name = "Cross", .art = "Icons/Cross", .at = {0, 4}, .box = {64, 64}});
//   Bar(root, {.name = "Loading", .value = 0.3f, .color = kGreen, .at = {0, -400}, .box = {800, 36}});
//
// Designated initialisers must follow the order of the fields as declared below. Every definition ends with
// the same placement fields:
//   .anchor   the parent's point the widget hangs on, 0–1 of its rectangle (default the centre)
//   .at       the widget's pivot from that point, canvas units
//   .box      its size, canvas units
//   .pivot    its own point that sits at .at (default its centre)
//   .area     instead of the four above: a rectangle counted from the parent's bottom-left corner
//   .stretch  instead of all of them: cover the parent
//
// Art is a path under Resources/Images/ without extension ("Buttons/ButtonGreen"). When the content build
// has not made it, the widget is a plain quad in its fallback colour, so every screen builds (and its tests
// run) without art. Texts use the UI font (Resources/Fonts, else the system's DejaVu).
//
//   Box(parent, def)      an empty rectangle (a group, a layout column)           -> RectTransform*
//   Label(parent, def)    a text, centred by default, never hit by the pointer    -> Text*
//   Panel(parent, def)    an image of art, or a plain or rounded quad             -> Image*
//   Button(parent, def)   a panel that clicks, with a press scale and a label     -> Button*
//   Icon(parent, def)     art kept in its aspect, not hit by the pointer          -> Image*
//   Bar(parent, def)      a back quad and a fill 0–1 over it (horizontal, vertical, radial) -> the fill Image*
//   Art(path), UIFont(bold), RoundedShape(), DiscShape()   the pieces they use, for screens that need them
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace Engine::UI {
class Button;
class Font;
class RectTransform;
class Sprite;
}  // namespace Engine::UI

namespace Thrumbo::Kit {

// The screens' palette.
inline constexpr Engine::Color kInk{0.17f, 0.11f, 0.18f, 1};
inline constexpr Engine::Color kCream{1.0f, 0.957f, 0.863f, 1};
inline constexpr Engine::Color kDim{0, 0, 0, 0.6f};
inline constexpr Engine::Color kGreen{0.36f, 0.78f, 0.30f, 1};
inline constexpr Engine::Color kRed{0.91f, 0.33f, 0.29f, 1};
inline constexpr Engine::Color kBlue{0.27f, 0.55f, 0.93f, 1};
inline constexpr Engine::Color kYellow{0.98f, 0.78f, 0.22f, 1};
inline constexpr Engine::Color kPurple{0.55f, 0.40f, 0.93f, 1};

using Engine::Color;
using Engine::Vec2;
using Align = Engine::UI::TextAnchor;
using Fill = Engine::UI::Image::FillMethod;

struct BoxDef {
  std::string name = "Box";
  Vec2 anchor{0.5f, 0.5f}, at{0, 0}, box{100, 100}, pivot{0.5f, 0.5f};
  std::optional<Engine::Rect> area;
  bool stretch = false;
};

struct LabelDef {
  std::string name = "Label";
  std::string text;
  int size = 32;  // font size, canvas units
  Color color = Color::White();
  Align align = Align::MiddleCenter;
  bool bold = true;
  Vec2 anchor{0.5f, 0.5f}, at{0, 0}, box{600, 80}, pivot{0.5f, 0.5f};
  std::optional<Engine::Rect> area;
  bool stretch = false;
};

struct PanelDef {
  std::string name = "Panel";
  std::string art;                // shown in its own colours, times .color
  Color color = Color::White();   // the tint over the art; the quad's colour when there is no art
  std::optional<Color> fallback;  // the quad's colour when the art is missing (default .color)
  bool rounded = false;           // no art: a quad with rounded corners instead of a square one
  bool raycast = true;            // false: clicks pass through to what lies beneath
  Vec2 anchor{0.5f, 0.5f}, at{0, 0}, box{200, 200}, pivot{0.5f, 0.5f};
  std::optional<Engine::Rect> area;
  bool stretch = false;
};

struct ButtonDef {
  std::string name = "Button";
  std::string text;  // a label over the face; empty: none
  std::string art;
  Color color = Color::White();  // as a panel's
  std::optional<Color> fallback;
  bool rounded = false;
  int textSize = 0;  // 0: three tenths of the button's height
  Color textColor = Color::White();
  bool press = true;  // the press-and-release scale (and its click sound)
  std::function<void()> onClick;
  Vec2 anchor{0.5f, 0.5f}, at{0, 0}, box{300, 100}, pivot{0.5f, 0.5f};
  std::optional<Engine::Rect> area;
  bool stretch = false;
};

struct IconDef {
  std::string name = "Icon";
  std::string art;
  std::shared_ptr<const Engine::UI::Sprite> sprite;  // a sprite made in code; wins over .art
  Color color = Color::White();                      // the tint; the quad's colour when there is no art
  bool preserveAspect = true;
  bool raycast = false;
  Vec2 anchor{0.5f, 0.5f}, at{0, 0}, box{64, 64}, pivot{0.5f, 0.5f};
  std::optional<Engine::Rect> area;
  bool stretch = false;
};

struct BarDef {
  std::string name = "Bar";
  float value = 1;               // 0–1
  Color color = Color::White();  // the fill
  Color back{0, 0, 0, 0.35f};    // the quad under it; clear for none
  Fill method = Fill::Horizontal;
  int origin = 0;                                    // where the fill starts (see Image::fillOrigin)
  std::shared_ptr<const Engine::UI::Sprite> sprite;  // the shape of back and fill (a disc for a ring)
  Vec2 anchor{0.5f, 0.5f}, at{0, 0}, box{400, 30}, pivot{0.5f, 0.5f};
  std::optional<Engine::Rect> area;
  bool stretch = false;
};

Engine::UI::RectTransform* Box(Engine::GameObject* parent, const BoxDef& def);
Engine::UI::Text* Label(Engine::GameObject* parent, const LabelDef& def);
Engine::UI::Image* Panel(Engine::GameObject* parent, const PanelDef& def);
Engine::UI::Button* Button(Engine::GameObject* parent, const ButtonDef& def);
Engine::UI::Image* Icon(Engine::GameObject* parent, const IconDef& def);
Engine::UI::Image* Bar(Engine::GameObject* parent, const BarDef& def);

// The sprite "Images/<path>", or null when the content has none (no log line: a fallback is expected).
std::shared_ptr<const Engine::UI::Sprite> Art(const std::string& path);
// DejaVu Sans (bold or regular) from Resources/Fonts, else from the system's fonts; null when neither has it.
std::shared_ptr<const Engine::UI::Font> UIFont(bool bold = true);
// Shapes made in code and shared: a white rounded square that slices, and a white disc.
std::shared_ptr<const Engine::UI::Sprite> RoundedShape();
std::shared_ptr<const Engine::UI::Sprite> DiscShape();

}  // namespace Thrumbo::Kit
