/*
 * Asks fontconfig for the best match to a pattern and accepts it only if the family is the one
 * asked for and the file exists. A lock covers the whole search, including the first load of the
 * configuration.
 */
#include "Platform/Desktop/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace Engine::Desktop {
namespace {

// The character is taken as unsigned because tolower is undefined for negative values.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

}  // namespace

std::optional<std::filesystem::path> FindSystemFont(const std::string& pattern) {
  // The library's configuration is loaded once and shared; its calls are not safe from several threads.
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  static FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config || pattern.empty()) return std::nullopt;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (!wanted) return std::nullopt;
  FcChar8* wantedFamily = nullptr;
  // Read before the substitution below, which adds other families to the pattern, and copied
  // because the string belongs to it.
  const std::string family =
      FcPatternGetString(wanted, FC_FAMILY, 0, &wantedFamily) == FcResultMatch ? Lower((const char*)wantedFamily) : "";
  FcConfigSubstitute(config, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, wanted, &result);
  FcPatternDestroy(wanted);
  if (!match) return std::nullopt;
  std::optional<std::filesystem::path> found;
  FcChar8* file = nullptr;
  FcChar8* matchFamily = nullptr;
  // A pattern without a family accepts whatever matches.
  const bool sameFamily = family.empty() || (FcPatternGetString(match, FC_FAMILY, 0, &matchFamily) == FcResultMatch &&
                                             Lower((const char*)matchFamily) == family);
  if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    std::error_code ec;
    std::filesystem::path path(reinterpret_cast<const char*>(file));
    // The error code form reports an unreadable path as false instead of throwing.
    if (std::filesystem::is_regular_file(path, ec)) found = path;
  }
  FcPatternDestroy(match);
  return found;
}

}  // namespace Engine::Desktop
