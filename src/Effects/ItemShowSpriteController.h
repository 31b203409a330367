#pragma once
// ItemShowSpriteController — a pooled world-space icon of a resource kind (pool ItemShowSprite).
//
//   itemResourceType, displayImage (its sprite renderer)
//   SetItem(info)      the kind's picture
//   ReturnToPool()     stops its tweens, scale 1, opaque white, hides it (back to its pool)
#include "Foundation/Pooling/BasePooling.h"
#include "GameData/ItemResourceData.h"
#include "Platform/UI/WorldRenderer.h"

namespace Korvel::UIManager {

class ItemShowSpriteController : public ObjectPool::BasePooling {
 public:
  ItemResourceType itemResourceType = ItemResourceType::None;
  Engine::Ref<Engine::UI::SpriteRenderer> displayImage;

  void SetItem(const ItemResourceInfo* info);
  void ReturnToPool();
};

}  // namespace Korvel::UIManager
