#pragma once
// RectMask — clips a subtree to this object's rectangle (its screen-aligned bounds), for drawing and for
// hits: a graphic's part outside the mask is neither shown nor hit. Graphics with maskable = false ignore
// masks. Mask is the same clip; with showMaskGraphic = false the graphic on the mask's own object is not
// drawn (it still clips and can still be hit).
#include "Platform/UI/Behaviour.h"

namespace Engine::UI {

class RectMask : public Behaviour {
 public:
  BehaviourKind kind() const override { return BehaviourKind::RectMask; }
  bool showMaskGraphic = true;
};

class Mask : public RectMask {};

}  // namespace Engine::UI
