/*
 * Scales a fixed-size layout down evenly by the tighter of its width and height ratios.
 */
#include "Canvas/FitInParent.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/RectTransform.h"

void FitInParent::Fit() {
  auto* rt = GetComponent<Engine::UI::RectTransform>();
  Engine::GameObject* parent = gameObject()->parent();
  auto* room = parent ? parent->GetComponent<Engine::UI::RectTransform>() : nullptr;
  // Also keeps the divisions below from dividing by zero.
  if (!rt || !room || designSize.x <= 0 || designSize.y <= 0) return;
  rt->SetSizeDelta(designSize);
  const Engine::Vec2 space = room->size();
  const float byWidth = space.x / designSize.x;
  const float byHeight = std::max(0.0f, space.y - reserveTop) / designSize.y;
  // Design 1920x1080, parent 1920x980, reserveTop 80: ratios 1 and 900/1080, so the scale is about
  // 0.83.
  scale_ = std::clamp(std::min(byWidth, byHeight), 0.0f, 1.0f);
  transform().localScale = {scale_, scale_, 1};
}
