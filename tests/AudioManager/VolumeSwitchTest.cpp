// The player's volume switches: what they store in the profile and what the mixer's groups hear, the
// linear-to-decibel mapping with its clamps, and the music fades that the game modes and the home screen run.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Audio/MixerAudioManager.h"
#include "AudioFixture.h"
#include "Foundation/SaveData/SaveGameData.h"
#include "Platform/Engine/Log.h"

using namespace AudioManagerTest;
using Korvel::Audio::AudioManager;
using Korvel::Audio::AudioPlayer;
using Korvel::Audio::MixerAudioManager;
using Korvel::SaveData::eData;
using Korvel::SaveData::SaveGameData;

namespace {

struct DecibelCase {
  float volume;
  float decibels;
};

class ToDecibels : public ::testing::TestWithParam<DecibelCase> {};

TEST_P(ToDecibels, IsTwentyLogTenWithTheFloorAndTheCeiling) {
  EXPECT_NEAR(MixerAudioManager::ToDecibels(GetParam().volume), GetParam().decibels, 0.005f);
}

INSTANTIATE_TEST_SUITE_P(Volumes, ToDecibels,
                         ::testing::Values(DecibelCase{1.0f, 0.0f}, DecibelCase{0.5f, -6.0206f},
                                           DecibelCase{0.25f, -12.0412f}, DecibelCase{0.1f, -20.0f},
                                           DecibelCase{0.0001f, -80.0f}, DecibelCase{0.0f, -80.0f},
                                           DecibelCase{-0.5f, -80.0f}, DecibelCase{1.5f, 0.0f},
                                           DecibelCase{NAN, -80.0f}));

TEST(Remap, MapsTheMixerRangeOntoZeroToOne) {
  EXPECT_FLOAT_EQ(MixerAudioManager::Remap(-80), 0);
  EXPECT_FLOAT_EQ(MixerAudioManager::Remap(-40), 0.5f);
  EXPECT_FLOAT_EQ(MixerAudioManager::Remap(0), 1);
}

template <class T>
T StoredValue(eData key) {
  T value{};
  SaveGameData::LoadData(key, value);
  return value;
}

class VolumeSwitchTest : public AudioTest {
 protected:
  MixerAudioManager* Mixer() { return AudioPlayer::Instance()->mixerAudioManager.get(); }
};

TEST_F(VolumeSwitchTest, TheMixerStartsAtTheStoredVolumes) {
  MakeServices();
  profile->SetMasterVolume(0.5f);
  profile->SetMusicVolume(0.25f);
  profile->SetSoundFXVolume(0.0f);
  // The next process: a fresh engine and mixer over the same data folder.
  Engine::Runtime::Reset();
  Engine::AudioOutput::Open();
  ASSERT_FLOAT_EQ(Decibels("Master"), 0) << "a fresh mixer is at 0 dB until the manager starts";

  MakeServices();
  EXPECT_NEAR(Decibels("Master"), -6.0206f, 0.001f);
  EXPECT_NEAR(Decibels("Music"), -12.0412f, 0.001f);
  EXPECT_FLOAT_EQ(Decibels("SoundFX"), -80);
}

TEST_F(VolumeSwitchTest, ChangeMasterVolumeSetsTheMasterGroupOnly) {
  MakeServices();
  const DecibelCase cases[] = {{0.5f, -6.0206f}, {1.0f, 0.0f}, {2.0f, 0.0f}, {0.0f, -80.0f}, {-1.0f, -80.0f}};
  for (const auto& c : cases) {
    manager->ChangeMasterVolume(c.volume);
    EXPECT_NEAR(Decibels("Master"), c.decibels, 0.001f) << c.volume;
    EXPECT_FLOAT_EQ(Decibels("Music"), 0);
    EXPECT_FLOAT_EQ(Decibels("SoundFX"), 0);
  }
  EXPECT_FLOAT_EQ(profile->MasterVolume(), 1) << "a Change… call does not touch the profile";
}

struct SwitchCase {
  const char* name;
  std::function<void(AudioManager&, bool)> flip;
  eData switchKey;
  eData volumeKey;
  const char* parameter;
  bool silentValue;  // Mute(true) silences, SetMusic(false) does
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SwitchTable : public VolumeSwitchTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTable, SilentStoresZeroAndGivesMinusEightyThenBackStoresOneAndGivesZeroDecibels) {
  const SwitchCase& c = GetParam();
  MakeServices();
  const char* others[] = {"Master", "Music", "SoundFX"};

  c.flip(*manager, c.silentValue);
  EXPECT_EQ(StoredValue<bool>(c.switchKey), c.silentValue);
  EXPECT_FLOAT_EQ(StoredValue<float>(c.volumeKey), 0);
  EXPECT_FLOAT_EQ(Decibels(c.parameter), -80);
  for (const char* other : others) {
    if (std::string(other) != c.parameter) {
      EXPECT_FLOAT_EQ(Decibels(other), 0) << other;
    }
  }

  c.flip(*manager, !c.silentValue);
  EXPECT_EQ(StoredValue<bool>(c.switchKey), !c.silentValue);
  EXPECT_FLOAT_EQ(StoredValue<float>(c.volumeKey), 1);
  EXPECT_FLOAT_EQ(Decibels(c.parameter), 0);
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchTable,
                         ::testing::Values(SwitchCase{"Music", [](AudioManager& m, bool v) { m.SetMusic(v); },
                                                      eData::Music, eData::MusicVolume, "Music", false},
                                           SwitchCase{"SoundFX", [](AudioManager& m, bool v) { m.SetSFX(v); },
                                                      eData::SoundFX, eData::SoundFXVolume, "SoundFX", false},
                                           SwitchCase{"MuteAll", [](AudioManager& m, bool v) { m.Mute(v); },
                                                      eData::MuteAll, eData::MasterVolume, "Master", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VolumeSwitchTest, VolumeSlidersStoreTheLinearValueAndSetItsDecibels) {
  MakeServices();
  manager->SetMusicVolume(0.5f);
  manager->SetSFXVolume(0.25f);
  manager->SetMasterVolume(0.1f);
  EXPECT_FLOAT_EQ(StoredValue<float>(eData::MusicVolume), 0.5f);
  EXPECT_FLOAT_EQ(StoredValue<float>(eData::SoundFXVolume), 0.25f);
  EXPECT_FLOAT_EQ(StoredValue<float>(eData::MasterVolume), 0.1f);
  EXPECT_NEAR(Decibels("Music"), -6.0206f, 0.001f);
  EXPECT_NEAR(Decibels("SoundFX"), -12.0412f, 0.001f);
  EXPECT_NEAR(Decibels("Master"), -20.0f, 0.001f);

  Engine::LogCapture log;
  EXPECT_NEAR(Mixer()->GetMusicVolumn(), (80 - 6.0206f) / 80, 1e-4f);
  EXPECT_NEAR(Mixer()->GetSoundFXVolumn(), (80 - 12.0412f) / 80, 1e-4f);
  EXPECT_TRUE(log.ContainsSubstring("-6.02")) << "the raw decibels are logged";
}

// ---- fades ----

TEST_F(VolumeSwitchTest, AFadeIsLinearInDecibelsAndCallsBackAtItsEnd) {
  MakeServices();
  int called = 0;
  Mixer()->FadeMusicVolume(0.0f, 1.0f, [&] { ++called; });
  Frames(30);  // half a second
  EXPECT_NEAR(Decibels("Music"), -40, 1.5f);
  Frames(15);
  EXPECT_NEAR(Decibels("Music"), -60, 1.5f);
  EXPECT_EQ(called, 0);
  Frames(16);
  EXPECT_FLOAT_EQ(Decibels("Music"), -80);
  EXPECT_EQ(called, 1);

  Mixer()->FadeMasterVolume(0.5f, 0.5f);
  Frames(31);
  EXPECT_NEAR(Decibels("Master"), -6.0206f, 0.001f);
}

TEST_F(VolumeSwitchTest, AGameModeFadeOutSurvivesTheMusicSwitchUntilHomeFadesBackIn) {
  MakeServices();
  manager->Fade(0.0f, 1.0f);  // a game mode starts
  EXPECT_TRUE(manager->isFadeOffMusic);
  Frames(20);
  manager->SetMusic(false);  // the player turns music off and on again in the mode's settings
  manager->SetMusic(true);
  Frames(50);
  EXPECT_FLOAT_EQ(Decibels("Music"), -80) << "the switches did not bring the music back";
  EXPECT_TRUE(profile->Music());
  EXPECT_FLOAT_EQ(profile->MusicVolume(), 1) << "but the profile follows them";
  manager->SetMusicVolume(0.5f);
  EXPECT_FLOAT_EQ(Decibels("Music"), -80);

  manager->Fade(1.0f, 1.0f);  // back on the home screen
  EXPECT_FALSE(manager->isFadeOffMusic);
  Frames(30);
  EXPECT_NEAR(Decibels("Music"), -40, 1.5f);
  Frames(31);
  EXPECT_FLOAT_EQ(Decibels("Music"), 0);

  manager->SetMusic(false);  // and the switches work again
  EXPECT_FLOAT_EQ(Decibels("Music"), -80);
}

TEST_F(VolumeSwitchTest, WithMusicOffAFadeInStaysSilentButClearsTheFadedOffFlag) {
  MakeServices();
  manager->SetMusic(false);
  manager->Fade(0.0f, 1.0f);
  Frames(70);
  manager->Fade(1.0f, 1.0f);
  Frames(70);
  EXPECT_FALSE(manager->isFadeOffMusic);
  EXPECT_FLOAT_EQ(Decibels("Music"), -80);
}

TEST_F(VolumeSwitchTest, TurningMusicOffDuringAFadeInIsNotUndoneByTheFade) {
  MakeServices();
  manager->Fade(0.0f, 0.1f);
  Frames(10);
  manager->Fade(1.0f, 1.0f);
  Frames(30);
  manager->SetMusic(false);
  Frames(40);
  EXPECT_FLOAT_EQ(Decibels("Music"), -80);
}

TEST_F(VolumeSwitchTest, WithoutAPlayerTheSwitchesStillStoreAndSayWhatIsMissing) {
  profile = MakeProfile();
  manager = Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  Frames(1);
  Engine::LogCapture log;
  manager->SetMusic(false);
  EXPECT_FALSE(StoredValue<bool>(eData::Music));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "AudioPlayeris Null"));
  EXPECT_FLOAT_EQ(Decibels("Music"), 0);
}

}  // namespace
