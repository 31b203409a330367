/*
 * Gives the mixer's groups names and paths and passes decibel settings on to the audio mix. The
 * objects here hold no volume: SetFloat, GetFloat and id() look the group up by name in
 * AudioOutput's mixer, so the names must match the groups that AudioOutput::Open adds.
 */
#include "Platform/Audio/AudioMixer.h"

#include "Platform/Audio/AudioOutput.h"

namespace Engine {

int AudioMixerGroup::id() const {
  const int id = AudioOutput::Mixer().FindGroup(name_);
  return id < 0 ? Audio::kMasterGroup : id;
}

AudioMixer& AudioMixer::Main() {
  static AudioMixer mixer;
  return mixer;
}

AudioMixer::AudioMixer() {
  groups_.push_back(std::make_unique<AudioMixerGroup>(this, "Master", "Master"));
  groups_.push_back(std::make_unique<AudioMixerGroup>(this, "Music", "Master/Music"));
  groups_.push_back(std::make_unique<AudioMixerGroup>(this, "SoundFX", "Master/SoundFX"));
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) {
  std::vector<AudioMixerGroup*> found;
  // "Master" is part of all three paths, so it finds all the groups, while "Music" finds one.
  for (auto& g : groups_)
    if (g->path().find(subPath) != std::string::npos) found.push_back(g.get());
  return found;
}

// Each group exposes its volume under its own name.
bool AudioMixer::SetFloat(std::string_view name, float value) {
  Audio::Mixer& mix = AudioOutput::Mixer();
  const int group = mix.FindGroup(name);
  if (group < 0) return false;
  mix.SetGroupDecibels(group, value, AudioOutput::ScheduleSample());
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  Audio::Mixer& mix = AudioOutput::Mixer();
  const int group = mix.FindGroup(name);
  if (group < 0) return false;
  value = mix.GroupDecibels(group);
  return true;
}

}  // namespace Engine
