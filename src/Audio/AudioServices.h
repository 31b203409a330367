#pragma once
// AudioServices — the audio service objects as the game's scenes hang them up.
//
//   CreateAudioServices(parent, asset)   under `parent`: "AudioManager" (with the design-time asset, may be
//                                        null), "AudioPlayer" (mixer volumes and the two speakers) and
//                                        "VibrationManager"; answers the manager
#include <memory>

#include "Audio/AudioAsset.h"
#include "Audio/AudioManager.h"
#include "Platform/Engine/GameObject.h"

namespace Korvel::Audio {

AudioManager* CreateAudioServices(Engine::GameObject* parent, std::shared_ptr<const AudioAsset> asset = nullptr);

}  // namespace Korvel::Audio
