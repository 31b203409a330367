// The mixing core on its own: sample-exact starts, restarts without clicks, groups, pause, listener.
#include "Platform/Audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AudioTestUtil.h"
#include "Platform/Engine/Log.h"

using namespace Engine;
using namespace Engine::Audio;
using AudioTest::Render;

namespace {

// A stereo clip with a single 0.5 on one channel at frame 0: shows exactly where a start landed.
AudioClipPtr Impulse(int channel) {
  std::vector<float> s(200, 0.0f);
  s[channel] = 0.5f;
  return AudioClip::Create("impulse", std::move(s), 2, kOutputRate);
}

int64_t FirstNonZero(const std::vector<float>& interleaved, int channel) {
  for (size_t i = channel; i < interleaved.size(); i += 2)
    if (interleaved[i] != 0) return static_cast<int64_t>(i / 2);
  return -1;
}

TEST(Mixer, VoicesStartedForOneSampleBeginOnIt) {
  Mixer mixer;
  VoiceId a = mixer.CreateVoice(), b = mixer.CreateVoice();
  mixer.Play(a, Impulse(0), 0, false, 1234);
  mixer.Play(b, Impulse(1), 0, false, 1234);
  mixer.Publish();
  auto out = Render(mixer, 4800, 500);  // 1234 falls inside a render block
  EXPECT_EQ(FirstNonZero(out, 0), 1234);
  EXPECT_EQ(FirstNonZero(out, 1), 1234);
  EXPECT_FLOAT_EQ(out[1234 * 2], 0.5f);
}

TEST(Mixer, LateStartSkipsAheadSoTheClipIsWhereItWouldHaveBeen) {
  Mixer mixer;
  const int64_t frames = 48000;
  auto ramp = [&] {
    std::vector<float> s(frames);
    for (int64_t i = 0; i < frames; ++i) s[i] = static_cast<float>(i) / frames;
    return AudioClip::Create("ramp", std::move(s), 1, kOutputRate);
  }();
  VoiceId v = mixer.CreateVoice();
  Render(mixer, 1000);
  mixer.Play(v, ramp, 0, true, 400);  // 600 frames late
  mixer.Publish();
  auto out = AudioTest::Channel(Render(mixer, 2000), 0);
  // The mix had run the limiter's look-ahead past frame 1000 when the Play came, so the start fades in from
  // there; after that, the sample at output frame 1000 + i is the clip's frame 600 + i.
  for (int i = Mixer::kLookAheadFrames + kFadeFrames; i < 2000; i += 97)
    EXPECT_NEAR(out[i], static_cast<float>(600 + i) / frames, 1e-6) << i;
}

struct RestartCase {
  const char* name;
  bool otherClip;
  double offset;
};

class MixerRestart : public ::testing::TestWithParam<RestartCase> {};

// A restart that must jump crossfades: no step larger than the signals' own plus what the ramp allows.
TEST_P(MixerRestart, JumpCrossfadesWithoutAClick) {
  const RestartCase& c = GetParam();
  Mixer mixer;
  const double hz = 440;
  auto loop = AudioTest::Sine(hz, 48000, 0.9);  // under the master limiter's ceiling
  auto other = AudioTest::Sine(hz * 1.5, 48000, 0.9);
  VoiceId v = mixer.CreateVoice();
  mixer.Play(v, loop, 0, true, 0);
  // 10 109 frames in, the sine sits near a crest; back at 0 (or elsewhere) it does not.
  mixer.Play(v, c.otherClip ? other : loop, c.offset, true, 10109);
  mixer.Publish();
  auto out = AudioTest::Channel(Render(mixer, 20000), 0);
  const float natural = AudioTest::SineStep(hz * 1.5, 0.9);
  const float ramp = 2 * 0.9f / kFadeFrames;  // two signals swapping over the fade
  EXPECT_LE(AudioTest::MaxStep(out), natural + ramp + 1e-4f);
  EXPECT_GT(AudioTest::Peak(out, 10109 + kFadeFrames), 0.89f);  // and the sound goes on
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerRestart,
                         ::testing::Values(RestartCase{"FromTheStart", false, 0},
                                           RestartCase{"ToAnotherPosition", false, 30000},
                                           RestartCase{"ToAnotherClip", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mixer, StopAndPlayOnOneSampleWhereTheLoopAlreadyIsIsNotHeard) {
  Mixer mixer;
  auto loop = AudioTest::Sine(AudioTest::LoopFrequency(300, 24000), 24000, 0.5);
  VoiceId v = mixer.CreateVoice();
  mixer.Play(v, loop, 0, true, 0);
  for (int bar = 1; bar <= 3; ++bar) {
    mixer.Stop(v, bar * 24000);
    mixer.Play(v, loop, 0, true, bar * 24000);
  }
  mixer.Publish();
  auto out = AudioTest::Channel(Render(mixer, 4 * 24000), 0);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], loop->data()[i % 24000]) << i;
}

TEST(Mixer, StopFadesOutAndEnds) {
  Mixer mixer;
  VoiceId v = mixer.CreateVoice();
  mixer.Play(v, AudioTest::Sine(1000, 48000), 0, true, 0);
  mixer.Stop(v, 1000);
  mixer.Publish();
  auto out = AudioTest::Channel(Render(mixer, 4000), 0);
  EXPECT_LE(AudioTest::MaxStep(out), AudioTest::SineStep(1000, 1) + 1.0f / kFadeFrames + 1e-4f);
  EXPECT_EQ(AudioTest::Peak(out, 1000 + kFadeFrames), 0.0f);
  EXPECT_FALSE(mixer.Status(v).playing);
}

struct GainCase {
  const char* name;
  float masterDb, musicDb, listener;
  float expected;  // gain from the voice to the output
};

class MixerGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(MixerGain, GroupDecibelsScaleARenderedSine) {
  const GainCase& c = GetParam();
  Mixer mixer;
  const GroupId music = mixer.AddGroup("Music", kMasterGroup);
  mixer.AddGroup("SoundFX", kMasterGroup);
  mixer.SetGroupDecibels(kMasterGroup, c.masterDb, 0);
  mixer.SetGroupDecibels(music, c.musicDb, 0);
  mixer.SetListenerVolume(c.listener, 0);
  VoiceId v = mixer.CreateVoice();
  mixer.SetGroup(v, music, 0);
  mixer.Play(v, AudioTest::Sine(1000, 48000, 0.9), 0, true, 0);  // under the master limiter's ceiling
  mixer.Publish();
  auto out = AudioTest::Channel(Render(mixer, 9600), 0);
  EXPECT_NEAR(AudioTest::Peak(out, kParamRampFrames + 10), 0.9f * c.expected, 2e-3);
  EXPECT_FLOAT_EQ(mixer.GroupDecibels(music), c.musicDb);
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerGain,
                         ::testing::Values(GainCase{"Unity", 0, 0, 1, 1.0f},
                                           GainCase{"MusicHalf", 0, -6.0206f, 1, 0.5f},
                                           GainCase{"MusicTenth", 0, -20, 1, 0.1f},
                                           GainCase{"MasterAndMusicMultiply", -6.0206f, -6.0206f, 1, 0.25f},
                                           GainCase{"FloorIsSilence", 0, -80, 1, 0.0f},
                                           GainCase{"ListenerVolume", 0, 0, 0.3f, 0.3f},
                                           GainCase{"ListenerSilent", 0, 0, 0, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mixer, GroupChangeRampsInsteadOfStepping) {
  Mixer mixer;
  const GroupId fx = mixer.AddGroup("SoundFX", kMasterGroup);
  std::vector<float> dc(48000, 0.5f);  // a constant shows a gain step as a step
  VoiceId v = mixer.CreateVoice();
  mixer.SetGroup(v, fx, 0);
  mixer.Play(v, AudioClip::Create("dc", dc, 1, kOutputRate), 0, true, 0);
  mixer.SetGroupDecibels(fx, -80, 2000);
  mixer.Publish();
  auto out = AudioTest::Channel(Render(mixer, 4000), 0);
  EXPECT_FLOAT_EQ(out[1999], 0.5f);
  EXPECT_LE(AudioTest::MaxStep(out), 0.75f / kParamRampFrames);
  EXPECT_EQ(out[2000 + kParamRampFrames + 64], 0.0f);
}

TEST(Mixer, PauseHoldsThePositionAndResumeContinuesFromIt) {
  Mixer mixer;
  auto loop = AudioTest::Sine(AudioTest::LoopFrequency(500, 48000), 48000, 0.8);
  VoiceId v = mixer.CreateVoice();
  mixer.Play(v, loop, 0, true, 0);
  mixer.Pause(v, 10000);
  mixer.Resume(v, 30000);
  mixer.Publish();
  auto out = AudioTest::Channel(Render(mixer, 40000), 0);
  EXPECT_EQ(AudioTest::Peak(out, 10000 + kFadeFrames, 30000), 0.0f);
  // From the end of the fade-in on, the clip continues from frame 10 000, as if the pause had not been.
  for (int i = 30000 + kFadeFrames; i < 40000; i += 101) ASSERT_FLOAT_EQ(out[i], loop->data()[i - 20000]) << i;
  EXPECT_LE(AudioTest::MaxStep(out), AudioTest::SineStep(500, 0.8) + 0.8f / kFadeFrames + 1e-4f);
  EXPECT_NEAR(mixer.Status(v).position, 20000, 1e-9);
}

TEST(Mixer, ListenerPauseAndGameTimeHoldFreezeTheirVoices) {
  Mixer mixer;
  auto loop = AudioTest::Sine(AudioTest::LoopFrequency(500, 48000), 48000, 0.45);
  VoiceId free = mixer.CreateVoice(), bound = mixer.CreateVoice();
  mixer.SetBoundToGameTime(bound, true, 0);
  mixer.Play(free, loop, 0, true, 0);
  mixer.Play(bound, loop, 0, true, 0);
  mixer.SetGameTimeHeld(true, 4800);
  mixer.Publish();
  // Handed over before the mix, which runs the look-ahead ahead of the output, reaches sample 9600.
  const int early = Mixer::kLookAheadFrames;
  Render(mixer, 9600 - early);
  EXPECT_NEAR(mixer.Status(free).position, 9600 - early, 1e-9);
  EXPECT_NEAR(mixer.Status(bound).position, 4800, 1e-9);
  EXPECT_TRUE(mixer.Status(bound).playing);  // held by the clock, not paused by the game

  mixer.SetGameTimeHeld(false, 9600);
  mixer.SetListenerPause(true, 9600);
  mixer.Publish();
  Render(mixer, early);
  auto out = AudioTest::Channel(Render(mixer, 4800), 0);
  EXPECT_EQ(AudioTest::Peak(out, kFadeFrames), 0.0f);
  EXPECT_NEAR(mixer.Status(free).position, 9600, 1e-9);
  EXPECT_NEAR(mixer.Status(bound).position, 4800, 1e-9);
}

TEST(Mixer, OneShotsMixOverTheClipAndStopEndsThem) {
  Mixer mixer;
  VoiceId v = mixer.CreateVoice();
  mixer.Play(v, AudioTest::Sine(1000, 48000, 0.25), 0, true, 0);
  mixer.PlayOneShot(v, AudioTest::Sine(1000, 4800, 0.25), 2.0f, 0);
  mixer.Publish();
  auto out = AudioTest::Channel(Render(mixer, 9600), 0);
  EXPECT_NEAR(AudioTest::Peak(out, 0, 4800), 0.75f, 1e-3);
  EXPECT_NEAR(AudioTest::Peak(out, 4800), 0.25f, 1e-3);
  EXPECT_TRUE(mixer.Status(v).playing);
  mixer.Stop(v, 9600);
  mixer.Publish();
  Render(mixer, 960);
  EXPECT_FALSE(mixer.Status(v).playing);
}

TEST(Mixer, StatusAnswersForCommandsNotYetApplied) {
  Mixer mixer;
  auto clip = AudioTest::Sine(1000, 4800);
  VoiceId v = mixer.CreateVoice();
  mixer.Play(v, clip, 0, false, 100000);
  EXPECT_TRUE(mixer.Status(v).playing);  // asked for, not started
  mixer.Publish();
  Render(mixer, 4800);
  EXPECT_TRUE(mixer.Status(v).playing);
  Render(mixer, 100000);
  EXPECT_FALSE(mixer.Status(v).playing);  // the one-shot clip ran out by itself
  EXPECT_EQ(mixer.Status(v).lastPlayAt, 100000);
}

TEST(Mixer, VoiceSlotsComeBackOnlyAfterTheAudioSideLetGo) {
  MixerConfig config;
  config.maxVoices = 2;
  Mixer mixer(config);
  VoiceId a = mixer.CreateVoice(), b = mixer.CreateVoice();
  ASSERT_TRUE(a && b);
  Engine::LogCapture log;
  EXPECT_FALSE(mixer.CreateVoice());
  EXPECT_TRUE(log.ContainsSubstring("every voice is in use"));
  mixer.DestroyVoice(a, 0);
  EXPECT_FALSE(mixer.Exists(a));
  EXPECT_FALSE(mixer.CreateVoice());  // not handed back yet
  mixer.Publish();
  Render(mixer, 480);
  VoiceId c = mixer.CreateVoice();
  ASSERT_TRUE(c);
  EXPECT_EQ(c.index, a.index);
  EXPECT_NE(c.generation, a.generation);
  mixer.Play(a, AudioTest::Sine(1000, 4800), 0, false, 0);  // a stale id is refused
  EXPECT_FALSE(mixer.Status(c).playing);
}

}  // namespace

namespace {

TEST(Mixer, ABacklogOfCommandsWaitsForItsSampleInsteadOfApplyingEarly) {
  MixerConfig config;
  config.commandCapacity = 64;
  Mixer mixer(config);
  auto clip = AudioTest::Sine(1000, 48000, 0.02);  // 40 of them stay under the master limiter's ceiling
  std::vector<VoiceId> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(mixer.CreateVoice());
  for (int round = 0; round < 4; ++round)  // 160 commands for one sample, far more than the hand-over holds
    for (VoiceId v : voices) {
      if (round % 2 == 0) mixer.Play(v, clip, 0, true, 9600);
      if (round % 2 == 1) mixer.SetVolume(v, 0.01f, 9600);
    }
  std::vector<float> out;
  while (mixer.RenderedFrames() < 19200) {
    mixer.Publish();
    auto block = Render(mixer, 480);
    out.insert(out.end(), block.begin(), block.end());
  }
  const auto left = AudioTest::Channel(out, 0);
  EXPECT_EQ(AudioTest::Peak(left, 0, 9600), 0.0f);
  EXPECT_NEAR(AudioTest::Peak(left, 9600 + kParamRampFrames + 64), 40 * 0.01f * 0.02f, 2e-5f);
  for (VoiceId v : voices) EXPECT_TRUE(mixer.Status(v).playing);
}

}  // namespace

namespace {

TEST(Mixer, PitchScalesFrequencyAndLengthTogether) {
  for (float pitch : {0.5f, 1.25f, 2.0f}) {
    Mixer mixer;
    VoiceId v = mixer.CreateVoice();
    mixer.SetPitch(v, pitch, 0);
    mixer.Play(v, AudioTest::Sine(500, 48000, 0.5), 0, false, 0);
    mixer.Publish();
    auto out = AudioTest::Channel(Render(mixer, 100000), 0);
    const auto heard = static_cast<size_t>(48000 / pitch);
    EXPECT_NEAR(AudioTest::MeasuredFrequency(out, 1000, heard - 1000), 500 * pitch, 0.05) << pitch;
    EXPECT_NEAR(AudioTest::Peak(out, 1000, heard - 1000), 0.5f, 0.005f) << pitch;
    EXPECT_EQ(AudioTest::Peak(out, heard + 2), 0.0f) << pitch;
    EXPECT_FALSE(mixer.Status(v).playing) << pitch;
  }
}

}  // namespace

namespace {

// A voice given its volume before it sounds starts at that volume: no ramp down from full gain at its start.
TEST(Mixer, VolumeSetBeforePlayAppliesFromTheFirstSample) {
  struct Case {
    float volume;
    bool mute;
    float expected;
  };
  const Case cases[] = {{0.0f, false, 0.0f}, {0.5f, false, 0.5f}, {1.0f, true, 0.0f}};
  for (const Case& c : cases) {
    Mixer mixer;
    VoiceId v = mixer.CreateVoice();
    mixer.SetVolume(v, c.volume, 0);
    mixer.SetMute(v, c.mute, 0);
    std::vector<float> ones(4800, 1.0f);
    mixer.Play(v, AudioClip::Create("dc", std::move(ones), 1, kOutputRate), 0, false, 100);
    mixer.Publish();
    auto out = AudioTest::Channel(Render(mixer, 2000), 0);
    EXPECT_NEAR(out[100], c.expected, 1e-6) << "volume " << c.volume << " mute " << c.mute;
    EXPECT_NEAR(out[150], c.expected, 1e-6) << "volume " << c.volume << " mute " << c.mute;
  }
}

// The music at a stored level of 0 once started in the frame that set its group: the group ramped down from
// unity over the first milliseconds and a blip was heard at every launch. Nothing had sounded through the
// group yet, so its level applies at once (a change after that ramps, as above).
TEST(Mixer, AGroupNothingHasSoundedThroughTakesItsLevelAtOnce) {
  struct Case {
    float db;
    int64_t at;  // the sample of both the level and the start
    float expected;
  };
  const Case cases[] = {{-80, 0, 0.0f}, {-80, 100, 0.0f}, {-6.0206f, 100, 0.5f}};
  for (const Case& c : cases) {
    Mixer mixer;
    const GroupId music = mixer.AddGroup("Music", kMasterGroup);
    VoiceId v = mixer.CreateVoice();
    mixer.SetGroup(v, music, 0);
    mixer.SetGroupDecibels(music, c.db, c.at);
    std::vector<float> half(4800, 0.5f);
    mixer.Play(v, AudioClip::Create("dc", std::move(half), 1, kOutputRate), 0, false, c.at);
    mixer.Publish();
    auto out = AudioTest::Channel(Render(mixer, 2000), 0);
    for (int64_t i : {c.at, c.at + 1, c.at + kParamRampFrames / 2})
      EXPECT_NEAR(out[i], 0.5f * c.expected, 1e-4) << c.db << " dB at " << c.at << ", sample " << i;
  }
}

}  // namespace

// A copy of the audio side, resumed offline with some voices, goes on exactly as the mixer does: the loud
// pair under the limiter, a muted loop, and nothing of a voice left out (silent here, so the two outputs may
// be compared). Gains ramping at the copy (for 10 ms after a change) are followed to rounding only: their
// steps are linear per block, and the blocks fall where the renders cut them.
TEST(Mixer, AResumedSnapshotRendersWhatTheMixerGoesOnToRender) {
  Mixer live;
  const VoiceId a = live.CreateVoice(), b = live.CreateVoice(), c = live.CreateVoice(), left = live.CreateVoice();
  const auto loudA = AudioTest::Sine(AudioTest::LoopFrequency(440, 4800), 4800, 0.8);
  const auto loudB = AudioTest::Sine(AudioTest::LoopFrequency(660, 3000), 3000, 0.7);
  live.Play(a, loudA, 0, true, 0);
  live.Play(b, loudB, 0, true, 0);
  live.Play(c, loudB, 0, true, 0);
  live.SetVolume(left, 0, 0);
  live.Play(left, loudA, 0, true, 0);
  live.SetMute(c, true, 1000);
  const int64_t at = 1000 + kParamRampFrames + 100;
  auto snapshot = live.TakeSnapshot(at);
  live.Publish();
  std::vector<float> played = Render(live, 9000, 333);
  ASSERT_TRUE(Mixer::SnapshotTaken(*snapshot));
  EXPECT_EQ(Mixer::SnapshotSample(*snapshot), at);

  std::vector<ResumedVoice> mains;
  auto resumed = live.Resume(*snapshot, {a, b, c}, &mains);
  ASSERT_NE(resumed, nullptr);
  ASSERT_EQ(mains.size(), 3u);
  EXPECT_EQ(mains[0].clip, loudA);
  EXPECT_TRUE(mains[0].loop);
  std::vector<float> again = Render(*resumed, Mixer::kLookAheadFrames + 6000, 256);
  int64_t differing = 0, limited = 0;
  for (int64_t i = 0; i < 2 * 6000; ++i) {
    differing += again[2 * Mixer::kLookAheadFrames + i] != played[2 * at + i];
    const int64_t t = at + i / 2;
    const float raw = loudA->data()[t % 4800] + loudB->data()[t % 3000];
    limited += std::abs(played[2 * at + i]) < 0.9f * std::abs(raw);
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(limited, 1000) << "the limiter was at work: the loops sum past full scale";
  for (int64_t i = 0; i < 2 * Mixer::kLookAheadFrames; ++i)
    ASSERT_EQ(again[i], played[2 * (at - Mixer::kLookAheadFrames) + i]) << "the look-ahead's frames come first";
}
