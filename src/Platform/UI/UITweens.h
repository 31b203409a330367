#pragma once
// UITweens — tween shortcuts for UI objects, over the tween module's generic getter/setter tween.
// Each targets the component's GameObject (Tween::Kill(gameObject) stops them, as for transform tweens)
// and does nothing once the component is gone.
//
//   AnchorPos / AnchorPosX / AnchorPosY (rect, end, duration)   anchored position, canvas units
//   SizeDelta(rect, end, duration)
//   Fade(graphic, alpha, duration)      the graphic colour's alpha
//   Fade(canvasGroup, alpha, duration)  the group's alpha
//   Tint(graphic, colour, duration)     the whole colour
//   FillAmount(image, end, duration)    0–1
#include "Platform/Engine/Math.h"
#include "Platform/Tween/Handle.h"

namespace Engine::UI {
class RectTransform;
class Graphic;
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Tween {

Handle AnchorPos(Engine::UI::RectTransform& rect, Engine::Vec2 end, float duration);
Handle AnchorPosX(Engine::UI::RectTransform& rect, float end, float duration);
Handle AnchorPosY(Engine::UI::RectTransform& rect, float end, float duration);
Handle SizeDelta(Engine::UI::RectTransform& rect, Engine::Vec2 end, float duration);
Handle Fade(Engine::UI::Graphic& graphic, float alpha, float duration);
Handle Fade(Engine::UI::CanvasGroup& group, float alpha, float duration);
Handle Tint(Engine::UI::Graphic& graphic, Engine::Color end, float duration);
Handle FillAmount(Engine::UI::Image& image, float end, float duration);

}  // namespace Tween
