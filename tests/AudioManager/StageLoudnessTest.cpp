// The whole stage at once: every loop of a mode, the music and effects over them, through the game's
// mixer layout. The sum clips by far without the master limiter; with it nothing exceeds the ceiling, and
// the limiter's gain drifts instead of pumping with the beat. With THRUMBO_STAGE_WAV_DIR set, the mix with
// effects is also written there, to listen to or to look at its levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Audio/AudioNames.h"
#include "AudioFixture.h"
#include "Platform/Audio/Mixer.h"
#include "Platform/Audio/WavFileWriter.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Resources.h"

using namespace AudioManagerTest;
using namespace Engine::Audio;
using Korvel::Audio::eSoundName;

namespace {

struct Stage {
  std::vector<Engine::AudioClipPtr> loops, effects;
  Engine::AudioClipPtr music;
};

Stage LoadStage(const std::string& mode) {
  Stage stage;
  for (eSoundName name : Engine::EnumValues<eSoundName>()) {
    const std::string text = Engine::EnumName(name);
    if (text.ends_with("Beat" + mode)) {
      stage.loops.push_back(Engine::Resources::Load<Engine::AudioClip>("Sounds/Beat/" + text));
      EXPECT_NE(stage.loops.back(), nullptr) << text;
    } else if (text.find("Beat") == std::string::npos) {
      if (auto clip = Engine::Resources::Load<Engine::AudioClip>("Sounds/Effects/" + text))
        stage.effects.push_back(clip);
    }
  }
  stage.music = Engine::Resources::Load<Engine::AudioClip>("Sounds/Music/BGM");
  return stage;
}

std::vector<float> Render(Mixer& mixer, int64_t frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  for (int64_t done = 0; done < frames; done += 512)
    mixer.Render(out.data() + done * 2, static_cast<int>(std::min<int64_t>(512, frames - done)));
  return out;
}

float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float x : s) p = std::max(p, std::abs(x));
  return p;
}

float At(const Engine::AudioClip& clip, int64_t i, int c) {
  return clip.channels() == 1 ? clip.data()[i] : clip.data()[i * 2 + c];
}

class StageLoudness : public AudioTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StageLoudness, EveryLoopAtOnceWithMusicAndEffectsStaysUnderTheCeiling) {
  const Stage stage = LoadStage(GetParam());
  ASSERT_EQ(stage.loops.size(), 20u);
  ASSERT_NE(stage.music, nullptr);
  ASSERT_FALSE(stage.effects.empty());
  const int64_t bar = stage.loops[0]->samples();

  for (bool withEffects : {false, true}) {
    Mixer mixer;
    const GroupId music = mixer.AddGroup("Music", kMasterGroup);
    const GroupId fx = mixer.AddGroup("SoundFX", kMasterGroup);
    for (const auto& loop : stage.loops) {
      const VoiceId v = mixer.CreateVoice();
      mixer.SetGroup(v, fx, 0);
      mixer.Play(v, loop, 0, true, 0);
    }
    const VoiceId speaker = mixer.CreateVoice();
    mixer.SetGroup(speaker, music, 0);
    mixer.Play(speaker, stage.music, 0, true, 0);
    const VoiceId shots = mixer.CreateVoice();
    mixer.SetGroup(shots, fx, 0);
    if (withEffects)  // an effect every 0.3 s, all of them in turn
      for (int64_t at = 4800, k = 0; at < 2 * bar; at += 14400, ++k)
        mixer.PlayOneShot(shots, stage.effects[k % stage.effects.size()], 1.0f, at);
    mixer.Publish();
    const auto out = Render(mixer, 2 * bar);

    EXPECT_LE(Peak(out), detail::Limiter::kCeiling) << (withEffects ? "with effects" : "loops and music");
    if (withEffects) {
      if (const char* dir = std::getenv("THRUMBO_STAGE_WAV_DIR")) {
        WavFileWriter wav;
        if (wav.Open(std::filesystem::path(dir) / (std::string("stage_") + GetParam() + ".wav"), kOutputRate, 2))
          wav.Write(out.data(), 2 * bar);
      }
      continue;
    }
    // The same mix without a limiter, and the gain the limiter took over each 50 ms of the second bar.
    float rawPeak = 0, lowest = 1, highest = 0, fastestRise = 0, previous = -1;
    for (int64_t w = 0; w + 2400 <= 2 * bar; w += 2400) {
      double in = 0, got = 0;
      for (int64_t i = w; i < w + 2400; ++i)
        for (int c = 0; c < 2; ++c) {
          float sum = At(*stage.music, i % stage.music->samples(), c);
          for (const auto& loop : stage.loops) sum += At(*loop, i % bar, c);
          rawPeak = std::max(rawPeak, std::abs(sum));
          in += static_cast<double>(sum) * sum;
          got += static_cast<double>(out[i * 2 + c]) * out[i * 2 + c];
        }
      if (w < bar) continue;
      const auto gain = static_cast<float>(std::sqrt(got / in));
      if (previous > 0) fastestRise = std::max(fastestRise, 20 * std::log10(gain / previous));
      previous = gain;
      lowest = std::min(lowest, gain);
      highest = std::max(highest, gain);
    }
    EXPECT_GT(rawPeak, 1.0f) << "the stage alone would clip";
    std::printf("%s: unlimited peak %.3f; limiter gain %.3f … %.3f, rising at most %.2f dB in 50 ms\n", GetParam(),
                rawPeak, lowest, highest, fastestRise);
    EXPECT_GT(lowest, detail::Limiter::kCeiling / rawPeak * 0.95f) << "no deeper than the loudest peak needs";
    // Pumping is the gain springing back between the beats; here it drifts back over seconds.
    EXPECT_LT(fastestRise, 0.6f) << "the gain recovers slowly";
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, StageLoudness, ::testing::Values("Normal", "Horror"));

}  // namespace
