// Audio objects: their two error texts, restarting a loop, the bus events they follow, volume fades, and
// SetAudioEnable playing on every enable.
#include <gtest/gtest.h>

#include "Audio/AudioObjectController.h"
#include "Audio/SetAudioEnable.h"
#include "AudioFixture.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Engine/Log.h"

using namespace AudioManagerTest;
using Korvel::EventDispatcher;
using Korvel::EventID;
using Korvel::Audio::AudioAsset;
using Korvel::Audio::AudioObjectController;
using Korvel::Audio::eMusicName;
using Korvel::Audio::eSoundName;
using Korvel::Audio::SetAudioEnable;

namespace {

// Fixture for audio objects: the services get an asset built in memory, so no test here needs a
// sound file. The clip lengths matter to the tests, because positions and loop wraps are worked
// out from the two seconds of `loop` and the one second of `music`.
class AudioObjectTest : public AudioTest {
 protected:
  Engine::AudioClipPtr loop = Tone("loop", 300, 2.0);
  Engine::AudioClipPtr blip = Tone("blip", 1200, 0.3);
  Engine::AudioClipPtr music = Tone("music", 200, 1.0);

  void SetUp() override {
    AudioTest::SetUp();
    auto asset = std::make_shared<AudioAsset>();
    asset->soundAsset.push_back({"None", eSoundName::BongoBeatNormal, {loop}});
    asset->soundAsset.push_back({"None", eSoundName::Tick, {blip}});
    // Victory has an entry but an empty clip list, which lets a test ask for a known name that has
    // nothing to play.
    asset->soundAsset.push_back({"None", eSoundName::Victory, {}});
    asset->musicAsset.push_back({"None", eMusicName::BGM, {music}});
    MakeServices(asset);
  }

  // An object with a source and an audio object on it; the audio object finds the source by itself.
  AudioObjectController* MakeAudioObject(bool withSource = true) {
    Engine::GameObject* object = Engine::GameObject::Create("Slot");
    if (withSource) object->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
    return object->AddComponent<AudioObjectController>();
  }
};

TEST_F(AudioObjectTest, WithoutASourceEveryCallSaysSoAndQueriesAnswerNothing) {
  AudioObjectController* audio = MakeAudioObject(false);
  // The capture starts before the first frame, so the error from the object's start step is
  // counted as well.
  Engine::LogCapture log;
  Frames(1);  // its start looks for a source
  EXPECT_EQ(log.Count("AudioSource is Null"), 1);

  audio->ShotAudioClip(eSoundName::BongoBeatNormal, -1, 1.0f);
  audio->ShotAudioClipNoAdd(eSoundName::Tick, -1);
  audio->SetLoop(true);
  EXPECT_FALSE(audio->Loop());
  EXPECT_FALSE(audio->IsPlaying());
  EXPECT_FLOAT_EQ(audio->Volume(), 0);
  EXPECT_FLOAT_EQ(audio->LengthOfClip(eSoundName::BongoBeatNormal, 0), 0);
  // One error from the start step plus one from each of the seven calls above, 1 + 7 = 8. The
  // getters report too, besides answering false or 0.
  EXPECT_EQ(log.Count("AudioSource is Null"), 8);
  for (const auto& line : log.Lines()) {
    if (line.text == "AudioSource is Null") {
      EXPECT_EQ(line.level, Engine::LogLevel::Error);
    }
  }
}

TEST_F(AudioObjectTest, ADisabledSourcePlaysNothingAndSaysItIsDisabled) {
  AudioObjectController* audio = MakeAudioObject();
  Frames(1);
  // Disabled only after the first frame, so the object has already found its source and reports
  // "Disable", not "Null".
  audio->AudioSource()->SetEnabled(false);
  Engine::LogCapture log;
  audio->ShotAudioClip(eSoundName::BongoBeatNormal, -1, 1.0f);
  audio->ShotAudioClipNoAdd(eSoundName::Tick, -1);
  Frames(2);
  EXPECT_EQ(log.Count("AudioSource is Disable"), 2);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "AudioSource is Disable"));
  // A refused shot must not leave its clip on the source, or enabling the source later could play
  // it.
  EXPECT_EQ(audio->AudioSource()->clip(), nullptr);
  EXPECT_FALSE(audio->IsPlaying());

  // An inactive object counts as disabled too.
  audio->AudioSource()->SetEnabled(true);
  // The source's own flag is on again here, so the error can only come from the inactive object.
  audio->gameObject()->SetActive(false);
  log.Clear();
  audio->ShotAudioClip(eSoundName::BongoBeatNormal, -1, 1.0f);
  EXPECT_EQ(log.Count("AudioSource is Disable"), 1);
}

