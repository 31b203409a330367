#pragma once
// GamePause — the start-up popups (no internet, consent, new version) stop game time together: the first
// to hold it remembers the time scale and sets 0, the last to let go brings the scale back. Each popup
// alone would restart time behind another that is still up (retry with the consent form open).
//
//   Hold()      answers the scale time comes back to: the one found at the first hold, never a 0 another
//               pause (an ad) had set, which would freeze the game for good (then 1)
//   Release()   the last release restores it; a release without a hold does nothing
//   Holders()
//
// Holders keep their own flag, so one popup holds once however often it shows.
namespace GamePause {

float Hold();
void Release();
int Holders();

}  // namespace GamePause
