#pragma once
// GDPRPopup — obtains the player's privacy consent through the consent platform when it starts, and tells
// IronSource the outcome (ConsentDecision).
//
//   Start()           asks for a consent-information update. An error is logged as
//                     "Consent Error: {0}\nError code: {1}\nMessage: {2}" and ends the step: ads, IronSource
//                     and the time scale stay untouched. Otherwise game time stops (GamePause; cacheTimeScale keeps
//                     the scale it comes back to, the first time only) and the form is loaded and shown if
//                     required
//   form dismissed    a form error is logged the same way and IronSource hears "not given"; otherwise it hears
//                     the stored answer (consent is given when no answer was ever asked for). Either way it lets go
//                     of time, which runs again once no other start-up popup holds it
//   CanRequestAds()   the consent platform's answer whether ads may be requested
//   ConsentPending()  a consent step has started and not ended (the splash holds its start-up ad meanwhile)
#include "Platform/Engine/Component.h"

class GDPRPopup : public Engine::Component {
 public:
  float cacheTimeScale = 0;

  static bool CanRequestAds();
  static bool ConsentPending();

  void Start() override;
  void OnDestroy() override;

 private:
  void OnConsentInfoUpdated();
  void OnFormDismissed(bool formError);
  void End();
  bool pending_ = false;
  bool timeStopped_ = false;
};
