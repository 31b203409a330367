/*
 * Gives a pooled world-space icon its kind's picture, and restores its neutral look before hiding
 * it for reuse.
 */
#include "Effects/ItemShowSpriteController.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Manager.h"
#include "Platform/UI/Sprite.h"

namespace Korvel::UIManager {

void ItemShowSpriteController::SetItem(const ItemResourceInfo* info) {
  itemResourceType = info ? info->type : ItemResourceType::None;
  if (Engine::UI::SpriteRenderer* r = displayImage.get()) r->sprite = info ? info->icon.Get() : nullptr;
}

void ItemShowSpriteController::ReturnToPool() {
  if (!Engine::IsAlive(gameObject())) return;
  // Tweens stop before the resets below; one still running could overwrite the restored scale or
  // colour.
  Tween::Kill(gameObject());
  if (Engine::UI::SpriteRenderer* r = displayImage.get()) {
    Tween::Kill(r->gameObject());
    r->color = Engine::Color::White();
  }
  transform().localScale = {1, 1, 1};
  gameObject()->SetActive(false);
}

}  // namespace Korvel::UIManager
