#pragma once
// DragBeatItemController — the draggable visual of a picker item. Carried by the toolkit's Draggable: it
// floats above everything while dragged and goes back under its item at the drop. At the drop, the first
// object under the pointer that is not the visual itself decides: an empty slot takes the character (an
// ad-locked one plays its rewarded ad first and is placed only once it is earned); anything else, an
// occupied slot or no slot, leaves the stage as it was.
//
//   mainCanvas                     the canvas the item lives in (found among its parents at start)
//   selectBeatItemUIController     its item
//   rectrans, bgImage              the dragged visual and its background
//   Drop(target)                   what a drop on `target` does (the drag's end calls it)
//   GetUIObjectUnderPointer(data)  the first object under the pointer that is not this visual
//
// Nothing moves while the item's character is on stage.
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Engine::UI {
class Canvas;
class Draggable;
class Image;
class PointerEventData;
class RectTransform;
}  // namespace Engine::UI

namespace Thrumbo {

class SelectBeatItemUIController;

class DragBeatItemController : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Canvas> mainCanvas;
  Engine::Ref<SelectBeatItemUIController> selectBeatItemUIController;
  Engine::Ref<Engine::UI::RectTransform> rectrans;
  Engine::Ref<Engine::UI::Image> bgImage;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Drop(Engine::GameObject* target);
  Engine::GameObject* GetUIObjectUnderPointer(const Engine::UI::PointerEventData& data) const;

 private:
  Engine::Ref<Engine::UI::Draggable> draggable_;
};

}  // namespace Thrumbo
