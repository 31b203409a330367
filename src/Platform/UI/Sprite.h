#pragma once
// Sprite — a rectangle of a texture, with a pivot, a pixels-per-unit scale and nine-slice borders.
//
//   Sprite::Load("UI/Panel")       Resources/UI/Panel.png through the resource store (loaded once, shared);
//                                  a sidecar "UI/Panel.sprite.json" may give {"border": [l, b, r, t],
//                                  "pivot": [x, y], "pixelsPerUnit": 100}. Missing: one log line, null
//   Sprite::Create(texture, rect)  a sprite over part of a texture made in code
//   rect()                         pixels of the texture, x and y from its top-left corner (y down)
//   border()                       nine-slice borders in pixels: left, bottom, right, top
//   size()                         width, height in pixels
//   uvMin(), uvMax()               the rect's texture coordinates (top-left, bottom-right)
//   RegisterLoader()               teaches the resource store ".png" sprites (UI::Install calls it)
//
// The PNG is not decoded here: its header gives the size, the renderer decodes the pixels.
#include <memory>
#include <string>

#include "Platform/Engine/Math.h"
#include "Platform/UI/Texture.h"

namespace Engine::UI {

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
 public:
  static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f, SpriteBorder border = {});
  static std::shared_ptr<const Sprite> Load(const std::string& path);
  static void RegisterLoader();

  std::string name;
  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vec2 size() const { return {rect_.width, rect_.height}; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const SpriteBorder& border() const { return border_; }
  Vec2 uvMin() const;
  Vec2 uvMax() const;

 private:
  std::shared_ptr<const Texture> texture_;
  Rect rect_;
  Vec2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  SpriteBorder border_;
};

}  // namespace Engine::UI
