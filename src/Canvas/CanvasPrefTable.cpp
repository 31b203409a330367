/*
 * Turns the JSON screen table into a shared, read-only object and searches it by key. Load
 * registers Parse with the resource store before asking for the table, since the store needs that
 * loader to read it.
 */
#include "Canvas/CanvasPrefTable.h"

#include <mutex>

#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Storage.h"

namespace Korvel::UIManager {
namespace {

std::shared_ptr<const CanvasPrefTable> Parse(const std::filesystem::path& file) {
  auto text = Engine::Storage::ReadAllText(file.string(), Engine::Files::kTableCap);
  if (!text) return nullptr;
  std::string error;
  auto table = std::make_shared<CanvasPrefTable>();
  // A malformed file yields null, so a half-filled table never reaches a caller.
  if (!Engine::Json::TryParse(*text, *table, &error)) {
    Engine::Log::Error(Engine::Log::Format("CanvasPrefTable: {0} is not a screen table ({1})", file.string(), error));
    return nullptr;
  }
  return table;
}

}  // namespace

const UISerializer* CanvasPrefTable::Find(const std::string& key) const {
  // The result points into Serializers, so it is valid only while the table lives.
  for (const UISerializer& entry : Serializers)
    if (entry.key == key) return &entry;
  return nullptr;
}

std::shared_ptr<const CanvasPrefTable> CanvasPrefTable::Load() {
  static std::once_flag once;
  std::call_once(once, [] { Engine::Resources::RegisterLoader<CanvasPrefTable>({".json"}, Parse); });
  return Engine::Resources::Load<CanvasPrefTable>(kResourcePath);
}

}  // namespace Korvel::UIManager
