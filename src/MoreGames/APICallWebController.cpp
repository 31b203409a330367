/*
 * Sends web requests for text and pictures and hands each result to a callback. The GetRequest and
 * PostRequest overloads only arrange method, header and body and then meet in SendText, which sets
 * the size limit, logs the outcome and reports back. GetTexture takes its own way through the
 * image request and turns the decoded pixels into a texture. Logged bodies and picture addresses
 * are shortened first, and form fields are percent-encoded before they are joined.
 */
#include "MoreGames/APICallWebController.h"

#include "Platform/Engine/Log.h"
#include "Platform/UI/Texture.h"
#include "Platform/Web/WebRequest.h"

namespace Korvel::MoreGames {
namespace {

// Remote text goes to the log only in part: a catalogue can be large, and it is not ours.
// Control characters are shown as '?' (line ends too where asked), so remote text cannot forge log lines
// or colours.
std::string Shown(const std::string& text, std::size_t cap, bool keepLineEnds) {
  std::string shown = text.substr(0, cap);
  for (char& c : shown) {
    // As a signed char, a byte of 0x80 or more would be negative and pass the test below 0x20,
    // turning all UTF-8 text beyond ASCII into question marks.
    auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && !(keepLineEnds && c == '\n')) || byte == 0x7f) c = '?';
  }
  // Measures the original text, since shown is already cut. The cut counts bytes, so it can fall
  // inside a multi-byte character.
  if (text.size() > cap) shown += Engine::Log::Format("... ({0} bytes in all)", text.size());
  return shown;
}

std::string CappedBody(const std::string& body) { return Shown(body, APICallWebController::kLoggedBodyCap, true); }

constexpr std::size_t kLoggedUrlCap = 256;

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

std::string Encode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Goes byte by byte, unsigned so that the shift gives an index from 0 to 15: byte 0xE9 becomes
  // %E9. A space becomes %20, not a plus sign.
  for (unsigned char c : text) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

constexpr const char* kFormType = "application/x-www-form-urlencoded";

}  // namespace

// Gives the short name a request has in the log: "shop/list/?id=3" loses its query, then its
// closing slash, and leaves "list". Without a slash the whole path is returned, which may be
// empty.
std::string APICallWebController::LastSegment(const std::string& uri) {
  std::string path = uri.substr(0, uri.find_first_of("?#"));
  while (!path.empty() && path.back() == '/') path.pop_back();
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string APICallWebController::EncodeForm(const Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    // Each pair adds at least "=", so an empty body means the first pair. Fields a = "x y" and b =
    // "1&2" give "a=x%20y&b=1%262"; the encoded & cannot be mistaken for a separator.
    if (!body.empty()) body += '&';
    body += Encode(name) + "=" + Encode(value);
  }
  return body;
}

void APICallWebController::SendText(const std::string& uri, std::string method,
                                    std::vector<std::pair<std::string, std::string>> headers, std::string body,
                                    TextCallback done, const Engine::Object* owner) {
  Engine::Web::RequestOptions options;
  options.method = std::move(method);
  options.headers = std::move(headers);
  // A body is sent with POST only; for another method the argument is dropped.
  if (options.method == "POST") {
    options.body = std::move(body);
    options.contentType = kFormType;
  }
  options.maxBytes = Engine::Web::kJsonCap;
  // The callback keeps its own copy, because the uri reference may be gone by the time the
  // response arrives.
  const std::string segment = LastSegment(uri);
  Engine::Web::Send(
      uri, std::move(options),
      [segment, done = std::move(done)](Engine::Web::Response response) {
        switch (response.outcome) {
          case Engine::Web::Outcome::Success:
            Engine::Log::Info(segment + ":\nReceived: " + CappedBody(response.body));
            break;
          case Engine::Web::Outcome::ProtocolError:
            Engine::Log::Error(segment + ": HTTP Error: " + response.error);
            break;
          default:
            Engine::Log::Error(segment + ": Error: " + response.error);
            break;
        }
        // Runs after every outcome, so the caller must test the flag before using the body.
        if (done) done(response.ok, response.body);
      },
      owner ? owner : this);
}

void APICallWebController::GetRequest(const std::string& uri, TextCallback done, const Engine::Object* owner) {
  SendText(uri, "GET", {}, {}, std::move(done), owner);
}

void APICallWebController::GetRequest(const std::string& uri, const std::string& header, const std::string& value,
                                      TextCallback done, const Engine::Object* owner) {
  SendText(uri, "GET", {{header, value}}, {}, std::move(done), owner);
}

// The text goes out as it is, under the form content type, so the caller must have encoded it
// already; the Form overloads do that themselves.
void APICallWebController::PostRequest(const std::string& uri, const std::string& postData, TextCallback done,
                                       const Engine::Object* owner) {
  SendText(uri, "POST", {}, postData, std::move(done), owner);
}

void APICallWebController::PostRequest(const std::string& uri, const Form& form, TextCallback done,
                                       const Engine::Object* owner) {
  SendText(uri, "POST", {}, EncodeForm(form), std::move(done), owner);
}

void APICallWebController::PostRequest(const std::string& uri, const std::string& header, const std::string& value,
                                       const Form& form, TextCallback done, const Engine::Object* owner) {
  SendText(uri, "POST", {{header, value}}, EncodeForm(form), std::move(done), owner);
}

void APICallWebController::GetTexture(const std::string& url, TextureCallback done, const Engine::Object* owner,
                                      std::size_t maxBytes) {
  // No picture named: nothing to fetch and nothing went wrong; the caller shows its own fallback.
  if (url.empty()) {
    // This answer comes before GetTexture returns, so the caller must have its state ready before
    // calling.
    if (done) done(false, nullptr);
    return;
  }
  // A maxBytes of 0 means the icon limit, not an unlimited download.
  Engine::Web::SendImage(
      url, maxBytes ? maxBytes : Engine::Web::kIconCap,
      [done = std::move(done)](Engine::Web::ImageResponse response) {
        if (!response.ok) {
          Engine::Log::Error("Picture " + Shown(response.url, kLoggedUrlCap, false) + " failed: " + response.error);
          if (done) done(false, nullptr);
          return;
        }
        // The pixel buffer is moved into the texture rather than copied; the response is not used
        // afterwards.
        auto texture = Engine::UI::Texture::FromPixels(response.image.width, response.image.height,
                                                       std::move(response.image.rgba));
        if (done) done(true, std::move(texture));
      },
      owner ? owner : this);
}

}  // namespace Korvel::MoreGames
