/*
 * Activates an object once, a set time after the scene starts; an unset object is skipped.
 */
#include "Ads/AudioAds.h"

namespace Korvel::Ads {

void DelayShowPositionAudioMobAd::Start() { StartCoroutine(ShowLater()); }

Engine::Routine DelayShowPositionAudioMobAd::ShowLater() {
  co_await Engine::WaitForSeconds{timeDelay};
  if (posAudio) posAudio->SetActive(true);
}

}  // namespace Korvel::Ads
