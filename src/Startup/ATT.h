#pragma once
// ATT — the tracking-permission step. Inert on this platform: the system never reports itself ready to
// ask, so the pre-permission screen is never shown; the flag below still gates the app-open ad.
//
//   attTrackingDone    set by the splash sequence (and the ad facade) once the step is behind it
//   IsOSReady()        marks the check done and answers false
//   isChecked          whether IsOSReady ran
//   CRRequestATTracking()   a timed sequence: IsOSReady() once, then it ends
//   AppsFlyerWait(seconds)  nothing to wait for here
#include "Platform/Engine/Routine.h"

class ATT {
 public:
  static bool isChecked;
  static bool _isOSready;
  static bool attTrackingDone;

  static bool IsOSReady();
  static Engine::Routine CRRequestATTracking();
  static Engine::Routine AppsFlyerWait(float seconds);
};
