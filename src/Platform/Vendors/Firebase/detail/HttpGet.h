#pragma once
// HttpGet — one bounded GET over http or https through the engine's web client, for the remote-config fetch
// (blocking; completion thread).
//
//   HttpGet(url, limits)   ok with the body, or an error text: a bad scheme, no connection, a time-out,
//                          an HTTP status of 400 or more, or a body larger than limits.maxBytes
#include <cstddef>
#include <string>

namespace Vendors::Firebase::detail {

struct HttpLimits {
  double timeoutSeconds = 8.0;         // whole request, connection included
  std::size_t maxBytes = 1024 * 1024;  // a config document is a few kilobytes; anything huge is an error
};

struct HttpResult {
  bool ok = false;
  long status = 0;
  std::string body;
  std::string error;
};

HttpResult HttpGet(const std::string& url, const HttpLimits& limits);

}  // namespace Vendors::Firebase::detail