TEST_F(AudioObjectTest, ShotOnALoopingSourceRestartsTheLoopFromItsBeginning) {
  // Sounds start the output latency after the moment they are asked for.
  const double latency = Engine::Audio::kOutputLatencySeconds;
  AudioObjectController* audio = MakeAudioObject();
  Frames(1);
  audio->SetLoop(true);
  audio->ShotAudioClip(eSoundName::BongoBeatNormal, -1, 0.8f);
  Frames(60);  // about one second into the two-second loop
  // Sixty frames of 1/60 s make 1.0 s, less the latency before the sound began.
  EXPECT_NEAR(audio->AudioSource()->time(), 1.0 - latency, 0.01);

  audio->ShotAudioClip(eSoundName::BongoBeatNormal, -1, 1.0f);
  Frames(12);
  EXPECT_TRUE(audio->IsPlaying());
  EXPECT_TRUE(audio->Loop());
  EXPECT_FLOAT_EQ(audio->Volume(), 1.0f);
  // The position counts from the second shot: 12 / 60 = 0.2 s. Had the loop merely run on, it
  // would stand near 1.2 s.
  EXPECT_NEAR(audio->AudioSource()->time(), 0.2 - latency, 0.01) << "back at the start, not 1.2 s in";

  // 120 frames are 2.0 s, exactly one length of the loop, so the position comes back to the same
  // value: 2.2 - 2.0 = 0.2 s, less the latency.
  Frames(120);  // past its end it goes round again
  EXPECT_TRUE(audio->IsPlaying());
  EXPECT_NEAR(audio->AudioSource()->time(), 0.2 - latency, 0.01);
}

TEST_F(AudioObjectTest, ShotReplacesTheClipNoAddPlaysOverItAndClearStopsIt) {
  AudioObjectController* audio = MakeAudioObject();
  Frames(1);
  audio->SetLoop(true);
  audio->ShotAudioClip(eMusicName::BGM, 0, 1.0f);
  audio->ShotAudioClipNoAdd(eSoundName::Tick, -1);
  Frames(2);
  // The Tick shot played over the music without taking its place as the source's clip.
  EXPECT_EQ(audio->AudioSource()->clip(), music);
  EXPECT_TRUE(audio->IsPlaying());
  EXPECT_FLOAT_EQ(audio->LengthOfClip(eMusicName::BGM, 0), 1.0f);

  audio->ClearAudioClip();
  Frames(2);
  EXPECT_EQ(audio->AudioSource()->clip(), nullptr);
  EXPECT_FALSE(audio->IsPlaying());

  Engine::LogCapture log;
  audio->ShotAudioClip(eSoundName::Victory, -1, 1.0f);  // a name with no clips
  EXPECT_EQ(audio->AudioSource()->clip(), nullptr);
  // The substring covers both error texts, "is Null" and "is Disable": an empty clip list is not a
  // source fault.
  EXPECT_FALSE(log.ContainsSubstring("AudioSource"));
}

TEST_F(AudioObjectTest, BusEventsPauseResumeAndMuteUntilTheObjectGoes) {
  AudioObjectController* audio = MakeAudioObject();
  Frames(1);
  audio->SetLoop(true);
  audio->ShotAudioClip(eSoundName::BongoBeatNormal, -1, 1.0f);
  Frames(10);

  EventDispatcher::PostEvent(EventID::PauseGame);
  Frames(6);  // past the output latency: the pause has taken effect
  EXPECT_FALSE(audio->IsPlaying());
  // The position is read once the pause holds and must be identical half a second later.
  const float held = audio->AudioSource()->time();
  Frames(30);
  EXPECT_FLOAT_EQ(audio->AudioSource()->time(), held);
  EXPECT_GT(held, 0.05f);
  EventDispatcher::PostEvent(EventID::ContinueGame);
  Frames(6);
  EXPECT_TRUE(audio->IsPlaying());
  // Resuming goes on from the held position; a position behind it would mean the clip had started
  // over.
  EXPECT_GT(audio->AudioSource()->time(), held);

  EventDispatcher::PostEvent(EventID::Mute);
  EXPECT_TRUE(audio->Mute());
  EventDispatcher::PostEvent(EventID::Unmute);
  EXPECT_FALSE(audio->Mute());

  // The count is over all listeners, so exactly one also shows that the services built in SetUp do
  // not listen to these four events.
  for (EventID id : {EventID::PauseGame, EventID::ContinueGame, EventID::Mute, EventID::Unmute})
    EXPECT_EQ(EventDispatcher::ListenerCount(id), 1) << Engine::EnumName(id);
  // No frame runs between this and the counts below, so the object has to drop its listeners
  // during Destroy itself. One left behind would be called for an object that is gone.
  Engine::Destroy(audio->gameObject());
  for (EventID id : {EventID::PauseGame, EventID::ContinueGame, EventID::Mute, EventID::Unmute})
    EXPECT_EQ(EventDispatcher::ListenerCount(id), 0) << Engine::EnumName(id);
}

