#pragma once
// ItemShowUIController — a pooled UI icon of a resource kind: the flying icons (pool ItemShowUI) and the
// reward panels they leave from (pool ItemRewardUIShow).
//
//   itemResourceType, rectTrans, displayImage (the picture), valueText, iconSkeleton (an animated icon,
//   shown instead of the picture when the kind has skeleton data)
//   SetItem(info)          the kind's picture, or its animated icon with skin "default" (picture hidden)
//   PictureShown()         whether the picture (not an animated icon) is what shows
//   ReturnToPool()         stops its tweens, scale 1, opaque white, clears the animated icon, hides it
//                          (which gives it back to its pool)
//   ShowEndEffect()        the end-of-flight burst of its endEffectPool (None: nothing)
#include "Effects/ItemEffectTypes.h"
#include "Foundation/Pooling/BasePooling.h"
#include "GameData/ItemResourceData.h"
#include "Platform/Skeleton/UISkeleton.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace Korvel::UIManager {

class ItemShowUIController : public ObjectPool::BasePooling {
 public:
  ItemResourceType itemResourceType = ItemResourceType::None;
  Engine::Ref<Engine::UI::RectTransform> rectTrans;
  Engine::Ref<Engine::UI::Image> displayImage;
  Engine::Ref<Engine::UI::Text> valueText;
  Engine::Ref<Skeletal::UISkeleton> iconSkeleton;
  ObjectPool::ePoolName endEffectPool = ObjectPool::ePoolName::None;
  float endEffectSeconds = 3;

  void SetItem(const ItemResourceInfo* info);
  bool PictureShown() const;
  void ReturnToPool();
  void ShowEndEffect();
};

}  // namespace Korvel::UIManager
