/*
 * Answers whether a package is installed by searching a replaceable in-memory list under a mutex;
 * an empty id gives false even if the list holds an empty string.
 */
#include "Platform/Engine/AndroidBridge.h"

#include <algorithm>
#include <mutex>

namespace Engine::AndroidBridge {
namespace {

std::mutex mutex;
std::vector<std::string> installed;

}  // namespace

bool HasLaunchIntentForPackage(const std::string& package) {
  if (package.empty()) return false;
  std::lock_guard lock(mutex);
  return std::find(installed.begin(), installed.end(), package) != installed.end();
}

void SetInstalledPackagesForTests(std::vector<std::string> packages) {
  std::lock_guard lock(mutex);
  installed = std::move(packages);
}

}  // namespace Engine::AndroidBridge
