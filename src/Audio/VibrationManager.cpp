/*
 * Readies the device layer at Start, then passes each requested step on to it if the player's
 * profile allows vibration.
 */
#include "Audio/VibrationManager.h"

#include "Audio/Vibration.h"
#include "GameData/GameData.h"

namespace Korvel {

void VibrationManager::Start() { Vibration::Init(); }

void VibrationManager::Vibrate(HapticType type) {
  GameData* profile = GameData::Instance();
  // No profile counts as switched off. The switch is read on each call, so a change applies from
  // the next vibration.
  if (!profile || !profile->Vibrate()) return;
  // A type without a case does nothing, so a new step needs one here as well as its length.
  switch (type) {
    case HapticType::VerySmall:
      Vibration::VibrateVerySmall();
      break;
    case HapticType::Tiny:
      Vibration::VibrateTiny();
      break;
    case HapticType::Small:
      Vibration::VibrateSmall();
      break;
    case HapticType::Medium:
      Vibration::VibrateMedium();
      break;
    case HapticType::Large:
      Vibration::VibrateLarge();
      break;
    case HapticType::VeryLarge:
      Vibration::VibrateVeryLarge();
      break;
    case HapticType::Huge:
      Vibration::VibrateHuge();
      break;
    case HapticType::Gigantic:
      Vibration::VibrateGigantic();
      break;
    case HapticType::Enormous:
      Vibration::VibrateEnormous();
      break;
    case HapticType::Immense:
      Vibration::VibrateImmense();
      break;
    case HapticType::None:
      break;
  }
}

}  // namespace Korvel
