// Sources on scene objects, driven by the engine's frame loop and rendered offline through the WAV output.
#include "Platform/Audio/AudioSource.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>

#include "AudioTestUtil.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Time.h"
#include "Support/EngineFixture.h"

using namespace Engine;
using namespace Engine::Audio;

namespace {

using AudioTest::Hook;

// The beat stage's bar clock in miniature: at every bar, on game time, restarts every loop as a slot does.
class BarClock : public Component {
 public:
  double bar = 9.6;
  // Must be set before Begin, because Clock calls it unchecked and an empty std::function throws.
  std::function<void()> onBar;
  void Begin() { StartCoroutine(Clock()); }

 private:
  Routine Clock() {
    onBar();
    co_await WaitForSeconds{bar};
    // Each bar is a new coroutine that waits from where the last one ended. Lateness of the frames
    // must not add up along this chain, which the grid test below measures over ten bars.
    StartCoroutine(Clock());
  }
};

// Puts the same clip back after clearing it, so the source sees a full stop and start at each bar
// although the sound is meant to run on unbroken.
void RestartAsASlotDoes(AudioSource* source, const AudioClipPtr& loop) {
  source->SetClip(nullptr);  // StopBeat: clear the clip
  source->SetLoop(true);
  source->SetVolume(1);
  source->SetClip(loop);
  source->Play();
}

// Returns the samples interleaved by channel, or nothing if the file cannot be opened.
// sf_readf_float counts frames, not single samples, hence the buffer of frames times channels.
std::vector<float> ReadWav(const std::filesystem::path& file) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.string().c_str(), SFM_READ, &info);
  if (!sf) return {};
  std::vector<float> s(static_cast<size_t>(info.frames) * info.channels);
  sf_readf_float(sf, s.data(), info.frames);
  sf_close(sf);
  return s;
}

class AudioEngine : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Listener volume and pause are static, so a value left by an earlier test would carry over
    // into this one.
    AudioListener::SetVolume(1);
    AudioListener::SetPause(false);
    AudioOutput::Open();
    // The process id and test name keep test processes running side by side from writing to one
    // file.
    std::string name = std::string("thrumbo_audio_") + std::to_string(::getpid()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".wav";
    // Names of parameterized tests contain slashes, which would otherwise be taken as folders.
    std::replace(name.begin(), name.end(), '/', '_');
    wav_ = std::filesystem::temp_directory_path() / name;
    ASSERT_TRUE(AudioOutput::RenderTo(wav_));
  }
  void TearDown() override {
    EngineTest::TearDown();
    AudioOutput::Close();
    std::filesystem::remove(wav_);
  }
  std::vector<float> Rendered() {
    // Recording has to end before the file is read, so a test calls this after its last frame.
    AudioOutput::StopRender();
    return ReadWav(wav_);
  }
  AudioSource* MakeSource(const char* name) { return GameObject::Create(name)->AddComponent<AudioSource>(); }
  // Steps frames of uneven length, 4 to 45 ms, from a seeded generator. The end is measured in
  // unscaled time, so the loop still finishes while the time scale is 0; it may overshoot by up to
  // one frame.
  static void Jittered(std::mt19937& rng, double seconds) {
    std::uniform_real_distribution<double> dt(0.004, 0.045);
    for (double end = Time::frameUnscaledTime() + seconds; Time::frameUnscaledTime() < end;) Runtime::Step(dt(rng));
  }
  std::filesystem::path wav_;
};

// Expects two channels: index i belongs to frame i / 2. Gives -1 when the level is never passed.
int64_t FirstAbove(const std::vector<float>& interleaved, int channel, float level) {
  for (size_t i = channel; i < interleaved.size(); i += 2)
    if (std::abs(interleaved[i]) > level) return static_cast<int64_t>(i / 2);
  return -1;
}

TEST_F(AudioEngine, TwoSourcesStartedInOneFrameBeginOnOneSample) {
  std::vector<float> left(4800, 0.0f), right(4800, 0.0f);
  left[0] = right[1] = 1.0f;  // frame 0: a click on the left in one clip, on the right in the other
  AudioSource* a = MakeSource("a");
  AudioSource* b = MakeSource("b");
  a->SetClip(AudioClip::Create("l", left, 2, kOutputRate));
  b->SetClip(AudioClip::Create("r", right, 2, kOutputRate));
  // Stays -1 if the hook never reaches its frame, which the assertion after the run catches.
  int64_t meant = -1;
  auto* hook = GameObject::Create("hook")->AddComponent<Hook>();
  hook->onUpdate = [&] {
    if (Time::frameCount() != 7) return;
    // Read in the same frame as both Play calls, since it moves on with the frames. The clicks sit
    // in frame 0 of their clips, so each must be heard at exactly this sample.
    meant = AudioOutput::ScheduleSample();
    a->Play();
    b->Play();
    EXPECT_TRUE(a->isPlaying());
  };
  std::mt19937 rng(3);
  Jittered(rng, 1.0);
  auto out = Rendered();
  ASSERT_GT(meant, 0);
  EXPECT_EQ(FirstAbove(out, 0, 0.5f), meant);
  EXPECT_EQ(FirstAbove(out, 1, 0.5f), meant);
}

