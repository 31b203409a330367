#pragma once
// HapticType — the vibration steps, and the length of each in milliseconds (None: no vibration).
//
//   HapticLength(type)   35 (VerySmall) … 150 (Immense); 0 for None or an unknown value
#include <cstdint>

#include "Platform/Engine/Json.h"

namespace Korvel {

#define KORVEL_HAPTIC_TYPE_VALUES(X) \
  X(None, 0)                         \
  X(VerySmall, 1)                    \
  X(Tiny, 2)                         \
  X(Small, 3)                        \
  X(Medium, 4)                       \
  X(Large, 5)                        \
  X(VeryLarge, 6)                    \
  X(Huge, 7)                         \
  X(Gigantic, 8)                     \
  X(Enormous, 9)                     \
  X(Immense, 10)
THRUMBO_ENUM(HapticType, int32_t, KORVEL_HAPTIC_TYPE_VALUES)

constexpr int64_t HapticLength(HapticType type) {
  switch (type) {
    case HapticType::VerySmall:
      return 35;
    case HapticType::Tiny:
      return 40;
    case HapticType::Small:
      return 45;
    case HapticType::Medium:
      return 50;
    case HapticType::Large:
      return 60;
    case HapticType::VeryLarge:
      return 70;
    case HapticType::Huge:
      return 80;
    case HapticType::Gigantic:
      return 90;
    case HapticType::Enormous:
      return 100;
    case HapticType::Immense:
      return 150;
    case HapticType::None:
      break;
  }
  return 0;
}

}  // namespace Korvel
