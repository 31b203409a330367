#pragma once
// --print-remote: what a configuration file or server did to the remote records.
//
//   PrintRemoteConfig()   runs the start-up frames of the remote store (real time, at most 10 s) until
//                         IsFirebaseGetDataCompleted, prints every live record to stdout as one JSON object
//                         keyed by record name (table order), and answers the exit code: 0 when the data
//                         was read, 1 when time ran out (the defaults are printed then)
// Call it after the data folder, resources and Vendors::Firebase::SetRemoteConfigUrl are set.
namespace Thrumbo {
int PrintRemoteConfig();
}
