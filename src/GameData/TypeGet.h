#pragma once
// TypeGet — how a resource was obtained; analytics carries it by member name.
#include "Platform/Engine/Json.h"

#define TYPE_GET_VALUES(X) \
  X(None, 0)               \
  X(Free, 1)               \
  X(Coin, 2)               \
  X(Diamond, 3)            \
  X(Ads, 4)                \
  X(Spin, 5)               \
  X(Spend, 6)              \
  X(Buy_With_Ticket, 7)    \
  X(Reward_Ad, 8)          \
  X(Buy_With_Coin, 9)      \
  X(Buy_iap, 10)           \
  X(Bonus_reward_daily, 11)
THRUMBO_ENUM(TypeGet, int, TYPE_GET_VALUES)
