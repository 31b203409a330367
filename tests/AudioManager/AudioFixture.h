#pragma once
// A fresh engine, an empty data folder and the null audio device per test, with the audio services
// built the way the game's scenes build them, plus small generated clips.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Audio/AudioManager.h"
#include "Audio/AudioPlayer.h"
#include "Audio/AudioServices.h"
#include "Foundation/EventDispatcher.h"
#include "GameData/GameData.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Manager.h"
#include "Support/EngineFixture.h"
#include "Support/TempDataDir.h"

namespace AudioManagerTest {

// A mono sine clip at 48 kHz.
inline Engine::AudioClipPtr Tone(const std::string& name, double hz, double seconds, double amplitude = 0.5) {
  const auto frames = static_cast<size_t>(seconds * 48000);
  std::vector<float> s(frames);
  for (size_t i = 0; i < frames; ++i)
    s[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / 48000));
  return Engine::AudioClip::Create(name, std::move(s), 1, 48000);
}

// The exposed parameter of a mixer group, in decibels, as the game's mixer reports it.
inline float Decibels(const char* parameter) {
  float value = 1000;
  EXPECT_TRUE(Engine::AudioMixer::Main().GetFloat(parameter, value)) << parameter;
  return value;
}

class AudioTest : public TestSupport::EngineTest {
 protected:
  TestSupport::TempDataDir dataDir;

  void SetUp() override {
    EngineTest::SetUp();
    Engine::AudioOutput::Open();
  }
  void TearDown() override {
    // The scenes' audio objects go before the output they play on.
    Engine::Runtime::ResetAll();
    Engine::AudioOutput::Close();
    EngineTest::TearDown();
  }

  GameData* MakeProfile() { return Engine::GameObject::Create("GameData")->AddComponent<GameData>(); }

  // Profile, then the audio services; one frame runs their start steps.
  Korvel::Audio::AudioManager* MakeServices(std::shared_ptr<const Korvel::Audio::AudioAsset> asset = nullptr) {
    profile = MakeProfile();
    manager = Korvel::Audio::CreateAudioServices(nullptr, std::move(asset));
    Frames(1);
    return manager;
  }

  GameData* profile = nullptr;
  Korvel::Audio::AudioManager* manager = nullptr;
};

}  // namespace AudioManagerTest
