#pragma once
// APICallWebController — the small web requester the cross-promotion downloads through (the engine's web
// client underneath). Each operation ends by calling its callback once, on the frame thread, unless the
// owner it names (default: the controller itself) is destroyed first; then it is never called.
//
//   GetRequest(uri, done(ok, body) [, owner])                   GET (1 MiB cap)
//   GetRequest(uri, header, value, done [, owner])               GET with one request header
//   PostRequest(uri, postData, done [, owner])                   POST of a form-encoded text
//   PostRequest(uri, form, done [, owner])                       POST of a form (fields URL-encoded)
//   PostRequest(uri, header, value, form, done [, owner])        the same with one request header
//   GetTexture(url, done(ok, texture) [, owner, maxBytes])       GET of a PNG or JPEG, decoded in memory
//
// Text requests log "<last path segment>:\nReceived: <body>" (the body capped at kLoggedBodyCap bytes),
// "<segment>: HTTP Error: <error>" or "<segment>: Error: <error>". GetTexture logs "Picture <url> failed: <error>"
// on failure; an empty url starts no request and logs nothing: done(false, nullptr) is called at once.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/SingletonBehaviour.h"

namespace Engine::UI {
class Texture;
}

namespace Korvel::MoreGames {

class APICallWebController : public SingletonBehaviour<APICallWebController> {
 public:
  using TextCallback = std::function<void(bool ok, const std::string& response)>;
  using TextureCallback = std::function<void(bool ok, std::shared_ptr<const Engine::UI::Texture> image)>;
  using Form = std::vector<std::pair<std::string, std::string>>;
  static constexpr std::size_t kLoggedBodyCap = 512;

  void GetRequest(const std::string& uri, TextCallback done, const Engine::Object* owner = nullptr);
  void GetRequest(const std::string& uri, const std::string& header, const std::string& value, TextCallback done,
                  const Engine::Object* owner = nullptr);
  void PostRequest(const std::string& uri, const std::string& postData, TextCallback done,
                   const Engine::Object* owner = nullptr);
  void PostRequest(const std::string& uri, const Form& form, TextCallback done, const Engine::Object* owner = nullptr);
  void PostRequest(const std::string& uri, const std::string& header, const std::string& value, const Form& form,
                   TextCallback done, const Engine::Object* owner = nullptr);
  void GetTexture(const std::string& url, TextureCallback done, const Engine::Object* owner = nullptr,
                  std::size_t maxBytes = 0);

  // The last path segment of an address, as the log lines name a request.
  static std::string LastSegment(const std::string& uri);
  static std::string EncodeForm(const Form& form);

 private:
  void SendText(const std::string& uri, std::string method, std::vector<std::pair<std::string, std::string>> headers,
                std::string body, TextCallback done, const Engine::Object* owner);
};

}  // namespace Korvel::MoreGames
