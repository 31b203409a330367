#pragma once
// Args — the options one command of the generator was given, by name (without the leading "--"). The
// command line is parsed in main.cpp, where every command declares its options.
#include <map>
#include <stdexcept>
#include <string>

namespace Content {

class Args {
 public:
  void Set(const std::string& key, std::string value) { values_[key] = std::move(value); }
  std::string Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) throw std::runtime_error("missing option --" + key);
    return it->second;
  }
  std::string Get(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
  }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace Content
