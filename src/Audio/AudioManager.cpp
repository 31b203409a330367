/*
 * Turns music and sound names into clip lists held in two maps, and plays them through speakers
 * that belong to AudioPlayer. Awake fills the maps from the design asset and Start hands the
 * stored volumes to the mixer. A lookup first makes sure the name is in its map, loading from the
 * table if needed, and then picks a clip. The volume setters store in the profile and pass on to a
 * Change method, which touches the mixer alone. Fade and ChangeMusicVolume share isFadeOffMusic.
 */
#include "Audio/AudioManager.h"

#include "Audio/AudioPlayer.h"
#include "Foundation/Utility.h"
#include "GameData/GameData.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

namespace Korvel::Audio {
namespace {

// An unknown name or an empty list gives null without a message; an index past the end is logged.
// With 3 clips, index 2 is the last one, 3 logs and gives null, and -1 picks at random.
template <class Map, class Name>
Engine::AudioClipPtr PickClip(const Map& map, Name name, int index) {
  auto found = map.find(name);
  if (found == map.end() || found->second.empty()) return nullptr;
  const auto& clips = found->second;
  if (index < 0) return Utility::GetRandom(clips);
  if (index >= static_cast<int>(clips.size())) {
    Engine::Log::Error(Engine::Log::Format("AudioManager: {0} has {1} clips, none at index {2}", Engine::EnumName(name),
                                           clips.size(), index));
    return nullptr;
  }
  // Negative indexes have already returned, so the cast to size_t cannot wrap.
  return clips[static_cast<size_t>(index)];
}

// The first entry of the table with the name's member name as its key.
template <class Entries, class Name>
const TrackAudio* FindTrack(const Entries& entries, Name name) {
  // The comparison is exact, so letter case in the table's keys matters. The result points into
  // entries and is valid only while they stay unchanged.
  const std::string key = Engine::EnumName(name);
  for (const auto& entry : entries)
    if (entry.key == key) return &entry.track;
  return nullptr;
}

}  // namespace

// The pointer is borrowed from the player and looked up on each call, so callers use it at once
// and do not keep it.
MixerAudioManager* AudioManager::mixerAudioManager() const {
  AudioPlayer* player = AudioPlayer::Instance();
  return player ? player->mixerAudioManager.get() : nullptr;
}

Engine::AudioSource* AudioManager::musicSpeaker() const {
  AudioPlayer* player = AudioPlayer::Instance();
  return player ? player->musicSpeaker.get() : nullptr;
}

Engine::AudioSource* AudioManager::soundSpeaker() const {
  AudioPlayer* player = AudioPlayer::Instance();
  return player ? player->soundSpeaker.get() : nullptr;
}

void AudioManager::Awake() {
  SingletonBehaviour<AudioManager>::Awake();
  // The base Awake can leave this object not alive; its maps then stay unfilled.
  if (!IsAlive()) return;
  UpdateKey();
}

void AudioManager::Start() {
  GameData* profile = GameData::Instance();
  if (!profile) return;
  // The Change methods are used because the values come from the profile; the Set methods would
  // write them straight back.
  ChangeMasterVolume(profile->MasterVolume());
  ChangeMusicVolume(profile->MusicVolume());
  ChangeSFXVolume(profile->SoundFXVolume());
}

// ---- clips ----

void AudioManager::UpdateKey() {
  // This also drops lists that came from the table. They load again on next use, without a second
  // parse.
  MusicTracks.clear();
  SoundTracks.clear();
  if (!Serializers) return;
  // An item with an empty listAudio still takes its key, so the table is not asked for that name.
  for (const auto& item : Serializers->musicAsset) MusicTracks.try_emplace(item.key, item.listAudio);
  for (const auto& item : Serializers->soundAsset) SoundTracks.try_emplace(item.key, item.listAudio);
}

const AudioTable* AudioManager::Table() {
  if (!tableRead_) {
    // Set before the attempt, so a missing or unreadable table is not tried again and Table()
    // stays null.
    tableRead_ = true;
    if (auto json = Engine::Resources::LoadJson("AudioTable")) {
      // Parsed into a local first, so a failed read leaves table_ empty and not half filled.
      AudioTable table;
      std::string error;
      if (Engine::Json::TryRead(*json, table, &error)) {
        table_ = std::move(table);
      } else {
        Engine::Log::Error(Engine::Log::Format("AudioManager: AudioTable could not be read: {0}", error));
      }
    }
  }
  return table_ ? &*table_ : nullptr;
}

// Paths that give no clip are skipped, which shifts later indexes: if the second of three paths
// fails, index 1 is the third path's clip.
std::vector<Engine::AudioClipPtr> AudioManager::LoadClips(const TrackAudio& track) const {
  std::vector<Engine::AudioClipPtr> clips;
  for (const auto& path : track.resourcePaths)
    if (auto clip = Engine::Resources::Load<Engine::AudioClip>(path)) clips.push_back(std::move(clip));
  return clips;
}

// A name neither the asset nor the table knows is a fault of the data: said once, then kept as an empty list.
void AudioManager::UpdateMusic(eMusicName name) {
  // Presence counts, not content: a name stored with an empty list is not looked up again.
  if (MusicTracks.contains(name)) return;
  const AudioTable* table = Table();
  const TrackAudio* track = table ? FindTrack(table->musicTracksSerializers, name) : nullptr;
  if (!track)
    Engine::Log::Error(
        Engine::Log::Format("AudioManager: no clips for music {0} in AudioTable", Engine::EnumName(name)));
  MusicTracks.emplace(name, track ? LoadClips(*track) : std::vector<Engine::AudioClipPtr>{});
}

void AudioManager::UpdateSound(eSoundName name) {
  if (SoundTracks.contains(name)) return;
  const AudioTable* table = Table();
  const TrackAudio* track = table ? FindTrack(table->soundTracksSerializers, name) : nullptr;
  if (!track)
    Engine::Log::Error(
        Engine::Log::Format("AudioManager: no clips for sound {0} in AudioTable", Engine::EnumName(name)));
  SoundTracks.emplace(name, track ? LoadClips(*track) : std::vector<Engine::AudioClipPtr>{});
}

Engine::AudioClipPtr AudioManager::GetAudioClip(eMusicName name, int index) {
  // Must come before the pick, since PickClip only reads the map.
  UpdateMusic(name);
  return PickClip(MusicTracks, name, index);
}

Engine::AudioClipPtr AudioManager::GetAudioClip(eSoundName name, int index) {
  UpdateSound(name);
  return PickClip(SoundTracks, name, index);
}

// A negative index picks at random on each call, so the length may belong to another clip than the
// one played. Fetch the clip once when both must match.
float AudioManager::LengthOfAudioClip(eMusicName name, int index) {
  auto clip = GetAudioClip(name, index);
  return clip ? static_cast<float>(clip->length()) : 0.0f;
}

float AudioManager::LengthOfAudioClip(eSoundName name, int index) {
  auto clip = GetAudioClip(name, index);
  return clip ? static_cast<float>(clip->length()) : 0.0f;
}

// ---- playing ----

void AudioManager::PlayMusic(eMusicName filename, bool loop) {
  Engine::AudioSource* speaker = musicSpeaker();
  Engine::AudioClipPtr clip = GetAudioClip(filename, -1);
  // Leaves before the speaker is touched, so a name without clips does not interrupt the current
  // music.
  if (!speaker || !clip) return;
  speaker->SetClip(std::move(clip));
  speaker->SetLoop(loop);
  speaker->Play();
}

void AudioManager::Shot(eSoundName filename, float volume) { Shot(GetAudioClip(filename, -1), volume); }

void AudioManager::Shot(const Engine::AudioClipPtr& clip, float volume) {
  Engine::AudioSource* speaker = soundSpeaker();
  if (speaker && clip) speaker->PlayOneShot(clip, volume);
}

void AudioManager::ShotWithIndex(eSoundName filename, int index, float volume) {
  Shot(GetAudioClip(filename, index), volume);
}

bool AudioManager::IsSameMusicClip(const Engine::AudioClipPtr& clip) const {
  Engine::AudioSource* speaker = musicSpeaker();
  // The middle test keeps a null clip from matching a speaker that has none.
  return speaker && speaker->clip() && speaker->clip() == clip;
}

void AudioManager::Fade(float volume, float duration) {
  // Set even when the profile's Music switch then stops the fade. After Fade(0, 1),
  // SetMusicVolume(0.5) stores 0.5 but leaves the mixer alone until a Fade above 0 clears the
  // flag.
  isFadeOffMusic = volume <= 0.0f;
  GameData* profile = GameData::Instance();
  if (profile && !profile->Music()) return;
  if (MixerAudioManager* mixer = mixerAudioManager()) mixer->FadeMusicVolume(volume, duration);
}

void AudioManager::PauseMusic() {
  if (auto* speaker = musicSpeaker()) speaker->Pause();
}

void AudioManager::ResumeMusic() {
  if (auto* speaker = musicSpeaker()) speaker->UnPause();
}

void AudioManager::StopMusic() {
  if (auto* speaker = musicSpeaker()) speaker->Stop();
}

// All Shot calls share one sound speaker, so a single effect cannot be stopped by itself.
void AudioManager::StopSFX() {
  if (auto* speaker = soundSpeaker()) speaker->Stop();
}

void AudioManager::ChangePitch(float pitch) {
  if (auto* speaker = musicSpeaker()) speaker->SetPitch(pitch);
}

// ---- player switches ----

void AudioManager::Mute(bool value) {
  if (GameData* profile = GameData::Instance()) profile->SetMuteAll(value);
  // This overwrites the stored master volume too: from 0.4, Mute(true) stores 0 and Mute(false)
  // stores 1, not 0.4.
  SetMasterVolume(value ? 0.0f : 1.0f);
}

void AudioManager::SetMasterVolume(float value) {
  if (GameData* profile = GameData::Instance()) profile->SetMasterVolume(value);
  ChangeMasterVolume(value);
}

void AudioManager::SetMusic(bool value) {
  if (GameData* profile = GameData::Instance()) profile->SetMusic(value);
  // As with Mute, the stored level becomes 0 or 1 and the earlier one is not kept.
  SetMusicVolume(value ? 1.0f : 0.0f);
}

void AudioManager::SetMusicVolume(float value) {
  if (GameData* profile = GameData::Instance()) profile->SetMusicVolume(value);
  ChangeMusicVolume(value);
}

void AudioManager::SetSFX(bool value) {
  if (GameData* profile = GameData::Instance()) profile->SetSoundFX(value);
  SetSFXVolume(value ? 1.0f : 0.0f);
}

void AudioManager::SetSFXVolume(float value) {
  if (GameData* profile = GameData::Instance()) profile->SetSoundFXVolume(value);
  ChangeSFXVolume(value);
}

void AudioManager::ChangeMasterVolume(float value) {
  // Without a mixer the change is dropped here, though a Set method has already stored it in the
  // profile.
  if (MixerAudioManager* mixer = mixerAudioManager()) mixer->ChangeMasterVolume(value);
}

// While the music is faded off (a game mode is running), the switch is stored but not heard.
void AudioManager::ChangeMusicVolume(float value) {
  if (isFadeOffMusic) return;
  if (MixerAudioManager* mixer = mixerAudioManager()) mixer->ChangeMusicVolume(value);
}

void AudioManager::ChangeSFXVolume(float value) {
  if (MixerAudioManager* mixer = mixerAudioManager()) mixer->ChangeSFXVolume(value);
}

}  // namespace Korvel::Audio
