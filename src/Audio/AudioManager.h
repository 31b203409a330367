#pragma once
// AudioManager — music and sound effects by name, and the player's volume switches.
//
// Clips
//   Serializers                 the design-time asset (may be null); read into the maps at creation
//   MusicTracks / SoundTracks   name → clips; filled from the asset, then lazily from the "AudioTable"
//                               resource the first time a name is used; they never shrink
//   UpdateKey()                 refills both maps from the asset (the first item with a key wins)
//   UpdateMusic / UpdateSound(name)   loads a name's clips from the table unless the map has it
//   GetAudioClip(name, index)   index < 0: a random clip of the name; else that clip (null when none)
//   LengthOfAudioClip(name, index)    seconds (0 when there is no clip)
//
// Playing (through AudioPlayer's speakers)
//   PlayMusic(name, loop)       a random clip of the name on the music speaker, from its start
//   Shot(name, volume) / Shot(clip, volume) / ShotWithIndex(name, index, volume)   one-shot effects; they overlap
//   PauseMusic / ResumeMusic / StopMusic / StopSFX / ChangePitch / IsSameMusicClip(clip)
//   Fade(volume, duration)      music fade; volume ≤ 0 sets isFadeOffMusic, > 0 clears it; fades only while
//                               the profile's Music switch is on
//
// Player switches: each writes the profile (saved at once), then applies to the mixer
//   Mute(bool) → MuteAll, master 0/1     SetMasterVolume(v) → MasterVolume
//   SetMusic(bool) → Music, music 0/1    SetMusicVolume(v) → MusicVolume   (mixer untouched while faded off)
//   SetSFX(bool) → SoundFX, effects 0/1  SetSFXVolume(v) → SoundFXVolume
//   ChangeMasterVolume / ChangeMusicVolume / ChangeSFXVolume(v)   the mixer only
//
// Start applies the profile's three volumes, so the game begins at the player's levels.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Audio/AudioAsset.h"
#include "Audio/AudioNames.h"
#include "Audio/MixerAudioManager.h"
#include "Foundation/SingletonBehaviour.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"

namespace Korvel::Audio {

class AudioManager : public SingletonBehaviour<AudioManager> {
 public:
  std::shared_ptr<const AudioAsset> Serializers;
  std::map<eMusicName, std::vector<Engine::AudioClipPtr>> MusicTracks;
  std::map<eSoundName, std::vector<Engine::AudioClipPtr>> SoundTracks;
  bool isFadeOffMusic = false;

  // AudioPlayer's parts; null (with "AudioPlayeris Null" logged) when there is no player.
  MixerAudioManager* mixerAudioManager() const;
  Engine::AudioSource* musicSpeaker() const;
  Engine::AudioSource* soundSpeaker() const;

  void Awake() override;
  void Start() override;

  void UpdateKey();
  void UpdateMusic(eMusicName name);
  void UpdateSound(eSoundName name);
  Engine::AudioClipPtr GetAudioClip(eMusicName name, int index);
  Engine::AudioClipPtr GetAudioClip(eSoundName name, int index);
  float LengthOfAudioClip(eMusicName name, int index);
  float LengthOfAudioClip(eSoundName name, int index);

  void PlayMusic(eMusicName filename, bool loop);
  void Shot(eSoundName filename, float volume = 1.0f);
  void Shot(const Engine::AudioClipPtr& clip, float volume = 1.0f);
  void ShotWithIndex(eSoundName filename, int index, float volume = 1.0f);
  bool IsSameMusicClip(const Engine::AudioClipPtr& clip) const;

  void Fade(float volume, float duration);
  void PauseMusic();
  void ResumeMusic();
  void StopMusic();
  void StopSFX();
  void ChangePitch(float pitch);

  void Mute(bool value);
  void SetMasterVolume(float value);
  void SetMusic(bool value);
  void SetMusicVolume(float value);
  void SetSFX(bool value);
  void SetSFXVolume(float value);
  void ChangeMasterVolume(float value);
  void ChangeMusicVolume(float value);
  void ChangeSFXVolume(float value);

 private:
  const AudioTable* Table();
  std::vector<Engine::AudioClipPtr> LoadClips(const TrackAudio& track) const;

  std::optional<AudioTable> table_;  // parsed once, on the first name the asset does not have
  bool tableRead_ = false;
};

}  // namespace Korvel::Audio
