#pragma once
// SimpleTypeName — a class's name without namespaces or template arguments ("GameData"), for log lines.
#include <string>
#include <typeinfo>

namespace Korvel::detail {

std::string SimpleTypeName(const std::type_info& type);

template <class T>
const std::string& SimpleTypeName() {
  static const std::string name = SimpleTypeName(typeid(T));
  return name;
}

}  // namespace Korvel::detail
