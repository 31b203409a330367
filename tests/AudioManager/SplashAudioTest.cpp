// The splash scene carries the audio services under the keep-alive root, and the game starts with the
// mixer at the volumes the profile stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Audio/VibrationManager.h"
#include "AudioFixture.h"
#include "Foundation/DontDestroy.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Scene.h"
#include "Scenes/SplashScene.h"

using namespace AudioManagerTest;
using Korvel::Audio::AudioManager;
using Korvel::Audio::AudioPlayer;

namespace {

class SplashAudioTest : public AudioTest {};

TEST_F(SplashAudioTest, TheServicesStartTheMixerAtTheStoredVolumes) {
  // A previous session left these in the profile.
  MakeProfile();
  GameData::Instance()->SetMasterVolume(0.5f);
  GameData::Instance()->SetMusicVolume(0.0f);
  GameData::Instance()->SetSoundFXVolume(0.25f);
  Engine::Runtime::Reset();
  Engine::AudioOutput::Open();

  Thrumbo::RegisterSplashScene();
  Engine::SceneManager::LoadScene("SPL");
  Frames(3);

  AudioManager* audio = AudioManager::Instance();
  AudioPlayer* player = AudioPlayer::Instance();
  ASSERT_NE(audio, nullptr);
  ASSERT_NE(player, nullptr);
  ASSERT_NE(Korvel::VibrationManager::Instance(), nullptr);
  for (Engine::GameObject* object : {audio->gameObject(), player->gameObject()}) {
    ASSERT_NE(object->parent(), nullptr);
    EXPECT_NE(object->parent()->GetComponent<DontDestroy>(), nullptr) << object->name();
    EXPECT_EQ(object->scene(), Engine::SceneManager::KeepAliveScene()) << object->name();
  }
  EXPECT_NEAR(Decibels("Master"), -6.0206f, 0.001f);
  EXPECT_FLOAT_EQ(Decibels("Music"), -80);
  EXPECT_NEAR(Decibels("SoundFX"), -12.0412f, 0.001f);
  EXPECT_NE(audio->musicSpeaker(), nullptr);
  EXPECT_NE(audio->soundSpeaker(), nullptr);
}

// A player who turned the music and the sounds off once heard the first frames of the home music at every
// launch: it started before the stored volumes reached the mixer.
TEST_F(SplashAudioTest, WithMusicAndSoundsOffTheStartIsSilent) {
  MakeProfile();
  GameData::Instance()->SetMusicVolume(0.0f);
  GameData::Instance()->SetSoundFXVolume(0.0f);
  Engine::Runtime::Reset();
  Engine::AudioOutput::Open();
  const std::string heard = dataDir.File("heard.wav");
  ASSERT_TRUE(Engine::AudioOutput::RenderTo(heard));

  Thrumbo::RegisterSplashScene();
  Engine::SceneManager::LoadScene("SPL");
  Frames(30);
  ASSERT_NE(AudioManager::Instance(), nullptr);
  ASSERT_TRUE(AudioManager::Instance()->musicSpeaker() && AudioManager::Instance()->musicSpeaker()->isPlaying())
      << "the home music plays, unheard";
  Engine::AudioOutput::StopRender();

  auto clip = Engine::AudioClip::LoadFile(heard);
  ASSERT_NE(clip, nullptr);
  const int64_t values = clip->samples() * clip->channels();
  ASSERT_GT(values, 0);
  float peak = 0;
  for (int64_t i = 0; i < values; ++i) peak = std::max(peak, std::abs(clip->data()[i]));
  EXPECT_EQ(peak, 0.0f);
}

}  // namespace
