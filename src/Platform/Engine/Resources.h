#pragma once
// Resources — the resource store over the generated Resources/ folder, and templates (prefabs).
//
//   Resources::SetRoot(dir) / Root()        where the store reads (default: next to the executable, or
//                                           <prefix>/share/thrumbo/Resources when installed in
//                                           <prefix>/bin, or $THRUMBO_RESOURCES, or --resources DIR)
//   Resources::LoadJson("AudioTable")       "<root>/AudioTable.json"; missing or malformed: one log line, nullopt
//   Resources::LoadText / LoadBytes(path)   a file of the store by its exact relative path
//   Resources::Resolve(path, {".png"})      the file a path names, trying the given extensions
//   Resources::RegisterLoader<T>(exts, fn)  teaches the store a type; Load<T>(path) loads once and caches
//   Resources::RegisterTemplate(name, fn)   a template is a builder of an object tree
//   Resources::Instantiate(name, parent)    copies a template under the parent; unknown: logs, null
//
// Loaded data is shared and read-only; it lives until ClearCache().
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class GameObject;

namespace Resources {
void SetRoot(const std::filesystem::path& root);
const std::filesystem::path& Root();

std::filesystem::path Resolve(const std::string& path, const std::vector<std::string>& extensions = {});
std::optional<nlohmann::json> LoadJson(const std::string& path);
std::optional<std::string> LoadText(const std::string& path);
std::optional<std::vector<unsigned char>> LoadBytes(const std::string& path);

namespace detail {
using AnyLoader = std::function<std::shared_ptr<const void>(const std::filesystem::path& file)>;
void RegisterLoader(std::type_index type, std::vector<std::string> extensions, AnyLoader loader);
std::shared_ptr<const void> Load(std::type_index type, const std::string& path, const char* typeName);
}  // namespace detail

template <typename T>
void RegisterLoader(std::vector<std::string> extensions,
                    std::function<std::shared_ptr<const T>(const std::filesystem::path& file)> loader) {
  detail::RegisterLoader(typeid(T), std::move(extensions),
                         [loader](const std::filesystem::path& f) -> std::shared_ptr<const void> { return loader(f); });
}

// Loads once per path and keeps it; a missing file or failed load logs once and gives null.
template <typename T>
std::shared_ptr<const T> Load(const std::string& path) {
  return std::static_pointer_cast<const T>(detail::Load(typeid(T), path, typeid(T).name()));
}

void ClearCache();

using TemplateBuilder = std::function<void(GameObject& root)>;
void RegisterTemplate(const std::string& name, TemplateBuilder builder);
bool HasTemplate(const std::string& name);
// The copy's root is named after the template and is active; its components wake once the tree is built.
GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
}  // namespace Resources

}  // namespace Engine
