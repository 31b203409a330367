/*
 * Turns a drag of a picker item into a character on stage. Awake hooks the toolkit's drag
 * callbacks, Update lets the item lift only while its character may be carried, and Drop passes
 * the item to an empty slot, directly or after a rewarded ad.
 */
#include "Beat/DragBeatItemController.h"

#include "Beat/CharacterBeatUIController.h"
#include "Beat/SelectBeatItemUIController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Draggable.h"
#include "Platform/UI/UI.h"

namespace Thrumbo {

void DragBeatItemController::Awake() {
  draggable_ = GetComponent<Engine::UI::Draggable>();
  if (!draggable_) draggable_ = gameObject()->AddComponent<Engine::UI::Draggable>();
  draggable_->onBeginDrag = [this](Engine::UI::Draggable&) {
    if (selectBeatItemUIController) selectBeatItemUIController->IsDraging = true;
  };
  draggable_->onDrop = [this](Engine::UI::Draggable&, Engine::GameObject* target) { Drop(target); };
}

void DragBeatItemController::Start() {
  if (!mainCanvas) mainCanvas = GetComponentInParent<Engine::UI::Canvas>();
}

// A character on stage cannot be carried off again: its item does not lift while it stands there.
void DragBeatItemController::Update() {
  // Left alone during a drag, so a change in CanDrag() cannot switch the Draggable off in
  // mid-carry.
  if (draggable_ && selectBeatItemUIController && !draggable_->dragging())
    draggable_->SetEnabled(selectBeatItemUIController->CanDrag());
}

void DragBeatItemController::Drop(Engine::GameObject* target) {
  SelectBeatItemUIController* item = selectBeatItemUIController.get();
  if (!item) return;
  CharacterBeatUIController* slot = target ? target->GetComponent<CharacterBeatUIController>() : nullptr;
  if (slot && !slot->HaveBeat() && item->CanDrag()) {
    if (!item->ItemUnlocked && item->ItemRewardAd) {
      // The ad's callback may run much later, so it holds references it can test instead of bare
      // pointers; CheckSelectBeat then checks again that the slot is empty.
      Engine::Ref<CharacterBeatUIController> onto(slot);
      Engine::Ref<SelectBeatItemUIController> placed(item);
      item->UnlockWithAd([onto, placed] {
        if (onto && placed) onto->CheckSelectBeat(placed.get());
      });
    } else {
      slot->CheckSelectBeat(item);
    }
  }
  // Reached by each drop that has an item, whether it was placed or refused.
  item->IsDraging = false;
}

Engine::GameObject* DragBeatItemController::GetUIObjectUnderPointer(const Engine::UI::PointerEventData& data) const {
  for (const auto& hit : Engine::UI::EventSystem::current().RaycastAll(data.position))
    if (hit.gameObject && hit.gameObject != gameObject()) return hit.gameObject;
  return nullptr;
}

}  // namespace Thrumbo
