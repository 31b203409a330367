#include "Effects/ItemShowUIController.h"

#include "Animation/MixSkinManager.h"
#include "Foundation/Pooling/PoolingManager.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Manager.h"
#include "Platform/UI/Sprite.h"

namespace Korvel::UIManager {

void ItemShowUIController::SetItem(const ItemResourceInfo* info) {
  itemResourceType = info ? info->type : ItemResourceType::None;
  auto skeletonData = info ? info->iconSkeletonDataAsset.Get() : nullptr;
  Skeletal::UISkeleton* skeleton = iconSkeleton.get();
  const bool animated = skeletonData && skeleton;
  if (Engine::UI::Image* img = displayImage.get()) {
    img->sprite = info ? info->icon.Get() : nullptr;
    img->SetEnabled(!animated);
  }
  if (!skeleton) return;
  skeleton->gameObject()->SetActive(animated);
  if (!animated) return;
  // The mixer swaps data on a skeleton that is up and running; a pooled icon's skeleton starts empty (it
  // is cleared when the icon returns), so that one is given its data here.
  auto* mixer = Engine::FindObjectOfType<SpineAnimation::MixSkinManager>();
  if (mixer && skeleton->valid()) {
    mixer->SetSkeletonDataAsset(skeleton, skeletonData, {"default"});
  } else {
    skeleton->Clear();
    skeleton->skeletonData = skeletonData;
    skeleton->initialSkinName = "default";
    skeleton->Initialize(true);
  }
}

bool ItemShowUIController::PictureShown() const {
  const Engine::UI::Image* img = displayImage.get();
  return img && img->enabled() && img->sprite != nullptr;
}

void ItemShowUIController::ReturnToPool() {
  if (!Engine::IsAlive(gameObject())) return;
  Tween::Kill(gameObject());
  if (Engine::UI::Image* img = displayImage.get()) {
    Tween::Kill(img->gameObject());
    img->color = Engine::Color::White();
  }
  transform().localScale = {1, 1, 1};
  if (Skeletal::UISkeleton* skeleton = iconSkeleton.get()) {
    skeleton->Clear();
    skeleton->skeletonData = nullptr;
    skeleton->gameObject()->SetActive(false);
  }
  gameObject()->SetActive(false);
}

void ItemShowUIController::ShowEndEffect() {
  // The design names no burst (None): asking a pool for it would only log a missing pool.
  if (endEffectPool == ObjectPool::ePoolName::None) return;
  auto* pools = Engine::FindObjectOfType<ObjectPool::PoolingManager>();
  if (!pools) return;
  if (ObjectPool::BasePooling* burst = pools->GetObject(endEffectPool, nullptr, transform().position()))
    burst->Disable(endEffectSeconds);
}

}  // namespace Korvel::UIManager
