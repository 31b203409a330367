#include "Foundation/detail/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Korvel::detail {

std::string SimpleTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string full = status == 0 && demangled ? demangled.get() : type.name();
  // Template arguments may hold "::" of their own, so cut them off before looking for the last scope.
  if (auto angle = full.find('<'); angle != std::string::npos) full.erase(angle);
  if (auto scope = full.rfind("::"); scope != std::string::npos) full.erase(0, scope + 2);
  return full;
}

}  // namespace Korvel::detail
