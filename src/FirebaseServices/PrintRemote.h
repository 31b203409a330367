#pragma once
// --print-remote: what a configuration file or server did to the remote records.
//
//   PrintRemoteConfig(maxSeconds = 10)   runs the remote store's start-up frames in real time until
//       IsFirebaseGetDataCompleted (or maxSeconds), prints every live record to stdout as one JSON object
//       keyed by record name (table order), and answers the exit code: 0 when the data was read, 1 when
//       time ran out (the defaults are printed then)
// Call it after the data folder, resources and Vendors::Firebase::SetRemoteConfigUrl are set.
namespace Thrumbo {
int PrintRemoteConfig(double maxSeconds = 10.0);
}
