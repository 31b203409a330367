/*
 * Keeps two pointer flags, ranks them with the interactable checks into one state, and pushes that
 * state to the target graphic as a tint or a sprite. Pointer events call Apply directly, while
 * Update catches changes that come without an event. Both paths meet in shown_, so the graphic is
 * touched only when the state differs from the one last applied.
 */
#include "Platform/UI/Button.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"

namespace Engine::UI {

void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  // Taken once: SpriteSwap returns to this sprite in the Normal state, replacing whatever the
  // image was given since.
  if (auto* image = dynamic_cast<Image*>(targetGraphic.get())) normalSprite_ = image->sprite;
}

void Button::OnEnable() { Apply(true); }

void Button::OnDisable() {
  // Cleared before Apply, or a button disabled under the pointer would come back still highlighted
  // or pressed.
  hovered_ = pressed_ = false;
  Apply(true);
}

bool Button::IsInteractable() const {
  if (!interactable) return false;
  for (GameObject* o = gameObject(); o; o = o->parent()) {
    auto* g = o->GetComponent<CanvasGroup>();
    if (g && g->enabled()) {
      if (!g->interactable) return false;
      // Checked after the group's own verdict: an interactable group with this flag keeps its
      // buttons live even beneath a group that forbids interaction.
      if (g->ignoreParentGroups) break;
    }
  }
  return true;
}

Button::SelectionState Button::state() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

// The state can change without an event (interactable flips, a group above changes): look every frame,
// with the groups' verdict of the last canvas walk (exact queries use IsInteractable).
void Button::Update() {
  SelectionState s = !(interactable && groupsAllow_) ? SelectionState::Disabled
                     : pressed_                      ? SelectionState::Pressed
                     : hovered_                      ? SelectionState::Highlighted
                                                     : SelectionState::Normal;
  if (s != shown_) Apply(false);
}

void Button::Apply(bool instant) {
  SelectionState s = state();
  // shown_ starts as Normal, so without shownOnce_ a button that begins Normal would never get its
  // first tint.
  bool changed = !shownOnce_ || s != shown_;
  shown_ = s;
  shownOnce_ = true;
  Graphic* g = targetGraphic.get();
  if (!g || !changed) return;
  switch (transition) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      Color c = colors.normalColor;
      if (s == SelectionState::Highlighted) c = colors.highlightedColor;
      if (s == SelectionState::Pressed) c = colors.pressedColor;
      if (s == SelectionState::Disabled) c = colors.disabledColor;
      // Alpha is scaled too: a multiplier of 0.5 turns the default disabled alpha 0.502 into
      // 0.251.
      c = {c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier,
           c.a * colors.colorMultiplier};
      g->CrossFadeColor(c, instant ? 0.0f : colors.fadeDuration, true);
      break;
    }
    case Transition::SpriteSwap: {
      auto* image = dynamic_cast<Image*>(g);
      if (!image) break;
      // The fallback for states whose own sprite is unset.
      std::shared_ptr<const Sprite> sprite = normalSprite_;
      if (s == SelectionState::Highlighted && spriteState.highlightedSprite) sprite = spriteState.highlightedSprite;
      if (s == SelectionState::Pressed && spriteState.pressedSprite) sprite = spriteState.pressedSprite;
      if (s == SelectionState::Disabled && spriteState.disabledSprite) sprite = spriteState.disabledSprite;
      image->sprite = sprite;
      break;
    }
  }
}

void Button::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  Apply(false);
}
void Button::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  Apply(false);
}
void Button::OnPointerDown(PointerEventData&) {
  pressed_ = true;
  Apply(false);
}
void Button::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  Apply(false);
}
void Button::OnPointerClick(PointerEventData&) {
  // Asks the groups afresh, so one switched off since the last canvas walk already stops the
  // click.
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace Engine::UI
