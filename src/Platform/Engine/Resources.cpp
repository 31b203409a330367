/*
 * Finds files under one root folder, reads them as text, bytes, JSON or typed objects, and builds
 * object trees from registered templates. File lookups pass through Resolve, which takes its base
 * from Root; typed loads go through detail::Load, which also caches their results. A single mutex
 * guards the shared Store, and since it is not recursive it is never held while a loader or
 * builder runs. Failed loads are logged and come back as an empty optional or a null pointer.
 */
#include "Platform/Engine/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"

namespace Engine::Resources {
namespace {

struct TypedLoader {
  std::vector<std::string> extensions;
  detail::AnyLoader load;
};

struct Store {
  std::mutex mutex;
  std::filesystem::path root;
  bool rootResolved = false;
  std::map<std::type_index, TypedLoader> loaders;
  // Keyed by type as well as path, so one file can be held as two types and Load<T> casts back
  // only what T's loader made. A null entry records a failed load.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
  std::map<std::string, TemplateBuilder> templates;
};
Store& S() {
  static Store store;
  return store;
}

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // On failure this gives an empty path, so FindRoot then looks for a Resources folder relative to
  // the working directory.
  return ec ? std::filesystem::path{} : exe.parent_path();
}

std::filesystem::path FindRoot() {
  // A non-empty variable wins without a check that the folder exists; the two candidates after it
  // must be directories.
  if (const char* env = std::getenv("THRUMBO_RESOURCES"); env && *env) return env;
  std::error_code ec;
  auto beside = ExecutableDir() / "Resources";
  if (std::filesystem::is_directory(beside, ec)) return beside;
  // Installed: <prefix>/bin/thrumbo with its content in <prefix>/share/thrumbo/Resources.
  auto installed = ExecutableDir().parent_path() / "share" / "thrumbo" / "Resources";
  if (std::filesystem::is_directory(installed, ec)) return installed;
#ifdef THRUMBO_DEFAULT_RESOURCES_DIR
  return THRUMBO_DEFAULT_RESOURCES_DIR;
#else
  return beside;
#endif
}

// Paths come from tables and code; refuse anything that would leave the store.
bool SafeRelative(const std::string& path) {
  if (path.empty()) return false;
  std::filesystem::path p(path);
  if (p.is_absolute()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

std::optional<std::string> ReadFile(const std::string& path, const std::filesystem::path& file, std::size_t maxBytes) {
  std::string why;
  auto text = Files::ReadRegular(file, maxBytes, &why);
  if (!text) Log::Error(Log::Format("Resources: '{0}' could not be read ({1})", path, why));
  return text;
}

}  // namespace

void SetRoot(const std::filesystem::path& root) {
  std::lock_guard lock(S().mutex);
  S().root = root;
  S().rootResolved = true;
  // Cached objects came from the previous root, so the same path must be loaded again.
  S().cache.clear();
}

const std::filesystem::path& Root() {
  std::lock_guard lock(S().mutex);
  if (!S().rootResolved) {
    S().root = FindRoot();
    S().rootResolved = true;
  }
  return S().root;
}

std::filesystem::path Resolve(const std::string& path, const std::vector<std::string>& extensions) {
  if (!SafeRelative(path)) return {};
  std::error_code ec;
  auto base = Root() / path;
  if (std::filesystem::is_regular_file(base, ec)) return base;
  for (const auto& ext : extensions) {
    auto candidate = base;
    // Appends rather than replaces: for LoadJson, "AudioTable" becomes "AudioTable.json" and "a.b"
    // becomes "a.b.json".
    candidate += ext;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

std::optional<std::string> LoadText(const std::string& path) {
  auto file = Resolve(path, {".json", ".txt"});
  if (file.empty()) {
    Log::Error(Log::Format("Resources: '{0}' not found", path));
    return std::nullopt;
  }
  return ReadFile(path, file, Files::kTableCap);
}

std::optional<std::vector<unsigned char>> LoadBytes(const std::string& path) {
  auto file = Resolve(path);
  if (file.empty()) {
    Log::Error(Log::Format("Resources: '{0}' not found", path));
    return std::nullopt;
  }
  auto text = ReadFile(path, file, Files::kSoundCap);
  if (!text) return std::nullopt;
  return std::vector<unsigned char>(text->begin(), text->end());
}

std::optional<nlohmann::json> LoadJson(const std::string& path) {
  auto file = Resolve(path, {".json"});
  if (file.empty()) {
    Log::Error(Log::Format("Resources: '{0}' not found", path));
    return std::nullopt;
  }
  auto text = ReadFile(path, file, Files::kTableCap);
  if (!text) return std::nullopt;
  std::string error;
  auto json = Json::Parse(*text, &error);
  if (!json) {
    Log::Error(Log::Format("Resources: '{0}' is not valid JSON ({1})", path, error));
    return std::nullopt;
  }
  return json;
}

namespace detail {
void RegisterLoader(std::type_index type, std::vector<std::string> extensions, AnyLoader loader) {
  std::lock_guard lock(S().mutex);
  S().loaders[type] = {std::move(extensions), std::move(loader)};
}

std::shared_ptr<const void> Load(std::type_index type, const std::string& path, const char* typeName) {
  TypedLoader loader;
  {
    std::lock_guard lock(S().mutex);
    auto key = std::make_pair(type, path);
    // A null entry is a hit too, so a path that failed is not tried or logged again until
    // ClearCache or SetRoot empties the cache.
    if (auto it = S().cache.find(key); it != S().cache.end()) return it->second;
    auto l = S().loaders.find(type);
    if (l == S().loaders.end()) {
      // The miss is remembered, so a loader registered later takes effect for this path only after
      // the cache is cleared.
      S().cache[key] = nullptr;
      Log::Error(Log::Format("Resources: no loader for {0} (asked for '{1}')", typeName, path));
      return nullptr;
    }
    // Copied so the loader runs after the lock is dropped: Resolve locks the same mutex in Root,
    // and a loader may itself call Load for another resource.
    loader = l->second;
  }
  std::shared_ptr<const void> result;
  auto file = Resolve(path, loader.extensions);
  if (file.empty()) {
    Log::Error(Log::Format("Resources: '{0}' not found", path));
  } else {
    try {
      result = loader.load(file);
    } catch (const std::exception& e) {
      Log::Error(Log::Format("Resources: '{0}' failed to load: {1}", path, e.what()));
    }
    if (!result) Log::Error(Log::Format("Resources: '{0}' could not be loaded", path));
  }
  std::lock_guard lock(S().mutex);
  S().cache[std::make_pair(type, path)] = result;
  return result;
}
}  // namespace detail

void ClearCache() {
  std::lock_guard lock(S().mutex);
  S().cache.clear();
}

void RegisterTemplate(const std::string& name, TemplateBuilder builder) {
  std::lock_guard lock(S().mutex);
  S().templates[name] = std::move(builder);
}

bool HasTemplate(const std::string& name) {
  std::lock_guard lock(S().mutex);
  return S().templates.count(name) > 0;
}

GameObject* Instantiate(const std::string& name, GameObject* parent) {
  TemplateBuilder builder;
  {
    std::lock_guard lock(S().mutex);
    auto it = S().templates.find(name);
    // Copied out so the builder runs unlocked and can itself call Instantiate for nested
    // templates.
    if (it != S().templates.end()) builder = it->second;
  }
  if (!builder) {
    Log::Error(Log::Format("Resources: template '{0}' is not registered", name));
    return nullptr;
  }
  // Declared before Create so the scope covers the whole build and closes on return, after the
  // builder has run.
  BuildScope build;
  GameObject* root = GameObject::Create(name, parent);
  try {
    builder(*root);
  } catch (const std::exception& e) {
    // A builder that throws does not void the instance: the caller still gets root with whatever
    // was built up to that point.
    Log::Error(Log::Format("Exception while building template '{0}': {1}", name, e.what()));
  }
  return root;
}

}  // namespace Engine::Resources