TEST_F(AudioEngine, BarLoopsOnTheClockRestartOnTheGridUnderJitteredFrames) {
  const int64_t loopFrames = SecondsToFrames(9.6);
  std::vector<AudioClipPtr> loops;
  std::vector<AudioSource*> slots;
  for (double hz : {110.0, 165.0, 220.0}) {
    // Three loops at 0.25 add up to 0.75 at most, below the 0.9 that another test here keeps under
    // the limiter's ceiling, so the output can be compared with the plain sum.
    loops.push_back(AudioTest::Sine(AudioTest::LoopFrequency(hz, loopFrames), loopFrames, 0.25));
    slots.push_back(MakeSource("slot"));
  }
  std::vector<int64_t> restarts;
  auto* clock = GameObject::Create("BeatManager")->AddComponent<BarClock>();
  clock->onBar = [&] {
    for (size_t i = 0; i < slots.size(); ++i) RestartAsASlotDoes(slots[i], loops[i]);
    restarts.push_back(AudioOutput::Mixer().Status(slots[0]->voice()).lastPlayAt);
    for (AudioSource* s : slots) EXPECT_EQ(AudioOutput::Mixer().Status(s->voice()).lastPlayAt, restarts.back());
  };
  std::mt19937 rng(11);
  Jittered(rng, 0.37);
  clock->Begin();  // the first character lands mid-frame
  // Bars start at 0, 9.6 and so on up to 96.0 s, which makes eleven restarts; the extra 0.2 s
  // leaves room for the last one to land on a late frame.
  Jittered(rng, 9.6 * 10 + 0.2);
  auto out = AudioTest::Channel(Rendered(), 0);

  ASSERT_GE(restarts.size(), 11u);
  // Every bar is measured from the first one, not from the bar before, so small errors that add up
  // would show.
  const int64_t first = restarts.front();
  for (size_t n = 0; n < restarts.size(); ++n)
    EXPECT_LE(std::abs(restarts[n] - first - static_cast<int64_t>(n) * loopFrames), 48) << "bar " << n;
  // What is heard is the three loops running on from the first placement: no restart shows.
  const auto end = static_cast<size_t>(first + 10 * loopFrames);
  ASSERT_GT(out.size(), end);
  for (size_t s = first; s < end; s += 5) {
    float ideal = 0;
    for (const auto& loop : loops) ideal += loop->data()[(s - first) % loopFrames];
    ASSERT_NEAR(out[s], ideal, 1e-5) << "frame " << s;
  }
}

TEST_F(AudioEngine, ALoopBoundToGameTimeHoldsThroughAPauseAndStaysOnTheClock) {
  const int64_t loopFrames = SecondsToFrames(2.4);
  auto loop = AudioTest::Sine(AudioTest::LoopFrequency(200, loopFrames), loopFrames, 0.5);
  AudioSource* slot = MakeSource("slot");
  // Set once, outside the restart: RestartAsASlotDoes does not touch it, so the binding has to
  // survive each change of clip.
  slot->SetBindToGameTime(true);
  int restarts = 0;
  auto* clock = GameObject::Create("BeatManager")->AddComponent<BarClock>();
  clock->bar = 2.4;
  clock->onBar = [&] {
    RestartAsASlotDoes(slot, loop);
    ++restarts;
  };
  // An ad covers the game between 3.0 s and 4.5 s of real time: the time scale is 0 meanwhile.
  int64_t holdAt = -1, releaseAt = -1;
  auto* ad = GameObject::Create("ad")->AddComponent<Hook>();
  ad->onUpdate = [&] {
    // Unscaled time keeps running while the scale is 0. On game time the 4.5 s mark would never
    // come and the hold would not end.
    const double t = Time::frameUnscaledTime();
    if (holdAt < 0 && t >= 3.0) {
      Time::SetTimeScale(0);
      holdAt = AudioOutput::ScheduleSample();
    } else if (releaseAt < 0 && t >= 4.5) {
      Time::SetTimeScale(1);
      releaseAt = AudioOutput::ScheduleSample();
    }
  };
  std::mt19937 rng(5);
  Jittered(rng, 0.1);
  // Taken with no frame between it and Begin, because the comparison at the end treats it as the
  // sample where the loop starts.
  const int64_t first = AudioOutput::ScheduleSample();
  clock->Begin();
  Jittered(rng, 9.0);
  auto out = AudioTest::Channel(Rendered(), 0);

  // 9.0 s of real time less about 1.5 s of hold leaves 7.5 s of game time, with bars at 0, 2.4,
  // 4.8 and 7.2 s; three are enough here.
  EXPECT_GE(restarts, 3);
  ASSERT_GT(releaseAt, holdAt);
  // Samples that passed while the loop stood still. Subtracting them makes the expected position
  // at releaseAt equal to the one at holdAt.
  const int64_t held = releaseAt - holdAt;
  EXPECT_EQ(AudioTest::Peak(out, holdAt + kFadeFrames, releaseAt), 0.0f);
  // After the pause the loop continues from where it held, and the later bar restarts find it in place.
  for (size_t s = releaseAt + kFadeFrames; s < out.size() - 4800; s += 7)
    ASSERT_NEAR(out[s], loop->data()[(s - first - held) % loopFrames], 1e-5) << "frame " << s;
}

