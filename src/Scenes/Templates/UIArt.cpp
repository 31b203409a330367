/*
 * Turns plain values into UI objects, with each builder resting on a smaller one: MakeButton uses
 * Picture and Label, and these use Rect, which creates the child and sets its rectangle. Art and
 * UIFont check that the file exists and give null when it does not, which Picture answers with a
 * flat colour.
 */
#include "Scenes/Templates/UIArt.h"

#include "Canvas/ButtonScaler.h"
#include "Platform/Engine/Resources.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"

namespace Thrumbo::Templates {

// The path carries no extension: "Panels/Toast" is looked up as "Images/Panels/Toast" with ".png".
// An empty path gives null at once, so a caller can ask for a plain colour.
std::shared_ptr<const Engine::UI::Sprite> Art(const std::string& path) {
  if (path.empty()) return nullptr;
  const std::string full = "Images/" + path;
  // Asking Resolve before Load is what keeps a missing image quiet.
  if (Engine::Resources::Resolve(full, {".png"}).empty()) return nullptr;
  return Engine::UI::Sprite::Load(full);
}

std::shared_ptr<const Engine::UI::Font> UIFont() {
  if (Engine::Resources::Resolve("Fonts/DejaVuSans-Bold", {".ttf"}).empty()) return nullptr;
  return Engine::UI::Font::Load("Fonts/DejaVuSans-Bold");
}

Engine::UI::RectTransform* Rect(Engine::GameObject* parent, const std::string& name, Engine::Vec2 anchor,
                                Engine::Vec2 position, Engine::Vec2 size) {
  auto* rt = Engine::GameObject::Create(name, parent)->AddComponent<Engine::UI::RectTransform>();
  // With both anchors on one point the size delta is the real size; with the anchors apart it
  // would be added to the distance between them.
  rt->SetAnchors(anchor, anchor);
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta(size);
  return rt;
}

Engine::UI::RectTransform* Stretch(Engine::GameObject* parent, const std::string& name) {
  auto* rt = Engine::GameObject::Create(name, parent)->AddComponent<Engine::UI::RectTransform>();
  rt->Stretch();
  return rt;
}

Engine::UI::Image* Picture(Engine::GameObject* parent, const std::string& name, const std::string& art,
                           Engine::Color fallback, Engine::Vec2 anchor, Engine::Vec2 position, Engine::Vec2 size) {
  Engine::UI::RectTransform* rt = Rect(parent, name, anchor, position, size);
  auto* image = rt->gameObject()->AddComponent<Engine::UI::Image>();
  image->sprite = Art(art);
  // The colour multiplies the sprite, so art gets white to keep its own colours, and the fallback
  // is used only for the bare quad.
  image->color = image->sprite ? Engine::Color::White() : fallback;
  return image;
}

Engine::UI::Text* Label(Engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                        Engine::Color colour, Engine::Vec2 anchor, Engine::Vec2 position, Engine::Vec2 box) {
  Engine::UI::RectTransform* rt = Rect(parent, name, anchor, position, box);
  auto* label = rt->gameObject()->AddComponent<Engine::UI::Text>();
  label->text = text;
  label->font = UIFont();
  label->fontSize = fontSize;
  label->color = colour;
  label->alignment = Engine::UI::TextAnchor::MiddleCenter;
  // Labels take no pointer hits, so the one on a button leaves them to the image beneath.
  label->raycastTarget = false;
  return label;
}

Engine::UI::Button* MakeButton(Engine::GameObject* parent, const std::string& name, const std::string& text,
                               const std::string& art, Engine::Color fallback, Engine::Vec2 anchor,
                               Engine::Vec2 position, Engine::Vec2 size) {
  Engine::UI::Image* image = Picture(parent, name, art, fallback, anchor, position, size);
  Engine::GameObject* go = image->gameObject();
  auto* button = go->AddComponent<Engine::UI::Button>();
  button->targetGraphic = image;
  auto* scaler = go->AddComponent<ButtonScaler>();
  // The scale runs between full size and 92 percent in x and y, while z stays at 1.
  scaler->startScale = {1, 1, 1};
  scaler->endScale = {0.92f, 0.92f, 1};
  // The label follows the button's size: at 300 by 120 the font size is 36, the box 270 by 96 and
  // the centre 4.8 above the middle. An empty text adds no label object.
  if (!text.empty()) {
    // The art's face sits a little above its drop edge.
    Label(go, "Label", text, int(size.y * 0.3f), Engine::Color::White(), {0.5f, 0.5f}, {0, size.y * 0.04f},
          {size.x * 0.9f, size.y * 0.8f});
  }
  return button;
}

}  // namespace Thrumbo::Templates
