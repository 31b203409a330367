#pragma once
// The desktop's remote-config "server": where its document comes from and how it reads.
//
//   ParseServerDocument(text)   key → value text from one JSON object (see RemoteConfig.h); error otherwise
//   LoadServerDocument(url, limits)   from the URL when one is given, else remote_config.json in the data
//                               folder, else an empty answer; `origin` says which (for the log)
#include <map>
#include <optional>
#include <string>

#include "Platform/Vendors/Firebase/detail/HttpGet.h"

namespace Vendors::Firebase::detail {

struct ServerAnswer {
  bool ok = false;
  std::map<std::string, std::string> values;
  std::string error;
  std::string origin;
};

ServerAnswer ParseServerDocument(const std::string& text);
ServerAnswer LoadServerDocument(const std::string& url, const HttpLimits& limits);

}  // namespace Vendors::Firebase::detail
