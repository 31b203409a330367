/*
 * Gives screens a do-nothing Init and a Pop that has no effect without a manager.
 */
#include "Canvas/BaseUI.h"

#include "Canvas/CanvasManager.h"

namespace Korvel::UIManager {

void BaseUI::Init(const UIArgs&) {}

void BaseUI::Pop() {
  if (CanvasManager* manager = CanvasManager::Instance()) manager->Pop(this);
}

}  // namespace Korvel::UIManager
