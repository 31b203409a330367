#pragma once
// Reading the analytics log as a developer would: the lines of "analytics.jsonl" in a folder, parsed, a torn
// last line skipped. ReadAnalyticsLines flushes the writer first, so every line committed so far is there.
//   AnalyticsLines(dir)          every whole line, parsed; a line that does not parse fails the test
//   Calls(lines, vendor)         "call" or, for events, the event name, of that vendor's lines in order
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/Vendors/AnalyticsLog/AnalyticsLog.h"

namespace TestSupport {

inline std::vector<nlohmann::ordered_json> ReadJsonLines(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> out;
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) break;  // a torn last line: a reader skips it
    std::string line = text.substr(at, end - at);
    at = end + 1;
    auto json = nlohmann::ordered_json::parse(line, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << "not JSON: " << line;
    if (!json.is_discarded()) out.push_back(std::move(json));
  }
  return out;
}

inline std::vector<nlohmann::ordered_json> AnalyticsLines(const std::string& dir) {
  Vendors::AnalyticsLog::Flush();
  return ReadJsonLines(std::filesystem::path(dir) / std::string(Vendors::AnalyticsLog::FileName));
}

inline std::vector<std::string> Calls(const std::vector<nlohmann::ordered_json>& lines, const std::string& vendor) {
  std::vector<std::string> out;
  for (const auto& line : lines) {
    if (line.value("vendor", "") != vendor) continue;
    const std::string call = line.value("call", "");
    out.push_back(call == "LogEvent" || call == "SetUserProperty" ? call + " " + line.value("name", "") : call);
  }
  return out;
}

}  // namespace TestSupport
