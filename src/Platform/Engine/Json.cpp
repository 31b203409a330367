#include "Platform/Engine/Json.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void detail::ThrowUnknownEnumName(const std::string& name) {
  throw std::invalid_argument("unknown enumeration name \"" + name + "\"");
}

void detail::ThrowNotEnumValue(const char* jsonType) {
  throw std::invalid_argument(std::string("an enumeration value must be an integer or a name, not ") + jsonType);
}

namespace Json {

std::size_t NestingDepth(std::string_view text) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        deepest = std::max(deepest, ++depth);
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return deepest;
}

std::optional<nlohmann::json> Parse(std::string_view text, std::string* error) {
  // The parser copes with any depth, but copying, printing and reading records recurse: a deep
  // document would overflow the stack there, so it never gets that far.
  if (NestingDepth(text) > kMaxDepth) {
    if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string Dump(const nlohmann::json& j, int indent) {
  // Replacing bad UTF-8 keeps a stray byte in a player's name from costing the whole file.
  return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Dump(const nlohmann::ordered_json& j, int indent) {
  return j.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Json
}  // namespace Engine