TEST_F(AudioEngine, SourceOfADisabledObjectFallsSilentAndOneDestroyedGoes) {
  AudioSource* source = MakeSource("music");
  source->SetLoop(true);
  source->SetClip(AudioTest::Sine(500, 48000, 0.9));  // under the master limiter's ceiling
  source->Play();
  Frames(30);
  ASSERT_TRUE(source->isPlaying());
  source->gameObject()->SetActive(false);
  const int64_t off = AudioOutput::ScheduleSample();
  Frames(30);
  EXPECT_FALSE(source->isPlaying());
  {
    LogCapture log;
    source->Play();  // an inactive source does not play
    EXPECT_TRUE(log.ContainsSubstring("needs an active, enabled source"));
  }
  source->gameObject()->SetActive(true);  // playOnAwake: plays again when enabled
  Frames(10);
  EXPECT_TRUE(source->isPlaying());
  // Kept by value, because the source is gone by the time the mixer is asked about its voice.
  const VoiceId voice = source->voice();
  const int64_t gone = AudioOutput::ScheduleSample();
  Destroy(source->gameObject());
  Frames(10);
  EXPECT_FALSE(AudioOutput::Mixer().Exists(voice));
  auto out = AudioTest::Channel(Rendered(), 0);
  // The loud stretch before the switch-off shows that the silence after it means something. At 800
  // samples a frame the 30 disabled frames last 24000 samples, so a window ending at 20000 closes
  // before the source plays again.
  EXPECT_GT(AudioTest::Peak(out, off - 4800, off), 0.89f);
  EXPECT_EQ(AudioTest::Peak(out, off + kFadeFrames, off + 20000), 0.0f);
  EXPECT_EQ(AudioTest::Peak(out, gone + kFadeFrames), 0.0f);
}

TEST_F(AudioEngine, MixerParametersSetTheGroupsOfTheSourcesOnThem) {
  AudioMixer& mixer = AudioMixer::Main();
  auto music = mixer.FindMatchingGroups("Music");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0]->path(), "Master/Music");
  EXPECT_EQ(mixer.FindMatchingGroups("Master").size(), 3u);
  EXPECT_TRUE(mixer.FindMatchingGroups("Voices").empty());

  AudioSource* speaker = MakeSource("musicSpeaker");
  speaker->SetOutputAudioMixerGroup(music[0]);
  speaker->SetLoop(true);
  speaker->SetClip(AudioTest::Sine(1000, 48000));
  speaker->Play();
  // -6.0206 dB is a gain of 10^(-6.0206 / 20) = 0.5, the peak expected in the output below.
  EXPECT_TRUE(mixer.SetFloat("Music", -6.0206f));
  EXPECT_FALSE(mixer.SetFloat("Voices", 0));
  float db = 0;
  EXPECT_TRUE(mixer.GetFloat("Music", db));
  EXPECT_FLOAT_EQ(db, -6.0206f);
  EXPECT_FALSE(mixer.GetFloat("Voices", db));
  Frames(30);
  // Marks the sample where Master starts to fall. The 30 frames before it let the Music gain
  // settle, and the check after it skips the ramp.
  const int64_t half = AudioOutput::ScheduleSample();
  mixer.SetFloat("Master", -80);  // the floor is silence
  Frames(30);
  auto out = AudioTest::Channel(Rendered(), 0);
  EXPECT_NEAR(AudioTest::Peak(out, half - 9600, half), 0.5f, 2e-3f);
  EXPECT_EQ(AudioTest::Peak(out, half + kParamRampFrames + 64), 0.0f);
}

