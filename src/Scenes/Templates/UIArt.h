#pragma once
// UIArt — small builders for screen templates made in code: rectangles, images, labels and buttons.
// Images use the generated art in Resources/Images/ when the content build made it, and a plain colour
// quad of the same place and size when it did not, so every template builds (and tests run) without art.
//
//   Art(path)                    the sprite "Images/<path>" or null (no log line when it is absent)
//   UIFont()                     the UI font from Resources/Fonts, or null (labels then lay out undrawn)
//   Rect(parent, name, anchor, position, size)     a child rectangle hung on one anchor point
//   Stretch(parent, name)        a child rectangle covering its parent
//   Picture(parent, name, art, fallback, anchor, position, size)   an Image
//   Label(parent, name, text, size, colour, anchor, position, box) a centred Text
//   MakeButton(parent, name, text, art, fallback, anchor, position, size)   Image + Button + ButtonScaler
//                                and a label; answers the Button
#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"

namespace Engine::UI {
class Button;
class Font;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Engine::UI

namespace Thrumbo::Templates {

inline constexpr Engine::Color kInk{0.17f, 0.11f, 0.18f, 1};
inline constexpr Engine::Color kCream{1.0f, 0.957f, 0.863f, 1};
inline constexpr Engine::Color kDim{0, 0, 0, 0.6f};
inline constexpr Engine::Color kGreen{0.36f, 0.78f, 0.30f, 1};
inline constexpr Engine::Color kRed{0.91f, 0.33f, 0.29f, 1};
inline constexpr Engine::Color kBlue{0.27f, 0.55f, 0.93f, 1};
inline constexpr Engine::Color kYellow{0.98f, 0.78f, 0.22f, 1};
inline constexpr Engine::Color kPurple{0.55f, 0.40f, 0.93f, 1};

std::shared_ptr<const Engine::UI::Sprite> Art(const std::string& path);
std::shared_ptr<const Engine::UI::Font> UIFont();

Engine::UI::RectTransform* Rect(Engine::GameObject* parent, const std::string& name, Engine::Vec2 anchor,
                                Engine::Vec2 position, Engine::Vec2 size);
Engine::UI::RectTransform* Stretch(Engine::GameObject* parent, const std::string& name);
Engine::UI::Image* Picture(Engine::GameObject* parent, const std::string& name, const std::string& art,
                           Engine::Color fallback, Engine::Vec2 anchor, Engine::Vec2 position, Engine::Vec2 size);
Engine::UI::Text* Label(Engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                        Engine::Color colour, Engine::Vec2 anchor, Engine::Vec2 position, Engine::Vec2 box);
Engine::UI::Button* MakeButton(Engine::GameObject* parent, const std::string& name, const std::string& text,
                               const std::string& art, Engine::Color fallback, Engine::Vec2 anchor,
                               Engine::Vec2 position, Engine::Vec2 size);

}  // namespace Thrumbo::Templates
