#pragma once
// The small records of the reward effects: the flight kinds and where each resource kind flies to.
//
//   TypeEffect                      Type1 curved flight with scatter, Type2 burst then an arc, Type3 jump
//   PositionShowItemEffect          itemResourceType, rectrans: the counter that kind flies to
//   PositionShowItemSpendEffect     itemResourceType, rectrans: the floating spend/earn label of that kind
#include "GameData/ItemResourceType.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Object.h"
#include "Platform/UI/RectTransform.h"

namespace Korvel::UIManager {

class ItemSpendShowUIController;

#define KORVEL_TYPE_EFFECT_VALUES(X) \
  X(Type1, 0)                        \
  X(Type2, 1)                        \
  X(Type3, 2)
THRUMBO_ENUM(TypeEffect, int, KORVEL_TYPE_EFFECT_VALUES)

struct PositionShowItemEffect {
  ItemResourceType itemResourceType = ItemResourceType::None;
  Engine::Ref<Engine::UI::RectTransform> rectrans;
};

struct PositionShowItemSpendEffect {
  ItemResourceType itemResourceType = ItemResourceType::None;
  Engine::Ref<ItemSpendShowUIController> rectrans;
};

}  // namespace Korvel::UIManager
