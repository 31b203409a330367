#pragma once
// The developer check scene "AudioCheck": the home music and two character loops on audio objects,
// restarted together at every 9.6 s bar by a game-time sequence, as the beat stage's slots do.
//   thrumbo --scene AudioCheck --headless --frames 1300 --audio-out mix.wav
//
//   RegisterAudioCheckScene()   registers "AudioCheck" with the scene manager
//   kAudioCheckBarSeconds       the bar the loops restart on
//   kAudioCheckLoops            the loops' sound names, in slot order
//   kAudioCheckMusicVolume      the music speaker's volume under the loops
#include <array>

#include "Audio/AudioNames.h"

namespace Thrumbo {

inline constexpr double kAudioCheckBarSeconds = 9.6;
inline constexpr std::array<Korvel::Audio::eSoundName, 2> kAudioCheckLoops = {
    Korvel::Audio::eSoundName::BongoBeatNormal, Korvel::Audio::eSoundName::TockBeatNormal};

// The home music is mastered to play alone; at full level its downbeats and the loops' clip together.
inline constexpr float kAudioCheckMusicVolume = 0.5f;

void RegisterAudioCheckScene();

}  // namespace Thrumbo
