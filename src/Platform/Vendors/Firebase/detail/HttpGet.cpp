/*
 * Runs one blocking GET through the engine's web client and turns its response into an HttpResult,
 * with a readable text for HTTP error statuses.
 */
#include "Platform/Vendors/Firebase/detail/HttpGet.h"

#include "Platform/Vendors/Firebase/detail/Threads.h"
#include "Platform/Web/WebRequest.h"

namespace Vendors::Firebase::detail {

HttpResult HttpGet(const std::string& url, const HttpLimits& limits) {
  Engine::Web::RequestOptions options;
  options.maxBytes = limits.maxBytes;
  // One limit feeds all three timers, so connecting gets no extra time on top of the total.
  options.connectTimeoutSeconds = limits.timeoutSeconds;
  options.totalTimeoutSeconds = limits.timeoutSeconds;
  options.stallSeconds = limits.timeoutSeconds;
  // Stopping the completion thread aborts the transfer, so the game's exit never waits on a slow server.
  Engine::Web::Response response = Engine::Web::Perform(url, options, &CompletionThread::StopFlag());
  HttpResult result;
  result.ok = response.ok;
  result.status = response.status;
  result.body = std::move(response.body);
  result.error = std::move(response.error);
  // Has to follow the copy of response.error, which it replaces: a status of 404 reads "the server
  // answered HTTP 404".
  if (response.outcome == Engine::Web::Outcome::ProtocolError) {
    result.error = "the server answered HTTP " + std::to_string(response.status);
  }
  return result;
}

}  // namespace Vendors::Firebase::detail
