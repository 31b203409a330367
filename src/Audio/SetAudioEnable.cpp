/*
 * Blend and loop flag are set before the sound starts, because a clip shot follows the source's
 * Loop setting; a missing audio object just logs a warning.
 */
#include "Audio/SetAudioEnable.h"

#include "Platform/Engine/Log.h"

namespace Korvel::Audio {

void SetAudioEnable::OnEnable() {
  if (!audioControl) {
    Engine::Log::Warning(Engine::Log::Format("SetAudioEnable on {0}: no audio object to play on", name()));
    return;
  }
  audioControl->SetSpatialBlend(spatialBlendStart);
  audioControl->SetLoop(loop);
  if (loop) {
    audioControl->ShotAudioClip(soundName, -1, 1.0f);
  } else {
    audioControl->ShotAudioClipNoAdd(soundName, -1);
  }
}

}  // namespace Korvel::Audio
