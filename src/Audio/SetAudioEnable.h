#pragma once
// SetAudioEnable — plays a sound on an audio object each time its own object is enabled.
//
//   audioControl        the audio object (AudioObjectController)
//   soundName           what to play
//   loop                true: the sound becomes the object's looping clip; false: a one-shot over it
//   spatialBlendStart   spatial blend given to the source on every enable (default 1)
#include "Audio/AudioNames.h"
#include "Audio/AudioObjectController.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Korvel::Audio {

class SetAudioEnable : public Engine::Component {
 public:
  Engine::Ref<AudioObjectController> audioControl;
  eSoundName soundName = eSoundName::None;
  bool loop = false;
  float spatialBlendStart = 1.0f;

  void OnEnable() override;
};

}  // namespace Korvel::Audio
