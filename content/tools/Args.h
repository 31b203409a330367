#pragma once
// Args — "--key value" command-line options of the generator's commands.
#include <map>
#include <stdexcept>
#include <string>

namespace Content {

class Args {
 public:
  Args(int argc, char** argv, int first) {
    for (int i = first; i + 1 < argc; i += 2) {
      std::string k = argv[i];
      if (k.rfind("--", 0) != 0) throw std::runtime_error("expected an option, got " + k);
      values_[k.substr(2)] = argv[i + 1];
    }
  }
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
