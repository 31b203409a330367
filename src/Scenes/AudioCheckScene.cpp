#include "Scenes/AudioCheckScene.h"

#include <memory>
#include <string>
#include <vector>

#include "Audio/AudioObjectController.h"
#include "Audio/AudioServices.h"
#include "GameData/GameData.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Scene.h"

namespace Thrumbo {
namespace {

using Korvel::Audio::AudioManager;
using Korvel::Audio::AudioObjectController;
using Korvel::Audio::eMusicName;
using Korvel::Audio::eSoundName;

// Where the content build puts a loop and the home music.
std::string LoopPath(eSoundName name) { return "Sounds/Beat/" + Engine::EnumName(name); }
constexpr const char* kMusicPath = "Sounds/Music/BGM";

// The clips come in through the design-time asset, so the check does not depend on the audio table.
std::shared_ptr<const Korvel::Audio::AudioAsset> CheckAsset() {
  auto asset = std::make_shared<Korvel::Audio::AudioAsset>();
  Korvel::Audio::MusicAssetItem music;
  music.key = eMusicName::BGM;
  if (auto clip = Engine::Resources::Load<Engine::AudioClip>(kMusicPath)) music.listAudio.push_back(clip);
  asset->musicAsset.push_back(std::move(music));
  for (eSoundName name : kAudioCheckLoops) {
    Korvel::Audio::SoundAssetItem item;
    item.key = name;
    if (auto clip = Engine::Resources::Load<Engine::AudioClip>(LoopPath(name))) item.listAudio.push_back(clip);
    asset->soundAsset.push_back(std::move(item));
  }
  return asset;
}

// Stands in for the beat stage: the music starts, and every bar restarts each slot's loop the way a
// character slot does (clear, loop on, shot from the beginning), all in one step of one sequence.
class AudioCheckConductor : public Engine::Component {
 public:
  std::vector<Engine::Ref<AudioObjectController>> slots;

  void Start() override {
    if (AudioManager* manager = AudioManager::Instance()) {
      if (Engine::AudioSource* music = manager->musicSpeaker()) music->SetVolume(kAudioCheckMusicVolume);
      manager->PlayMusic(eMusicName::BGM, true);
    }
    StartCoroutine(Bars());
  }

 private:
  Engine::Routine Bars() {
    for (int bar = 0;; ++bar) {
      Engine::Log::Info(Engine::Log::Format("AudioCheck: bar {0}", bar));
      for (size_t i = 0; i < slots.size(); ++i) {
        AudioObjectController* slot = slots[i].get();
        if (!slot) continue;
        slot->ClearAudioClip();
        slot->SetLoop(true);
        slot->ShotAudioClip(kAudioCheckLoops[i], -1, 1.0f);
      }
      co_await Engine::WaitForSeconds{kAudioCheckBarSeconds};
    }
  }
};

AudioObjectController* BuildSlot(Engine::GameObject* stage, int index) {
  Engine::GameObject* object = Engine::GameObject::Create("Slot" + std::to_string(index), stage);
  auto* source = object->AddComponent<Engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetBindToGameTime(true);  // the bar clock runs on game time
  auto groups = Engine::AudioMixer::Main().FindMatchingGroups("Master/SoundFX");
  if (!groups.empty()) source->SetOutputAudioMixerGroup(groups.front());
  auto* controller = object->AddComponent<AudioObjectController>();
  controller->audioSource = source;
  return controller;
}

void BuildAudioCheckScene(Engine::Scene&) {
  Engine::GameObject* services = Engine::GameObject::Create("Services");
  Engine::GameObject::Create("GameData", services)->AddComponent<GameData>();
  Korvel::Audio::CreateAudioServices(services, CheckAsset());

  Engine::GameObject* stage = Engine::GameObject::Create("Stage");
  std::vector<Engine::Ref<AudioObjectController>> slots;
  for (size_t i = 0; i < kAudioCheckLoops.size(); ++i) slots.emplace_back(BuildSlot(stage, static_cast<int>(i)));
  stage->AddComponent<AudioCheckConductor>()->slots = std::move(slots);
}

}  // namespace

void RegisterAudioCheckScene() { Engine::SceneManager::Register("AudioCheck", BuildAudioCheckScene); }

}  // namespace Thrumbo
