#pragma once
// FitInParent — shrinks a fixed-size layout to fit the room its parent leaves, never growing it: a screen
// laid out for the whole canvas stays whole (and stays in proportion) when a banner takes the bottom.
//
//   designSize   the size the layout was drawn for (this object's sizeDelta is set to it)
//   reserveTop   room kept free above it inside the parent (a top bar that does not move)
//   Fit()        scale = min(1, room / designSize) on both axes alike; also done every frame, so it follows
//                the parent as its insets change
//
// Hang the object on the parent's bottom edge (anchors and pivot (0.5, 0)): it shrinks towards the bottom.
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

class FitInParent : public Engine::Component {
 public:
  Engine::Vec2 designSize{1920, 1080};
  float reserveTop = 0;

  void Fit();
  float scale() const { return scale_; }

  void OnEnable() override { Fit(); }
  void Update() override { Fit(); }

 private:
  float scale_ = 1;
};