TEST_F(AudioEngine, TimeScaleNeverChangesPitchAndPitchDoes) {
  AudioSource* a = MakeSource("a");
  AudioSource* b = MakeSource("b");
  a->SetLoop(true);
  a->SetClip(AudioTest::Sine(1000, 48000, 0.4));
  b->SetLoop(true);
  b->SetPitch(1.5f);
  b->SetClip(AudioTest::Sine(1000, 48000, 0.4));
  std::vector<float> spectrum(1024);
  // The result of these first calls is not used; the spectrum is read again once sound has run
  // through the taps.
  a->GetSpectrumData(spectrum);  // starts the taps
  b->GetSpectrumData(spectrum);
  a->Play();
  b->Play();
  Time::SetTimeScale(0.5);
  Frames(20);
  auto peak = [&](AudioSource* s) {
    s->GetSpectrumData(spectrum);
    return std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin();
  };
  // 1024 bins over 0 to 24000 Hz are 23.4375 Hz wide: 1000 Hz falls at 42.7, nearest to bin 43,
  // and 1500 Hz exactly on bin 64. A pitch that followed the time scale of 0.5 would halve both.
  EXPECT_EQ(peak(a), 43);  // 1000 Hz
  EXPECT_EQ(peak(b), 64);  // 1500 Hz
  std::vector<float> mix(1024);
  EXPECT_TRUE(AudioListener::GetSpectrumData(mix));
  EXPECT_GT(mix[43], 0.3f);
  EXPECT_GT(mix[64], 0.3f);
  // Playback position follows unscaled time. Twenty frames are about 0.33 s, and a position on
  // game time would be near half that, far outside the tolerance of 0.03.
  EXPECT_NEAR(a->time(), Time::frameUnscaledTime() - 1 / 60.0 - kOutputLatencySeconds, 0.03);
}

TEST_F(AudioEngine, ListenerVolumeAndPauseActOnEverySource) {
  AudioSource* source = MakeSource("s");
  source->SetLoop(true);
  source->SetClip(AudioTest::Sine(700, 48000));
  source->Play();
  AudioListener::SetVolume(0.25f);
  Frames(20);
  const int64_t pausedAt = AudioOutput::ScheduleSample();
  AudioListener::SetPause(true);
  Frames(20);
  // Read 20 frames into the pause, so the fade is over and the position has come to rest before it
  // is compared.
  const float heldTime = source->time();
  Frames(20);
  EXPECT_FLOAT_EQ(source->time(), heldTime);
  AudioListener::SetPause(false);
  AudioListener::SetVolume(1);
  Frames(20);
  auto out = AudioTest::Channel(Rendered(), 0);
  EXPECT_NEAR(AudioTest::Peak(out, pausedAt - 4800, pausedAt), 0.25f, 2e-3f);
  // The window starts after the fade and ends 19 frames of 800 samples into a pause of 40 frames,
  // well before the sound returns.
  EXPECT_EQ(AudioTest::Peak(out, pausedAt + kFadeFrames, pausedAt + 19 * 800), 0.0f);
  EXPECT_GT(source->time(), heldTime);
}

TEST_F(AudioEngine, PlayOneShotTimeAndPauseOfASource) {
  AudioSource* source = MakeSource("fx");
  source->SetPlayOnAwake(false);
  EXPECT_FALSE(source->isPlaying());
  source->SetClip(AudioTest::Sine(300, 96000));
  source->SetTime(1.0f);  // not playing: the next Play starts there
  EXPECT_FLOAT_EQ(source->time(), 1.0f);
  source->Play();
  Frames(30);
  // Started at 1.0 s and played for 30 frames, or 0.5 s; the position is what is heard, so the
  // output latency comes off.
  EXPECT_NEAR(source->time(), 1.0 + 0.5 - kOutputLatencySeconds, 0.02);
  source->Pause();
  Frames(5);
  EXPECT_FALSE(source->isPlaying());
  const float held = source->time();
  Frames(30);
  EXPECT_FLOAT_EQ(source->time(), held);
  source->UnPause();
  Frames(5);
  EXPECT_TRUE(source->isPlaying());
  source->PlayOneShot(AudioTest::Sine(900, 4800), 0.5f);
  EXPECT_EQ(source->clip()->samples(), 96000);  // the one-shot does not replace the clip
  source->Stop();
  Frames(5);
  EXPECT_FALSE(source->isPlaying());
  // Stop goes back to the start of the clip, whereas Pause above kept the position.
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

}  // namespace
