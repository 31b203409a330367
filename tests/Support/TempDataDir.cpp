/*
 * Makes a uniquely named folder, points Engine::Storage at it, and puts the earlier setting back
 * before deleting it. Nested objects must therefore end in reverse order.
 */
#include "Support/TempDataDir.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "Platform/Engine/Storage.h"

namespace TestSupport {

TempDataDir::TempDataDir() : previous_(Engine::Storage::DataPathOverride()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "thrumbo-test-XXXXXX").string();
  // mkdtemp writes the final name over the X characters in place.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
  path_ = pattern;
  Engine::Storage::SetDataPath(path_);
}

TempDataDir::~TempDataDir() {
  Engine::Storage::SetDataPath(previous_.value_or(""));
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string TempDataDir::File(std::string_view name) const {
  return (std::filesystem::path(path_) / std::filesystem::path(name)).string();
}

}  // namespace TestSupport
