#pragma once
// TempDataDir — a fresh, empty data folder for one test: the engine's storage points at it while the
// object lives, and it is removed afterwards (the previous folder setting comes back).
//   TempDataDir dir;  dir.path()  dir.File("prefs.json")
//   DataDirTest       a gtest fixture holding one
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace TestSupport {

class TempDataDir {
 public:
  TempDataDir();
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(std::string_view name) const;  // full path of a file in the folder

 private:
  std::string path_;
  std::optional<std::string> previous_;
};

class DataDirTest : public ::testing::Test {
 protected:
  TempDataDir dataDir;
};

}  // namespace TestSupport
