/*
 * Reads the roster into a list, keeping whole every line that begins with a letter, and throws if
 * the file cannot be opened or the count is not twenty.
 */
#include "Roster.h"

#include <cctype>
#include <fstream>
#include <stdexcept>

namespace Content {

std::vector<std::string> ReadRoster(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && std::isalpha(static_cast<unsigned char>(line[0]))) names.push_back(line);
  if (names.size() != 20)
    throw std::runtime_error("the roster must list 20 characters, it lists " + std::to_string(names.size()));
  return names;
}

}  // namespace Content
