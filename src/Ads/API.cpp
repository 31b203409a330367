#include "Ads/API.h"

#include "Platform/Engine/Log.h"

void API::Awake() {
  SingletonBehaviour::Awake();
  if (!IsAlive()) return;
  InitSettings();
}

void API::InitSettings() { korvelSettings = KorvelSettings::LoadInstance(); }

std::shared_ptr<const KorvelSettings> API::GetKorvelSettings() {
  if (!korvelSettings) InitSettings();
  Engine::Log::Info("Got Data at: " + KorvelSettings::KorvelSettingsFile);
  return korvelSettings;
}
