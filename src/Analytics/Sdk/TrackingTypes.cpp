/*
 * Loads the hub's settings asset through the resource store and turns parameter values into text.
 */
#include "Analytics/Sdk/TrackingTypes.h"

#include <charconv>
#include <fstream>
#include <mutex>
#include <sstream>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

namespace KorvelSDK::Runtime::Analytics {
namespace {

// A parse failure is logged with the file name and gives null, never half-filled settings. A file
// that cannot be opened reaches the parser as empty text.
std::shared_ptr<const GdkTrackingSettings> ReadSettings(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  auto settings = std::make_shared<GdkTrackingSettings>();
  std::string error;
  if (!Engine::Json::TryParse(text.str(), *settings, &error)) {
    Engine::Log::Error(Engine::Log::Format("Settings {0}: {1}", file.filename().string(), error));
    return nullptr;
  }
  return settings;
}

// A template so that float keeps its own precision: 0.1f gives "0.1", while widened to double
// first it would give "0.10000000149011612". The longest double needs 24 characters, so the buffer
// suffices.
template <class T>
std::string Shortest(T value) {
  char digits[48];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, end);
}

}  // namespace

std::shared_ptr<const GdkTrackingSettings> GdkTrackingSettings::Load() {
  static std::once_flag once;
  // The loader must be registered before the Load below asks for the type; call_once keeps
  // repeated calls from registering it again.
  std::call_once(once, [] { Engine::Resources::RegisterLoader<GdkTrackingSettings>({".json"}, ReadSettings); });
  return Engine::Resources::Load<GdkTrackingSettings>(kAssetName);
}

std::string TrackingValueText(const TrackingValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return Shortest(v); }
    std::string operator()(double v) const { return Shortest(v); }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace KorvelSDK::Runtime::Analytics
