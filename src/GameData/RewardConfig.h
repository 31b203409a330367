#pragma once
// RewardConfig and PriceItemConfig — record shapes for reward and price tables. Declared so that tables of
// them can be authored and read; nothing in the game reads one yet.
//
//   RewardConfig      id, rate, weight, itemResourceType, listRewardValue (empty when made)
//   PriceItemConfig   currencyType, priceValue
#include <vector>

#include "GameData/ItemResourceType.h"
#include "Platform/Engine/Json.h"

struct RewardConfig {
  int id = 0;
  float rate = 0;
  double weight = 0;
  ItemResourceType itemResourceType = ItemResourceType::None;
  std::vector<int> listRewardValue;
};
THRUMBO_RECORD(RewardConfig, id, rate, weight, itemResourceType, listRewardValue)

struct PriceItemConfig {
  ItemResourceType currencyType = ItemResourceType::None;
  int priceValue = 0;
};
THRUMBO_RECORD(PriceItemConfig, currencyType, priceValue)
