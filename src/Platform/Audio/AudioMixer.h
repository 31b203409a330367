#pragma once
// AudioMixer — the game's mixer as an asset: groups "Master" → "Music", "SoundFX", each with an exposed
// volume parameter of the same name, in decibels (0 = as mixed, -80 = silent).
//
//   AudioMixer::Main()                   the one mixer (lives for the process)
//   FindMatchingGroups("Music")          groups whose path ("Master", "Master/Music", …) contains the text
//   SetFloat("Music", -6.02f)            false for an unknown parameter; ramped, on the frame's start sample
//   GetFloat("Music", value)             the last value set; false for an unknown parameter
//   AudioMixerGroup: name(), path(), audioMixer() — hand one to AudioSource::SetOutputAudioMixerGroup
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioMixer;

class AudioMixerGroup {
 public:
  AudioMixerGroup(AudioMixer* mixer, std::string name, std::string path)
      : mixer_(mixer), name_(std::move(name)), path_(std::move(path)) {}
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  AudioMixer* audioMixer() const { return mixer_; }
  int id() const;  // the mix's group number

 private:
  AudioMixer* mixer_;
  std::string name_;
  std::string path_;
};

class AudioMixer {
 public:
  static AudioMixer& Main();

  const std::string& name() const { return name_; }
  std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath);
  bool SetFloat(std::string_view name, float value);
  bool GetFloat(std::string_view name, float& value) const;

 private:
  AudioMixer();
  std::string name_ = "MasterMixer";
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

}  // namespace Engine
