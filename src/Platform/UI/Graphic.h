#pragma once
// Graphic — base of everything a canvas draws (images, text, UI skeletons).
//
//   color                  tint, 0–1 (alpha included); multiplied with the canvas groups' alpha
//   raycastTarget          false: never hit by the pointer (clicks pass to what lies beneath)
//   maskable               false: masks above neither clip nor hide it
//   rectTransform()        its layout rectangle (added with the graphic when missing)
//   canvas()               the nearest enabled canvas above (or on) its object
//   CrossFadeColor(c, seconds, ignoreTimeScale)   a transition tint multiplied over `color` (buttons)
//   tint()                 that transition tint now
//
// To draw, a subclass overrides PopulateMesh and fills the builder in the rectangle's own space (the
// space of rectangleTransform()->rect(): origin at the pivot, canvas units). The canvas walk then takes
// the mesh through the object's world matrix, multiplies colours by group alpha and tint, applies mask
// clipping and appends it to the frame's draw list. Raycast(localPoint) may refuse hits inside the
// rectangle (the base accepts them all). The default mesh is the rectangle in plain colour.
#include "Platform/Engine/Math.h"
#include "Platform/UI/Behaviour.h"
#include "Platform/UI/Mesh.h"

namespace Engine::UI {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  BehaviourKind kind() const override { return BehaviourKind::Graphic; }

  Color color = Color::White();
  bool raycastTarget = true;
  bool maskable = true;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale);
  Color tint() const;

  virtual void PopulateMesh(MeshBuilder& mesh) const;
  virtual bool Raycast(Vec2 localPoint) const;

  void Awake() override;

  // Whether a rectangle has room to draw in; a negative size (a bad layout) logs once per graphic.
  bool HasArea(Rect r) const;

  // Set by the canvas walk before the graphic draws: the root canvas's scale factor (screen pixels per
  // canvas unit) and its reference pixels per unit.
  void SetWalkContext(float pixelScale, float referencePixelsPerUnit) {
    walkPixelScale_ = pixelScale;
    walkReferencePpu_ = referencePixelsPerUnit;
  }

 protected:
  mutable RectTransform* rect_ = nullptr;
  float walkPixelScale_ = 0;  // 0: not walked yet, ask the canvas
  float walkReferencePpu_ = 0;

 private:
  Color tintFrom_ = Color::White(), tintTo_ = Color::White();
  double fadeStart_ = 0, fadeDuration_ = 0;
  bool fadeUnscaled_ = true;
  mutable bool warnedSize_ = false;
};

// MeshEffect — a component beside a graphic that changes its mesh after it is built.
class MeshEffect : public Behaviour {
 public:
  BehaviourKind kind() const override { return BehaviourKind::MeshEffect; }
  virtual void ModifyMesh(MeshBuilder& mesh) const = 0;
};

// Shadow — one copy of the mesh, offset and coloured, drawn beneath it.
class Shadow : public MeshEffect {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};
  bool useGraphicAlpha = true;
  void ModifyMesh(MeshBuilder& mesh) const override;

 protected:
  void AppendCopies(MeshBuilder& mesh, const Vec2* offsets, int count) const;
};

// Outline — four copies offset diagonally by effectDistance, beneath the mesh (text outlines).
class Outline : public Shadow {
 public:
  void ModifyMesh(MeshBuilder& mesh) const override;
};

}  // namespace Engine::UI
