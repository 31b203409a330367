#pragma once
// The content tables' way into the resource store: a table class T with a JSON record form is loaded
// from "<path>.json" once and shared. Used by the tables' Load/FromJson; not for other code.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

namespace GameTables::detail {

// The table read from `json`; on a shape error one log line naming `source`, and null.
template <class T>
std::shared_ptr<const T> ReadTable(const nlohmann::json& json, const std::string& source) {
  auto table = std::make_shared<T>();
  std::string error;
  if (!Engine::Json::TryRead(json, *table, &error)) {
    Engine::Log::Error(Engine::Log::Format("Table {0}: {1}", source, error));
    return nullptr;
  }
  return table;
}

template <class T>
std::shared_ptr<const T> LoadTable(const std::string& path) {
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Resources::RegisterLoader<T>({".json"}, [](const std::filesystem::path& file) -> std::shared_ptr<const T> {
      std::string error;
      std::optional<nlohmann::json> json;
      if (auto text = Engine::Files::ReadRegular(file, Engine::Files::kTableCap, &error)) {
        json = Engine::Json::Parse(*text, &error);
      }
      if (!json) {
        Engine::Log::Error(Engine::Log::Format("Table {0}: {1}", file.filename().string(), error));
        return nullptr;
      }
      return ReadTable<T>(*json, file.filename().string());
    });
  });
  return Engine::Resources::Load<T>(path);
}

}  // namespace GameTables::detail
