#pragma once
// Testing — controls of the ad network simulation kernel for tests.
//
//   Reset()              waits until the SDK thread is idle, then forgets the queue, scripts, delivery
//                        switches, the ad on screen and the banner strips (the engine reset calls it)
//   WaitIdle()           blocks until the SDK and plugin threads have run every answer handed to them
//   SetLockstep(on)      off: frames no longer wait for the SDK thread (answers race the frame, as on a
//                        device); on by default
//   PendingCount()       answers and kernel steps still waiting for their time
//   SetScript(network, script)   one network's script, the others kept
//   PressClose()         the player's close button on the full-screen ad (false when none is closable)
//   ReadLog()            the lines of ads.jsonl in the data folder, parsed (a torn line reads as discarded)
//   StopSdkThread()      joins the SDK and plugin threads (a later answer starts them again)
#include <string>
#include <vector>

#include "Platform/Vendors/AdSim/AdSim.h"

namespace Vendors::AdSim::Testing {

void Reset();
void WaitIdle();
void SetLockstep(bool on);
int PendingCount();
void SetScript(const std::string& network, NetworkScript script);
bool PressClose();
std::vector<Args> ReadLog();
void StopSdkThread();

}  // namespace Vendors::AdSim::Testing
