#pragma once
// PointerEventData — one pointer's state, handed to every pointer handler.
//
// Positions are screen pixels of the canvas space: origin bottom-left, y up (on a screen-space canvas they
// are its world units; divide by Canvas::scaleFactor() for canvas units):
//   position          where the pointer is now
//   pressPosition     where it went down
//   delta             movement since the pointer's previous event
// Objects (alive references: a handler may destroy them):
//   pointerEnter      the object under the pointer that got the enter
//   pointerPress      the object that took the press (down handler, else click handler)
//   rawPointerPress   the object hit by the press, handler or not
//   pointerDrag       the object that takes drag events
//   pointerCurrentRaycast / pointerPressRaycast   the front hit now / at the press
//   dragging, eligibleForClick, useDragThreshold, clickCount, clickTime (unscaled seconds)
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"

namespace Engine::UI {

class Graphic;
class Canvas;

struct RaycastResult {
  GameObject* gameObject = nullptr;  // valid during the frame it was made
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  int depth = 0;  // drawing order within its canvas
  int sortingOrder = 0;
  Vec2 screenPosition{0, 0};
  bool isValid() const { return gameObject != nullptr; }
};

class PointerEventData {
 public:
  int pointerId = -1;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  Vec2 pressPosition{0, 0};
  Vec2 scrollDelta{0, 0};  // wheel steps of this event (scroll events only)
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;
  Ref<GameObject> pointerClick;
  std::vector<Ref<GameObject>> hovered;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  bool pressed = false;
  int clickCount = 0;
  double clickTime = 0;
  bool used = false;
  void Use() { used = true; }
};

}  // namespace Engine::UI
