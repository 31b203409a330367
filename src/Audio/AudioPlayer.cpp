/*
 * Builds the mixer part and two child speakers under one object, or finds the same parts again by
 * component type and child name. Create wires the fields inside a build scope, so they are in
 * place before the object wakes; Awake then looks up just the ones still empty. The child names
 * used in both places must match.
 */
#include "Audio/AudioPlayer.h"

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Engine/GameObject.h"

namespace Korvel::Audio {
namespace {

Engine::AudioSource* MakeSpeaker(Engine::GameObject* parent, const char* name, const char* group) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  auto* source = object->AddComponent<Engine::AudioSource>();
  source->SetPlayOnAwake(false);
  auto groups = Engine::AudioMixer::Main().FindMatchingGroups(group);
  // Without a matching group the speaker keeps its default output, silently; with several, the
  // first is used.
  if (!groups.empty()) source->SetOutputAudioMixerGroup(groups.front());
  return source;
}

}  // namespace

AudioPlayer* AudioPlayer::Create(Engine::GameObject* parent) {
  Engine::BuildScope build;
  Engine::GameObject* object = Engine::GameObject::Create("AudioPlayer", parent);
  auto* player = object->AddComponent<AudioPlayer>();
  player->mixerAudioManager = object->AddComponent<MixerAudioManager>();
  player->musicSpeaker = MakeSpeaker(object, "MusicSpeaker", "Master/Music");
  player->soundSpeaker = MakeSpeaker(object, "SoundSpeaker", "Master/SoundFX");
  return player;
}

void AudioPlayer::Awake() {
  SingletonBehaviour<AudioPlayer>::Awake();
  // The base Awake can leave this component no longer alive, and then no parts are looked up.
  if (!IsAlive()) return;
  if (!mixerAudioManager) mixerAudioManager = GetComponent<MixerAudioManager>();
  auto speaker = [this](const char* name) -> Engine::AudioSource* {
    Engine::GameObject* child = gameObject()->Find(name);
    return child ? child->GetComponent<Engine::AudioSource>() : nullptr;
  };
  if (!musicSpeaker) musicSpeaker = speaker("MusicSpeaker");
  if (!soundSpeaker) soundSpeaker = speaker("SoundSpeaker");
}

}  // namespace Korvel::Audio
