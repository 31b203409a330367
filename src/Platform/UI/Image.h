#pragma once
// Image — a sprite (or a plain colour) in a layout rectangle.
//
//   sprite              null: the rectangle in plain colour
//   type                Simple; Sliced (nine-slice by the sprite's borders, centre kept when fillCenter);
//                       Tiled (drawn as Simple); Filled (a fraction of the sprite, below)
//   preserveAspect      Simple and Filled: fit the sprite's aspect inside the rectangle, placed by the pivot
//   fillMethod          Horizontal (origin Left 0 / Right 1), Vertical (Bottom 0 / Top 1),
//                       Radial90 (corner: BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3),
//                       Radial180 (edge: Bottom 0, Left 1, Top 2, Right 3),
//                       Radial360 (start: Bottom 0, Right 1, Top 2, Left 3)
//   fillClockwise       radial fills sweep clockwise from their origin
//   fillAmount()        0–1; SetFillAmount clamps, and logs once per image when given a value outside
//   SetNativeSize()     sizeDelta = the sprite's size in canvas units
//   pixelsPerUnit()     sprite pixels per canvas unit (sprite ppu / the canvas's reference ppu)
//
// A zero-size rectangle draws nothing; a negative size draws nothing and logs once.
#include <memory>

#include "Platform/UI/Graphic.h"

namespace Engine::UI {

class Sprite;

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float pixelsPerUnitMultiplier = 1.0f;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  void SetNativeSize();
  float pixelsPerUnit() const;

  void PopulateMesh(MeshBuilder& mesh) const override;

 private:
  Rect DrawingRect(Rect r) const;
  void Simple(MeshBuilder& mesh, Rect r) const;
  void Sliced(MeshBuilder& mesh, Rect r) const;
  void Filled(MeshBuilder& mesh, Rect r) const;
  float fillAmount_ = 1.0f;
  bool warnedFill_ = false;
};

// Polygon of the part of `r` swept from `startDegrees` by `sweepDegrees` (negative: clockwise) around
// `centre`, as a fan from the centre: the first point is the centre. Used by radial fills; open for tests.
void RadialFillPolygon(Rect r, Vec2 centre, float startDegrees, float sweepDegrees, std::vector<Vec2>& out);

}  // namespace Engine::UI
