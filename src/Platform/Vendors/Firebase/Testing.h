#pragma once
// Testing — controls of the Firebase stand-in for tests (and for trying failure paths by hand).
//
//   Reset()                       waits until the completion thread is idle, then forgets everything: the app,
//                                 collection switch, remote values, defaults, fetch info, held fetches,
//                                 messaging subscribers and every control below; the URL goes back to ""
//   WaitForCompletions()          blocks until the completion thread is idle (call from the frame thread)
//
//   SetDependencyStatus(status)   what the next dependency checks answer (default Available)
//   SetDependencyCheckThrows(b)   the next checks throw when started
//
//   SetFetchOutcome(outcome)      how fetches end: Server (default: the real desktop source), Fault, Cancel
//                                 (a failure of unknown reason),
//                                 Hold (the task stays pending until ReleaseHeldFetches), or FinishPending
//                                 (the task completes but the last-fetch status still reads Pending)
//   ThrottleFor(seconds)          fetches fail as throttled until then (seconds ≤ 0 lifts it)
//   HeldFetchCount() / ReleaseHeldFetches()   held fetches then go to the server as usual
//   SetServerDocument(text)       an in-memory server answer instead of URL or file; nullopt removes it
//   SetHttpLimits(seconds, bytes) time-out and size cap of URL fetches
//   FetchCount()                  fetches asked for since Reset
//
//   DeliverMessage(message)       hands a message to the messaging subscribers on the next frame
#include <cstddef>
#include <optional>
#include <string>

#include "Platform/Vendors/Firebase/App.h"
#include "Platform/Vendors/Firebase/Messaging.h"

namespace Vendors::Firebase::Testing {

#define VENDORS_FIREBASE_FETCH_OUTCOME_VALUES(X) X(Server, 0) X(Fault, 1) X(Cancel, 2) X(Hold, 3) X(FinishPending, 4)
THRUMBO_ENUM(FetchOutcome, int, VENDORS_FIREBASE_FETCH_OUTCOME_VALUES)

void Reset();
void WaitForCompletions();

void SetDependencyStatus(DependencyStatus status);
void SetDependencyCheckThrows(bool throws);

void SetFetchOutcome(FetchOutcome outcome);
void ThrottleFor(double seconds);
int HeldFetchCount();
void ReleaseHeldFetches();
void SetServerDocument(std::optional<std::string> text);
void SetHttpLimits(double timeoutSeconds, std::size_t maxBytes);
int FetchCount();

void DeliverMessage(const FirebaseMessage& message);

// Parts of Reset, one per service (Reset calls them all).
void ResetApp();
void ResetRemoteConfig();
void ResetMessaging();

}  // namespace Vendors::Firebase::Testing
