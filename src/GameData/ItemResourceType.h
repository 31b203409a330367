#pragma once
// ItemResourceType — kinds of resources; only Coin and Diamond are balances of the profile, the others
// appear in reward and analytics data.
#include "Platform/Engine/Json.h"

#define ITEM_RESOURCE_TYPE_VALUES(X) \
  X(None, 0)                         \
  X(Coin, 1)                         \
  X(Diamond, 2)                      \
  X(Skin, 3)                         \
  X(Hammer, 4)                       \
  X(Heart, 5)                        \
  X(Ticket, 6)                       \
  X(Undo, 7)                         \
  X(Shuffle, 8)                      \
  X(UnlimitedHeart, 9)               \
  X(X2ItemCollect, 10)               \
  X(Seed, 11)                        \
  X(Flower, 12)                      \
  X(Key, 13)
THRUMBO_ENUM(ItemResourceType, int, ITEM_RESOURCE_TYPE_VALUES)
