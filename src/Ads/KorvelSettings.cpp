#include "Ads/KorvelSettings.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

namespace {

// A damaged asset is one error naming the file and what is wrong; the readers then act as if it were missing.
std::shared_ptr<const KorvelSettings> ReadSettings(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  auto settings = std::make_shared<KorvelSettings>();
  std::string error;
  if (!Engine::Json::TryParse(text.str(), *settings, &error)) {
    Engine::Log::Error(Engine::Log::Format("Settings {0}: {1}", file.filename().string(), error));
    return nullptr;
  }
  return settings;
}

}  // namespace

std::string KorvelSettings::GetSettingName() { return kAndroidSettingName; }

std::shared_ptr<const KorvelSettings> KorvelSettings::LoadInstance() {
  static std::once_flag once;
  std::call_once(once, [] { Engine::Resources::RegisterLoader<KorvelSettings>({".json"}, ReadSettings); });
  KorvelSettingsFile = GetSettingName();
  return Engine::Resources::Load<KorvelSettings>(KorvelSettingsFile);
}
