#pragma once
// SystemFonts — finding a font file among the system's fonts, through fontconfig's library.
//
//   FindSystemFont("DejaVu Sans:bold")   the file of the best match for a fontconfig pattern, or nothing when
//                                        no installed font matches the family (fontconfig always answers with
//                                        some font; a match of another family is refused)
#include <filesystem>
#include <optional>
#include <string>

namespace Engine::Desktop {

std::optional<std::filesystem::path> FindSystemFont(const std::string& pattern);

}  // namespace Engine::Desktop
