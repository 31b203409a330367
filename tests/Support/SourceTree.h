#pragma once
// The project's checkout, for tests that read its own files (tables, README, desktop entries).
#include <filesystem>

namespace TestSupport {

std::filesystem::path SourceRoot();

}  // namespace TestSupport
