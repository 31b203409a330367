/*
 * Wraps single properties of UI components as getter/setter pairs for the generic To tween. Each
 * function holds its component through a Ref captured by value, because the lambdas outlive the
 * call. Once the Ref is empty, the getter returns a neutral value and the setter does nothing.
 */
#include "Platform/UI/UITweens.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Create.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

namespace Tween {
namespace {
template <typename C>
Target Of(C& c) {
  // The target is the game object, not the component, so tweens on different components of one
  // object share a target.
  return Target(c.gameObject());
}
}  // namespace

Handle AnchorPos(Engine::UI::RectTransform& rect, Engine::Vec2 end, float duration) {
  Engine::Ref<Engine::UI::RectTransform> r(&rect);
  return To(
      Of(rect), [r] { return r ? r->anchoredPosition() : Engine::Vec2{}; },
      [r](Engine::Vec2 v) {
        if (r) r->SetAnchoredPosition(v);
      },
      end, duration);
}

Handle AnchorPosX(Engine::UI::RectTransform& rect, float end, float duration) {
  Engine::Ref<Engine::UI::RectTransform> r(&rect);
  return To(
      Of(rect), [r] { return r ? r->anchoredPosition().x : 0.0f; },
      [r](float v) {
        // Reads y afresh at each step, so X and Y tweens can run side by side: x reaching 50 while
        // y stands at 20 writes {50, 20}. An AnchorPos tween writes both axes and would overwrite
        // them.
        if (r) r->SetAnchoredPosition({v, r->anchoredPosition().y});
      },
      end, duration);
}

Handle AnchorPosY(Engine::UI::RectTransform& rect, float end, float duration) {
  Engine::Ref<Engine::UI::RectTransform> r(&rect);
  return To(
      Of(rect), [r] { return r ? r->anchoredPosition().y : 0.0f; },
      [r](float v) {
        if (r) r->SetAnchoredPosition({r->anchoredPosition().x, v});
      },
      end, duration);
}

Handle SizeDelta(Engine::UI::RectTransform& rect, Engine::Vec2 end, float duration) {
  Engine::Ref<Engine::UI::RectTransform> r(&rect);
  return To(
      Of(rect), [r] { return r ? r->sizeDelta() : Engine::Vec2{}; },
      [r](Engine::Vec2 v) {
        if (r) r->SetSizeDelta(v);
      },
      end, duration);
}

Handle Fade(Engine::UI::Graphic& graphic, float alpha, float duration) {
  Engine::Ref<Engine::UI::Graphic> g(&graphic);
  return To(
      Of(graphic), [g] { return g ? g->color.a : 0.0f; },
      [g](float v) {
        // Touches only alpha, so red, green and blue can change meanwhile. Tint writes all four
        // channels, so running both on one graphic makes them compete for alpha.
        if (g) g->color.a = v;
      },
      alpha, duration);
}

Handle Fade(Engine::UI::CanvasGroup& group, float alpha, float duration) {
  Engine::Ref<Engine::UI::CanvasGroup> g(&group);
  return To(
      Of(group), [g] { return g ? g->alpha : 0.0f; },
      [g](float v) {
        if (g) g->alpha = v;
      },
      alpha, duration);
}

Handle Tint(Engine::UI::Graphic& graphic, Engine::Color end, float duration) {
  Engine::Ref<Engine::UI::Graphic> g(&graphic);
  return To(
      Of(graphic), [g] { return g ? g->color : Engine::Color{}; },
      [g](Engine::Color v) {
        if (g) g->color = v;
      },
      end, duration);
}

Handle FillAmount(Engine::UI::Image& image, float end, float duration) {
  Engine::Ref<Engine::UI::Image> i(&image);
  return To(
      Of(image), [i] { return i ? i->fillAmount() : 0.0f; },
      [i](float v) {
        // Clamped at every step, so an end of 1.5 or an overshooting ease stops at 1.
        if (i) i->SetFillAmount(Engine::Clamp01(v));
      },
      end, duration);
}

}  // namespace Tween
