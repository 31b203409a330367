/*
 * Turns a URL's answer or a local file into a flat map of text values. LoadServerDocument picks
 * one source, passes its text to ParseServerDocument, then fills in the origin, which the parser
 * leaves empty.
 */
#include "Platform/Vendors/Firebase/detail/ServerDocument.h"

#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Storage.h"
#include "Platform/Vendors/Firebase/RemoteConfig.h"

namespace Vendors::Firebase::detail {

ServerAnswer ParseServerDocument(const std::string& text) {
  ServerAnswer answer;
  std::string error;
  std::optional<nlohmann::json> document = Engine::Json::Parse(text, &error);
  if (!document) {
    answer.error = "the answer is not JSON (" + error + ")";
    return answer;
  }
  if (!document->is_object()) {
    answer.error = "the answer is not a JSON object of keys and values";
    return answer;
  }
  for (const auto& [key, value] : document->items()) {
    // Dumping a text value would add quotes, so "on" is stored as on, while the number 5 is dumped
    // as 5.
    answer.values[key] = value.is_string() ? value.get<std::string>() : Engine::Json::Dump(value);
  }
  answer.ok = true;
  return answer;
}

ServerAnswer LoadServerDocument(const std::string& url, const HttpLimits& limits) {
  if (!url.empty()) {
    // A failed GET ends here as an error; the file is read only when url is empty.
    HttpResult http = HttpGet(url, limits);
    if (!http.ok) {
      ServerAnswer failed;
      failed.error = http.error;
      failed.origin = url;
      return failed;
    }
    ServerAnswer answer = ParseServerDocument(http.body);
    answer.origin = url;
    return answer;
  }
  std::optional<std::string> file = Engine::Storage::ReadAllText(kRemoteConfigFile, Engine::Files::kRemoteConfigCap);
  if (!file) {
    ServerAnswer none;
    // Having no file text counts as success with an empty map.
    none.ok = true;
    none.origin = "no remote configuration";
    return none;
  }
  ServerAnswer answer = ParseServerDocument(*file);
  answer.origin = Engine::Storage::Resolve(kRemoteConfigFile);
  return answer;
}

}  // namespace Vendors::Firebase::detail
