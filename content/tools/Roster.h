#pragma once
// Roster — the character names of content/characters/roster.txt, in index order (lines that start with a
// letter; the rest are comments). The game has twenty characters: another count is an error.
#include <string>
#include <vector>

namespace Content {

std::vector<std::string> ReadRoster(const std::string& path);

}  // namespace Content
