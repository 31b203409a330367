#pragma once
// AudioAsset and AudioTable — where the audio manager's clips come from.
//
//   AudioAsset        the design-time asset: music and sound items, each a name and its clips (may be empty)
//   AudioTable        the "AudioTable" resource (JSON): per name, the resource paths of its clips
//     musicTracksSerializers[] { key, track { resourcePaths[] } }
//     soundTracksSerializers[] { key, track { resourcePaths[] }, isFrequently }   (isFrequently is not read)
//   IndexOfAudioClip  declared for the asset tools; nothing reads it
//
// Keys are member names of eMusicName / eSoundName ("BGM", "ButtonClick"); paths are resource-store paths
// without extension ("Sounds/Effects/ButtonClick").
#include <string>
#include <vector>

#include "Audio/AudioNames.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Engine/Json.h"

namespace Korvel::Audio {

struct MusicAssetItem {
  std::string _key = "None";  // a label for the design tool
  eMusicName key = eMusicName::None;
  std::vector<Engine::AudioClipPtr> listAudio;
};

struct SoundAssetItem {
  std::string _key = "None";
  eSoundName key = eSoundName::None;
  std::vector<Engine::AudioClipPtr> listAudio;
};

struct AudioAsset {
  std::vector<MusicAssetItem> musicAsset;
  std::vector<SoundAssetItem> soundAsset;
};

struct TrackAudio {
  std::vector<std::string> resourcePaths;
};
THRUMBO_RECORD(TrackAudio, resourcePaths)

struct SerializerMusic {
  std::string key;
  TrackAudio track;
};
THRUMBO_RECORD(SerializerMusic, key, track)

struct SerializerSound {
  std::string key;
  TrackAudio track;
  bool isFrequently = false;
};
THRUMBO_RECORD(SerializerSound, key, track, isFrequently)

struct AudioTable {
  std::vector<SerializerMusic> musicTracksSerializers;
  std::vector<SerializerSound> soundTracksSerializers;
};
THRUMBO_RECORD(AudioTable, musicTracksSerializers, soundTracksSerializers)

struct IndexOfAudioClip {
  int indexArray = 0;
  int indexAudio = 0;
};

}  // namespace Korvel::Audio
