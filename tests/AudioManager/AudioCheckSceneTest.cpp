// The AudioCheck scene as `thrumbo --scene AudioCheck --headless --frames 1300 --audio-out mix.wav` runs it:
// both character loops restart on one sample at every bar, the bars lie on the 9.6 s grid, and the file
// holds exactly the music and the two loops running on untouched (a bar-long loop restarted on its bar is
// not heard).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Audio/AudioObjectController.h"
#include "AudioFixture.h"
#include "DevChecks/AudioCheckScene.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"

using namespace AudioManagerTest;
using Korvel::Audio::AudioObjectController;
using Korvel::Audio::AudioPlayer;

namespace {

class AudioCheckSceneTest : public AudioTest {};

int64_t LastPlay(const Engine::AudioSource* source) {
  return Engine::AudioOutput::Mixer().Status(source->voice()).lastPlayAt;
}

// Frame `i` of a clip, channel `c`, the way the mixer reads it (mono on both sides).
float Sample(const Engine::AudioClip& clip, int64_t i, int c) {
  return clip.channels() == 1 ? clip.data()[i] : clip.data()[i * 2 + c];
}

TEST_F(AudioCheckSceneTest, ThirteenHundredFramesRestartBothLoopsOnTheSameSampleOnTheBarGrid) {
  using Engine::Audio::kOutputRate;
  const auto wav = std::filesystem::path(dataDir.path()) / "mix.wav";
  ASSERT_TRUE(Engine::AudioOutput::RenderTo(wav));
  Thrumbo::RegisterAudioCheckScene();
  Engine::SceneManager::LoadScene("AudioCheck");

  std::vector<std::vector<int64_t>> placements(Thrumbo::kAudioCheckLoops.size());
  int64_t musicStart = -1;
  for (int frame = 0; frame < 1300; ++frame) {
    Engine::Runtime::Step(1.0 / 60.0);
    auto slots = Engine::FindObjectsOfType<AudioObjectController>();
    ASSERT_EQ(slots.size(), placements.size());
    for (size_t i = 0; i < slots.size(); ++i) {
      const int64_t at = LastPlay(slots[i]->AudioSource());
      if (at >= 0 && (placements[i].empty() || placements[i].back() != at)) placements[i].push_back(at);
    }
    if (musicStart < 0) musicStart = LastPlay(AudioPlayer::Instance()->musicSpeaker.get());
  }
  Engine::AudioOutput::StopRender();

  // Three bars in 21.7 s: at the start, at 9.6 s and at 19.2 s; every loop on the same samples.
  ASSERT_EQ(placements[0].size(), 3u);
  for (size_t i = 1; i < placements.size(); ++i) EXPECT_EQ(placements[i], placements[0]) << "loop " << i;
  const int64_t first = placements[0][0];
  EXPECT_EQ(musicStart, first) << "the music starts with the first bar";
  const auto bar = static_cast<int64_t>(std::llround(Thrumbo::kAudioCheckBarSeconds * kOutputRate));
  for (size_t n = 0; n < placements[0].size(); ++n)
    EXPECT_EQ(placements[0][n], first + static_cast<int64_t>(n) * bar) << "bar " << n;

  // The file: silence, then music plus loops, each running on from the first bar.
  auto mix = Engine::AudioClip::LoadFile(wav);
  ASSERT_NE(mix, nullptr);
  ASSERT_EQ(mix->channels(), 2);
  ASSERT_GT(mix->samples(), first + 2 * bar + kOutputRate);
  auto music = Engine::Resources::Load<Engine::AudioClip>("Sounds/Music/BGM");
  ASSERT_NE(music, nullptr) << "the content build's home music";
  std::vector<Engine::AudioClipPtr> loops;
  for (auto name : Thrumbo::kAudioCheckLoops) {
    loops.push_back(Engine::Resources::Load<Engine::AudioClip>("Sounds/Beat/" + Engine::EnumName(name)));
    ASSERT_NE(loops.back(), nullptr) << Engine::EnumName(name);
    ASSERT_EQ(loops.back()->samples(), bar) << "a normal loop is exactly one bar";
  }
  for (int64_t s = 0; s < first; ++s) ASSERT_EQ(mix->data()[s * 2], 0.0f) << "frame " << s;
  double energy = 0;
  float peak = 0;
  // A new voice starts at gain 1 and ramps to its volume, so the half-volume music settles over the
  // first parameter ramps; from there on the file must be exact.
  const int64_t settled = first + 2 * Engine::Audio::kParamRampFrames;
  for (int64_t s = settled; s < mix->samples(); ++s) {
    for (int c = 0; c < 2; ++c) {
      float ideal = Thrumbo::kAudioCheckMusicVolume * Sample(*music, (s - first) % music->samples(), c);
      for (const auto& loop : loops) ideal += Sample(*loop, (s - first) % bar, c);
      const float got = mix->data()[s * 2 + c];
      ASSERT_NEAR(got, ideal, 1e-4f) << "frame " << s << " (" << (s - first) / bar << " bars in), channel " << c;
      energy += static_cast<double>(got) * got;
      peak = std::max(peak, std::abs(got));
    }
  }
  EXPECT_GT(energy / static_cast<double>(mix->samples() - settled), 1e-4) << "and it is not silence";
  EXPECT_LT(peak, 1.0f) << "nor clipped";
}

}  // namespace
