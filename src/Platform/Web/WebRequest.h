#pragma once
// WebRequest — the one HTTP client: GET and POST over http and https on worker threads, every answer handed
// to the frame thread.
//
//   Web::Send(url, options, done [, owner])   starts a request; done(response) runs once on the frame thread at
//                                      the start of a later frame — unless `owner` (a scene object or component)
//                                      is destroyed first: then the transfer is aborted and nothing is delivered.
//                                      Answers the request's id. Call from the frame thread
//   Web::SendImage(url, maxBytes, done [, owner])   the same for an image: the body is checked and decoded on the
//                                      worker (ImageDecode.h), done(ImageResponse) gets the pixels or the error
//   Web::Cancel(id)                    the request's answer is never delivered; its transfer is aborted
//   Web::Perform(url, options [, cancel])   one request, blocking, for code already on a worker thread (the
//                                      remote-config stand-in's completion thread); `cancel` aborts it when set
//   Web::InFlight()                    requests sent and not yet delivered or dropped
//   Web::SetLockstep(on)               headless runs: each frame first waits (bounded) until no request is in
//                                      flight, so stepped frames do not outrun the network and runs repeat
//   Web::Shutdown()                    aborts every transfer, drops every answer and joins the workers (the
//                                      game's exit and the engine reset); a later Send starts them again
//
// Every request: only http and https, on redirects too (at most RequestOptions::maxRedirects), TLS peers and host
// names verified, a connect time-out, a total time-out, an abort when the transfer stalls, and a cap on the body
// enforced while it arrives (chunked answers too). Nothing is written to disk.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Web/ImageDecode.h"

namespace Engine {
class Object;
}

namespace Engine::Web {

inline constexpr std::size_t KiB = 1024;
inline constexpr std::size_t MiB = 1024 * KiB;
// Body caps, by kind of answer: far above what a real one weighs, far below what hurts.
inline constexpr std::size_t kJsonCap = 1 * MiB;       // a catalogue or configuration document
inline constexpr std::size_t kIconCap = 2 * MiB;       // a game icon or a card image
inline constexpr std::size_t kFullImageCap = 8 * MiB;  // a full-screen promotional picture

enum class Outcome {
  Success,
  ConnectionError,      // refused address or scheme, no connection, time-out, stalled transfer, aborted
  ProtocolError,        // the server answered with an HTTP status of 400 or more
  DataProcessingError,  // the body broke a cap or could not be read (an image that does not decode)
};

struct RequestOptions {
  std::string method = "GET";                                // "GET" or "POST"
  std::vector<std::pair<std::string, std::string>> headers;  // extra request headers, name and value
  std::string body;                                          // POST body, sent as it is
  std::string contentType;                                   // of the POST body ("" sends none)
  std::size_t maxBytes = kJsonCap;                           // the body cap
  double connectTimeoutSeconds = 5.0;
  double totalTimeoutSeconds = 20.0;
  double stallSeconds = 8.0;  // no byte at all for this long aborts the transfer
  int maxRedirects = 5;
};

struct Response {
  bool ok = false;
  Outcome outcome = Outcome::ConnectionError;
  long status = 0;    // the last HTTP status seen (0: none)
  std::string body;   // only when ok
  std::string error;  // a short text when not ok
  std::string url;    // the address asked for
};

struct ImageResponse {
  bool ok = false;
  Outcome outcome = Outcome::ConnectionError;
  DecodedImage image;  // only when ok
  std::string error;
  std::string url;
};

using RequestId = std::uint64_t;

RequestId Send(std::string url, RequestOptions options, std::function<void(Response)> done,
               const Engine::Object* owner = nullptr);
RequestId SendImage(std::string url, std::size_t maxBytes, std::function<void(ImageResponse)> done,
                    const Engine::Object* owner = nullptr);
void Cancel(RequestId id);
Response Perform(const std::string& url, const RequestOptions& options, const std::atomic<bool>* cancel = nullptr);
int InFlight();
void SetLockstep(bool on);
void Shutdown();

// Whether the address has the http or https scheme (any case) and a host part.
bool IsWebUrl(const std::string& url);

}  // namespace Engine::Web
