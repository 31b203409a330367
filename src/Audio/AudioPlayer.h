#pragma once
// AudioPlayer — the two speakers of the game and its mixer volumes, as one scene singleton.
//
//   mixerAudioManager   the three volume groups (MixerAudioManager)
//   musicSpeaker        audio source for music, through the "Music" group
//   soundSpeaker        audio source for one-shot effects, through the "SoundFX" group
//   Create(parent)      builds the object with the three parts wired, under `parent`
//
// The fields are set by whoever builds the object; Awake fills any left empty from the object itself
// (the mixer part) and from its children named "MusicSpeaker" and "SoundSpeaker".
#include "Audio/MixerAudioManager.h"
#include "Foundation/SingletonBehaviour.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Object.h"

namespace Korvel::Audio {

class AudioPlayer : public SingletonBehaviour<AudioPlayer> {
 public:
  Engine::Ref<MixerAudioManager> mixerAudioManager;
  Engine::Ref<Engine::AudioSource> musicSpeaker;
  Engine::Ref<Engine::AudioSource> soundSpeaker;

  static AudioPlayer* Create(Engine::GameObject* parent);

  void Awake() override;
};

}  // namespace Korvel::Audio
