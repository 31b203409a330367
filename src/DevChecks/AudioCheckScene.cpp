#include "DevChecks/AudioCheckScene.h"

#include "DevChecks/CheckScenes.h"

#include <string>
#include <vector>

#include "Audio/AudioObjectController.h"
#include "Audio/AudioServices.h"
#include "GameData/GameData.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/BarGrid.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Scene.h"

namespace Thrumbo {
namespace {

using Korvel::Audio::AudioManager;
using Korvel::Audio::AudioObjectController;
using Korvel::Audio::eMusicName;
using Korvel::Audio::eSoundName;

// Stands in for the beat stage: the music starts, and every bar restarts each slot's loop the way a
// character slot does (clear, loop on, shot from the beginning), all in one step of one sequence.
class AudioCheckConductor : public Engine::Component {
 public:
  std::vector<Engine::Ref<AudioObjectController>> slots;

  void Start() override {
    if (AudioManager* manager = AudioManager::Instance()) {
      // The clips come from the audio table, as in the game; read them all before the first bar.
      for (eSoundName name : kAudioCheckLoops) manager->UpdateSound(name);
      if (Engine::AudioSource* music = manager->musicSpeaker()) music->SetVolume(kAudioCheckMusicVolume);
      manager->PlayMusic(eMusicName::BGM, true);
    }
    StartCoroutine(Bars());
  }

 private:
  Engine::Routine Bars() {
    Engine::BarGrid::Start(Engine::Audio::SecondsToFrames(kAudioCheckBarSeconds));
    for (int bar = 0;; ++bar) {
      Engine::Log::Info(Engine::Log::Format("AudioCheck: bar {0}", bar));
      {
        Engine::BarGrid::OnBar onBar;  // every restart of this bar lands on the bar's sample
        for (size_t i = 0; i < slots.size(); ++i) {
          AudioObjectController* slot = slots[i].get();
          if (!slot) continue;
          slot->ClearAudioClip();
          slot->SetLoop(true);
          slot->ShotAudioClip(kAudioCheckLoops[i], -1, 1.0f);
        }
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
  Korvel::Audio::CreateAudioServices(services);

  Engine::GameObject* stage = Engine::GameObject::Create("Stage");
  std::vector<Engine::Ref<AudioObjectController>> slots;
  for (size_t i = 0; i < kAudioCheckLoops.size(); ++i) slots.emplace_back(BuildSlot(stage, static_cast<int>(i)));
  stage->AddComponent<AudioCheckConductor>()->slots = std::move(slots);
}

const DevChecks::CheckScene kScene{"AudioCheck", "the home music and two loops restarted at every bar",
                                   BuildAudioCheckScene};

}  // namespace

void RegisterAudioCheckScene() { kScene.Register(); }

}  // namespace Thrumbo
