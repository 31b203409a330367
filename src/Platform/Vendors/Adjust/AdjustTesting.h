#pragma once
// AdjustTesting — controls of the Adjust stand-in for tests.
//
//   Reset()                        not started, nothing pending, every control below back to its default
//   SetCallbackDelayFrames(n)      callbacks arrive n frames after the call (default 1; 0: in the next
//                                  frame's early phase all the same, never inside the call)
//   SuppressCallbacks(on)          callbacks are dropped (never called)
//   SetCallThrows(call)            the named call ("Start", "TrackEvent", "TrackAdRevenue") throws
//                                  std::runtime_error before doing anything; "" stops it
//   PendingCallbacks()             callbacks waiting for their frame
#include <string>

namespace Vendors::Adjust::Testing {

void Reset();
void SetCallbackDelayFrames(int frames);
void SuppressCallbacks(bool on);
void SetCallThrows(std::string call);
int PendingCallbacks();

}  // namespace Vendors::Adjust::Testing
