/*
 * Shortens a number by the largest threshold it reaches, using integer arithmetic only.
 */
#include "Foundation/AbbrevationUtility.h"

#include <cstdint>
#include <cstdlib>

const std::map<int, std::string>& AbbrevationUtility::abbrevations() {
  static const std::map<int, std::string> table{{1000, "K"}, {1000000, "M"}, {1000000000, "B"}};
  return table;
}

std::string AbbrevationUtility::AbbreviateNumber(int number) {
  // Wide arithmetic: the magnitude of the smallest int does not fit in an int.
  const int64_t value = number;
  const int64_t magnitude = value < 0 ? -value : value;
  const auto& table = abbrevations();
  // Runs from the largest threshold down; upwards, 2000000 would already match 1000.
  for (auto it = table.rbegin(); it != table.rend(); ++it) {
    const int64_t threshold = it->first;
    if (magnitude < threshold) continue;
    const int64_t whole = magnitude / threshold;
    // For 1999 the rest is 999, and 999 / 100 gives 9, hence "1.9K".
    const int64_t digit = (magnitude % threshold) / (threshold / 10);
    return (value < 0 ? "-" : "") + std::to_string(whole) + "." + std::to_string(digit) + it->second;
  }
  return std::to_string(number);
}
