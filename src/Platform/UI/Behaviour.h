#pragma once
// Behaviour — base of the toolkit's own components; a kind tag lets the canvas walk sort an object's
// components with one cast each instead of one search per class.
#include "Platform/Engine/Component.h"

namespace Engine::UI {

enum class BehaviourKind { Other, RectTransform, Canvas, CanvasGroup, RectMask, Graphic, LayoutGroup, MeshEffect };

class Behaviour : public Component {
 public:
  virtual BehaviourKind kind() const { return BehaviourKind::Other; }
};

}  // namespace Engine::UI
