#pragma once
// ePoolName — the pools. Member names key "PoolingTable" and name the pools' containers ("<Member>Parent").
#include "Platform/Engine/Json.h"

namespace Korvel::ObjectPool {

#define KORVEL_POOL_NAME_VALUES(X) \
  X(None, 0)                       \
  X(ItemRewardUIShow, 1)           \
  X(ItemShowUI, 2)                 \
  X(ItemShowSprite, 3)             \
  X(ToastDisplayItem, 4)           \
  X(ToastDisplayItem2, 5)
THRUMBO_ENUM(ePoolName, int, KORVEL_POOL_NAME_VALUES)

}  // namespace Korvel::ObjectPool
