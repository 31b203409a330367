#include "Platform/Engine/Json.h"

#include <stdexcept>

namespace Engine {

void detail::ThrowUnknownEnumName(const std::string& name) {
  throw std::invalid_argument("unknown enumeration name \"" + name + "\"");
}

void detail::ThrowNotEnumValue(const char* jsonType) {
  throw std::invalid_argument(std::string("an enumeration value must be an integer or a name, not ") + jsonType);
}

namespace Json {

std::optional<nlohmann::json> Parse(std::string_view text, std::string* error) {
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

}  // namespace Json
}  // namespace Engine
