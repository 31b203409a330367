#include "Audio/AudioServices.h"

#include "Audio/AudioPlayer.h"
#include "Audio/VibrationManager.h"

namespace Korvel::Audio {

AudioManager* CreateAudioServices(Engine::GameObject* parent, std::shared_ptr<const AudioAsset> asset) {
  // The manager reads its asset when it wakes, so the asset goes in before the build closes.
  Engine::BuildScope build;
  auto* manager = Engine::GameObject::Create("AudioManager", parent)->AddComponent<AudioManager>();
  manager->Serializers = std::move(asset);
  AudioPlayer::Create(parent);
  Engine::GameObject::Create("VibrationManager", parent)->AddComponent<Korvel::VibrationManager>();
  return manager;
}

}  // namespace Korvel::Audio
