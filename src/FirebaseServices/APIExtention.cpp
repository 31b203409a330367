/*
 * Normalises remote text before its reader parses it.
 */
#include "FirebaseServices/APIExtention.h"

#include <algorithm>

namespace Korvel::FirebaseService {

std::optional<std::string> APIExtention::CorrectString(std::optional<std::string_view> text) {
  if (!text || text->empty()) return std::nullopt;
  std::string out(*text);
  // "a\r\nb" becomes "a\nb"; a lone "\r" yields an empty string, not nullopt.
  out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
  return out;
}

}  // namespace Korvel::FirebaseService