TEST_F(AudioObjectTest, FadeVolumeIsLinearClampedAndReplacesARunningFade) {
  AudioObjectController* audio = MakeAudioObject();
  Frames(1);
  audio->SetVolume(0.2f);
  bool firstDone = false, secondDone = false;
  audio->FadeVolume(0.0f, 1.0f, [&] { firstDone = true; });
  Frames(30);
  // Halfway through one second: 0.2 + (0 - 0.2) × 0.5 = 0.1.
  EXPECT_NEAR(audio->Volume(), 0.1f, 0.01f);

  audio->FadeVolume(3.0f, 0.5f, [&] { secondDone = true; });  // clamped to 1
  Frames(15);
  // The new fade starts from the current 0.1, and 15 of its 30 frames have run: 0.1 + (1 - 0.1) ×
  // 0.5 = 0.55. With an unclamped target of 3 it would be 1.55.
  EXPECT_NEAR(audio->Volume(), 0.55f, 0.02f);
  // One frame more than the remaining 15, so rounding in the frame times cannot leave the fade
  // just short of its end. By now 61 frames have passed since the first fade began, so its
  // callback would have run had it still been active.
  Frames(16);
  EXPECT_FLOAT_EQ(audio->Volume(), 1.0f);
  EXPECT_TRUE(secondDone);
  EXPECT_FALSE(firstDone) << "the first fade was stopped, not completed";
}

TEST_F(AudioObjectTest, SpatialBlendIsClamped) {
  AudioObjectController* audio = MakeAudioObject();
  audio->SetSpatialBlend(1.7f);
  EXPECT_FLOAT_EQ(audio->SpatialBlend(), 1.0f);
  audio->SetSpatialBlend(-0.2f);
  EXPECT_FLOAT_EQ(audio->SpatialBlend(), 0.0f);
}

// ---- SetAudioEnable ----

struct EnableCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  bool loop;
};

// The parameter interface is added beside the fixture because AudioObjectTest already derives from
// the test base class.
class SetAudioEnableTest : public AudioObjectTest, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(SetAudioEnableTest, EveryEnablePlaysTheSoundWithTheStartBlend) {
  // Hides the fixture's clip of the same name, which is why the clip is written `this->loop`
  // below.
  const bool loop = GetParam().loop;
  Engine::GameObject* object = nullptr;
  AudioObjectController* audio = nullptr;
  {
    // The component's fields are filled in after it is added, so they are all set before this
    // scope closes and are in place for its first enable.
    Engine::BuildScope build;
    object = Engine::GameObject::Create("Clock");
    object->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
    audio = object->AddComponent<AudioObjectController>();
    auto* enable = object->AddComponent<SetAudioEnable>();
    enable->audioControl = audio;
    enable->soundName = eSoundName::BongoBeatNormal;
    enable->loop = loop;
    enable->spatialBlendStart = 0.25f;
  }
  Frames(2);
  Engine::AudioSource* source = audio->AudioSource();
  EXPECT_FLOAT_EQ(source->spatialBlend(), 0.25f);
  EXPECT_EQ(source->loop(), loop);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip(), loop ? this->loop : nullptr) << "a loop becomes the clip, a one-shot does not";

  object->SetActive(false);
  Frames(2);
  // The clip lasts two seconds and only a few frames have run, so even the one-shot is silent
  // because of the disable, not because it ended.
  EXPECT_FALSE(source->isPlaying());
  // Moved away from 0.25 while the object is off, so the last check shows that each enable applies
  // the start blend again.
  source->SetSpatialBlend(0.9f);
  object->SetActive(true);
  Frames(2);
  EXPECT_TRUE(source->isPlaying()) << "enabled again, it plays again";
  EXPECT_FLOAT_EQ(source->spatialBlend(), 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Modes, SetAudioEnableTest,
                         ::testing::Values(EnableCase{"Looping", true}, EnableCase{"OneShot", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
