#pragma once
// AbbrevationUtility — short texts for currency amounts: 999 → "999", 12345 → "12.3K", 2^31−1 → "2.1B".
// One digit after the point, truncated (never rounded). Negative amounts keep their sign ("-1.5K").
#include <map>
#include <string>

class AbbrevationUtility {
 public:
  AbbrevationUtility() = delete;

  static std::string AbbreviateNumber(int number);

 private:
  static const std::map<int, std::string>& abbrevations();
};
