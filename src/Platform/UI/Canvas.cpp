/*
 * Ties a canvas to its rectangle and fits screen-space root canvases to the screen. Whether a
 * canvas is a root is worked out from its parents on each call, and disabled canvases above do not
 * count.
 */
#include "Platform/UI/Canvas.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/RectTransform.h"

namespace Engine::UI {

void Canvas::Awake() {
  rect_ = GetComponent<RectTransform>();
  if (!rect_) rect_ = gameObject()->AddComponent<RectTransform>();
  rect_->SetDrivingCanvas(this);
}

void Canvas::OnDestroy() {
  if (rect_ && rect_->IsAlive()) rect_->SetDrivingCanvas(nullptr);
}

RectTransform* Canvas::rectTransform() {
  // Covers a call before Awake has run as well as a rectangle destroyed since.
  if (!rect_ || !rect_->IsAlive()) Awake();
  return rect_;
}

bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* top = const_cast<Canvas*>(this);
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) top = c;
  // The walk does not stop at the first match, so the topmost enabled canvas wins.
  return top;
}

void Canvas::ApplyRootRect() {
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  Vec2 screen{float(Screen::width()), float(Screen::height())};
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
    SetScaleFactor(scaler->ScaleFor(screen));
  RectTransform* rt = rectTransform();
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // Needs the scale set above. For 1920×1080 at scale 2 the size is 960×540 units, and the local
  // scale of 2 fills the screen again.
  rt->SetSizeDelta(screen / scaleFactor_);
  rt->SetAnchoredPosition(screen * 0.5f);
  Transform& t = transform();
  t.localScale = {scaleFactor_, scaleFactor_, 1};
  t.localEulerAngles = {0, 0, 0};
}

}  // namespace Engine::UI
