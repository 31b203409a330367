#pragma once
// APIExtention — small helpers for remote values.
//
//   CorrectString(text)   nullopt for a missing or empty text, else the text without any "\r"
//                         (remote values edited on Windows carry CR LF line ends)
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::FirebaseService {

struct APIExtention {
  APIExtention() = delete;
  static std::optional<std::string> CorrectString(std::optional<std::string_view> text);
};

}  // namespace Korvel::FirebaseService
