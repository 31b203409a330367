#pragma once
// Behaviour — base of the toolkit's own components. Each one is known to a registry from construction
// to destruction, and carries a kind tag, so the per-frame walks sort an object's components with one
// lookup each instead of a search (dynamic cast) per class.
#include "Platform/Engine/Component.h"

namespace Engine::UI {

enum class BehaviourKind {
  Other,
  RectTransform,
  Canvas,
  CanvasGroup,
  RectMask,
  Graphic,
  LayoutGroup,
  MeshEffect,
  Selectable,
  Camera,
  WorldRenderer,
  LayoutElement,
  SpriteMask
};

class Behaviour : public Component {
 public:
  Behaviour();
  ~Behaviour() override;
  virtual BehaviourKind kind() const { return BehaviourKind::Other; }
  // The component as a Behaviour, or null when it is not one of ours.
  static Behaviour* Of(Component* component);
};

}  // namespace Engine::UI
