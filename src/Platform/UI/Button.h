#pragma once
// Button — a clickable graphic with a visual answer to hover, press and disabled.
//
//   interactable            false: no clicks, drawn in the disabled look
//   onClick                 Event<> invoked on a click (down and up on the button, no drag between)
//   transition              None, ColorTint (tints targetGraphic with colors), SpriteSwap (swaps the
//                           sprite of targetGraphic, an Image, for spriteState's sprites)
//   targetGraphic           the graphic that shows the state (the Image on the same object by default)
//   colors                  normal, highlighted, pressed, disabled colours, colorMultiplier, fadeDuration
//   IsInteractable()        interactable, and no canvas group above forbids interaction
//   state()                 Normal, Highlighted, Pressed, Disabled
//
// The back key (escape) does not press buttons by itself; game code that binds it calls onClick.Invoke().
#include <memory>

#include "Platform/Engine/Object.h"
#include "Platform/UI/Behaviour.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/EventHandlers.h"

namespace Engine::UI {

class Graphic;
class Sprite;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
  Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
};

struct SpriteState {
  std::shared_ptr<const Sprite> highlightedSprite, pressedSprite, disabledSprite;
};

class Button : public Behaviour,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  Event<> onClick;
  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;
  ColorBlock colors;
  SpriteState spriteState;

  BehaviourKind kind() const override { return BehaviourKind::Selectable; }
  bool IsInteractable() const;
  // Set by the canvas walk each frame: whether the canvas groups above allow interaction.
  void SetGroupsInteractable(bool allowed) { groupsAllow_ = allowed; }
  SelectionState state() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;

 private:
  void Apply(bool instant);
  bool hovered_ = false, pressed_ = false, groupsAllow_ = true;
  SelectionState shown_ = SelectionState::Normal;
  bool shownOnce_ = false;
  std::shared_ptr<const Sprite> normalSprite_;
};

}  // namespace Engine::UI
