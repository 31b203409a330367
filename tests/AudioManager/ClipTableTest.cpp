// Where the manager's clips come from: the design-time asset at creation, then the "AudioTable" resource
// the first time a name is asked for; how a clip is picked; and the speakers they play on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "AudioFixture.h"
#include "Foundation/Random.h"
#include "Platform/Audio/WavFileWriter.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

using namespace AudioManagerTest;
using Korvel::Audio::AudioAsset;
using Korvel::Audio::eMusicName;
using Korvel::Audio::eSoundName;

namespace {

// A resource folder of its own: a few WAV files and an AudioTable written by the test.
class ClipTableTest : public AudioTest {
 protected:
  std::filesystem::path root_;
  // The resource root is shared by the whole process, so the old one is kept here and put back in
  // TearDown. Without that, later tests such as ShippedTableTest would look for the content
  // build's table in this test's folder.
  std::filesystem::path previousRoot_;

  void SetUp() override {
    AudioTest::SetUp();
    previousRoot_ = Engine::Resources::Root();
    root_ = std::filesystem::path(dataDir.path()) / "Resources";
    // Creates the root as well as Sounds inside it. No AudioTable is written here, so a test that
    // writes none runs without a table.
    std::filesystem::create_directories(root_ / "Sounds");
    Engine::Resources::SetRoot(root_);
  }
  void TearDown() override {
    Engine::Resources::SetRoot(previousRoot_);
    AudioTest::TearDown();
  }

  // A WAV of `seconds` seconds of a quiet tone, at Sounds/<name>.wav.
  void WriteClip(const std::string& name, double seconds) {
    Engine::Audio::WavFileWriter wav;
    // A failed ASSERT leaves only this helper. The test is marked as failed but carries on without
    // the file.
    ASSERT_TRUE(wav.Open(root_ / "Sounds" / (name + ".wav"), 48000, 1));
    auto tone = Tone(name, 440, seconds, 0.1);
    wav.Write(tone->data(), tone->samples());
  }
  // The stream is a temporary that is flushed and closed at the end of the statement, so the table
  // is complete before the next call reads it. Opening it truncates the file, so a second call
  // replaces the table.
  void WriteTable(const std::string& json) { std::ofstream(root_ / "AudioTable.json") << json; }

  static std::shared_ptr<AudioAsset> Asset() { return std::make_shared<AudioAsset>(); }
};

TEST_F(ClipTableTest, TheAssetFillsTheMapsAndTheFirstItemOfAKeyWins) {
  auto asset = Asset();
  auto first = Tone("first", 440, 0.1), second = Tone("second", 440, 0.2), music = Tone("music", 220, 0.3);
  asset->soundAsset.push_back({"None", eSoundName::ButtonClick, {first}});
  asset->soundAsset.push_back({"None", eSoundName::ButtonClick, {second}});
  asset->musicAsset.push_back({"None", eMusicName::BGM, {music}});
  MakeServices(asset);

  // Two items share the key but give one entry, and the check below shows that the second item's
  // clips are not appended to the first's.
  ASSERT_EQ(manager->SoundTracks.size(), 1u);
  EXPECT_EQ(manager->SoundTracks.at(eSoundName::ButtonClick), std::vector<Engine::AudioClipPtr>{first});
  EXPECT_EQ(manager->MusicTracks.at(eMusicName::BGM), std::vector<Engine::AudioClipPtr>{music});
  EXPECT_EQ(manager->GetAudioClip(eSoundName::ButtonClick, 0), first);
  EXPECT_FLOAT_EQ(manager->LengthOfAudioClip(eMusicName::BGM, 0), 0.3f);

  // With no asset to read, UpdateKey has to empty both maps, not keep what it built earlier.
  manager->Serializers = nullptr;
  manager->UpdateKey();
  EXPECT_TRUE(manager->SoundTracks.empty());
  EXPECT_TRUE(manager->MusicTracks.empty());
}

TEST_F(ClipTableTest, ANameTheAssetLacksIsLoadedFromTheTableOnceInItsOrder) {
  WriteClip("Click1", 0.1);
  WriteClip("Click2", 0.2);
  WriteClip("Home", 0.5);
  WriteClip("Other", 0.3);
  WriteTable(R"({
    "musicTracksSerializers": [{"key": "BGM", "track": {"resourcePaths": ["Sounds/Home"]}}],
    "soundTracksSerializers": [
      {"key": "ButtonClick", "track": {"resourcePaths": ["Sounds/Click1", "Sounds/Click2"]}, "isFrequently": true},
      {"key": "ButtonClick", "track": {"resourcePaths": ["Sounds/Other"]}, "isFrequently": false}
    ]})");
  MakeServices();
  EXPECT_TRUE(manager->SoundTracks.empty()) << "nothing is read before a name is used";

  // Asking for index 1 loads the name's whole list, so both clips are in the map afterwards, in
  // the order of the table's paths.
  auto click = manager->GetAudioClip(eSoundName::ButtonClick, 1);
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->name(), "Click2");
  // This is a reference into the manager's map, and it is used again at the end of the test. The
  // music lookup in between fills the other map.
  const auto& clips = manager->SoundTracks.at(eSoundName::ButtonClick);
  ASSERT_EQ(clips.size(), 2u) << "the first entry with the key wins";
  EXPECT_EQ(clips[0]->name(), "Click1");
  EXPECT_FLOAT_EQ(manager->LengthOfAudioClip(eMusicName::BGM, 0), 0.5f);

  // Once loaded a name stays: a changed table is not read again for it.
  WriteTable(R"({"musicTracksSerializers": [], "soundTracksSerializers": []})");
  // The table on disk now has no ButtonClick, so reading it again would find nothing. The very
  // same clip object must come back.
  EXPECT_EQ(manager->GetAudioClip(eSoundName::ButtonClick, 0), clips[0]);
}

TEST_F(ClipTableTest, TheAssetWinsOverTheTable) {
  // The table's clip really exists and could be loaded, so the result below comes from the order
  // of the two sources and not from a failed load.
  WriteClip("Table", 0.1);
  WriteTable(R"({"soundTracksSerializers": [{"key": "Tick", "track": {"resourcePaths": ["Sounds/Table"]}}]})");
  auto asset = Asset();
  auto authored = Tone("authored", 880, 0.05);
  asset->soundAsset.push_back({"None", eSoundName::Tick, {authored}});
  MakeServices(asset);
  // Index -1 asks for a random pick, which with a single clip can only be that clip.
  EXPECT_EQ(manager->GetAudioClip(eSoundName::Tick, -1), authored);
}

TEST_F(ClipTableTest, ARandomPickReachesEveryClipAndABadIndexGivesNone) {
  auto asset = Asset();
  auto a = Tone("a", 440, 0.05), b = Tone("b", 550, 0.05), c = Tone("c", 660, 0.05);
  asset->soundAsset.push_back({"None", eSoundName::CardShuffle, {a, b, c}});
  MakeServices(asset);
  // A fixed seed makes the sixty picks the same on every run, so the test cannot fail by chance.
  Korvel::Random::InitState(3);
  std::set<const Engine::AudioClip*> seen;
  for (int i = 0; i < 60; ++i) seen.insert(manager->GetAudioClip(eSoundName::CardShuffle, -1).get());
  EXPECT_EQ(seen, (std::set<const Engine::AudioClip*>{a.get(), b.get(), c.get()}));

  Engine::LogCapture log;
  // Three clips have indices 0 to 2, so 3 is the first one past the end. It gives null and a log
  // line naming the sound, and a length query for a bad index answers 0.
  EXPECT_EQ(manager->GetAudioClip(eSoundName::CardShuffle, 3), nullptr);
  EXPECT_TRUE(log.ContainsSubstring("CardShuffle"));
  EXPECT_FLOAT_EQ(manager->LengthOfAudioClip(eSoundName::CardShuffle, 7), 0);
}

TEST_F(ClipTableTest, ANameInNeitherPlaceIsReportedOnceAndPlaysNothing) {
  // The table can be read but lists no sounds and has no music list at all. Both cases must end as
  // a name without clips.
  WriteTable(R"({"soundTracksSerializers": []})");
  MakeServices();
  Engine::LogCapture log;
  manager->Shot(eSoundName::Victory, 1.0f);
  // The repeated shot must not log again: a missing sound asked for on every click would otherwise
  // flood the log.
  manager->Shot(eSoundName::Victory, 1.0f);
  manager->PlayMusic(eMusicName::BGM, true);
  EXPECT_EQ(log.Count("AudioManager: no clips for sound Victory in AudioTable"), 1);
  EXPECT_EQ(log.Count("AudioManager: no clips for music BGM in AudioTable"), 1);
  EXPECT_EQ(manager->musicSpeaker()->clip(), nullptr);
  Frames(2);
  EXPECT_FALSE(manager->soundSpeaker()->isPlaying());
}

TEST_F(ClipTableTest, AMissingTableIsOneResourceErrorAndNothingPlays) {
  MakeServices();
  Engine::LogCapture log;
  EXPECT_EQ(manager->GetAudioClip(eSoundName::Tick, -1), nullptr);
  EXPECT_EQ(manager->GetAudioClip(eSoundName::Lose, -1), nullptr);
  // Two different names were asked for, yet there is one error between them: the failure is that
  // of the table, not of each name.
  EXPECT_EQ(log.Count("Resources: 'AudioTable' not found"), 1);
}

TEST_F(ClipTableTest, MusicGoesOnTheMusicSpeakerLoopingAndEffectsOverlapOnTheEffectSpeaker) {
  auto asset = Asset();
  auto music = Tone("music", 220, 2.0);
  auto click = Tone("click", 1000, 0.5), coin = Tone("coin", 1500, 0.5);
  asset->musicAsset.push_back({"None", eMusicName::BGM, {music}});
  asset->soundAsset.push_back({"None", eSoundName::ButtonClick, {click}});
  asset->soundAsset.push_back({"None", eSoundName::CollectCoin, {coin}});
  MakeServices(asset);

  manager->PlayMusic(eMusicName::BGM, true);
  manager->Shot(eSoundName::ButtonClick, 0.5f);
  // Six frames are 0.1 s of a click lasting 0.5 s, so the coin starts while the click still
  // sounds.
  Frames(6);
  manager->Shot(eSoundName::CollectCoin, 1.0f);
  Frames(2);
  Engine::AudioSource* musicSpeaker = manager->musicSpeaker();
  EXPECT_EQ(musicSpeaker->clip(), music);
  EXPECT_TRUE(musicSpeaker->loop());
  EXPECT_TRUE(musicSpeaker->isPlaying());
  EXPECT_TRUE(manager->IsSameMusicClip(music));
  EXPECT_FALSE(manager->IsSameMusicClip(click));
  // Each speaker feeds its own mixer group, which lets the music and effect volumes be set apart
  // from each other.
  EXPECT_EQ(musicSpeaker->outputAudioMixerGroup()->name(), "Music");
  EXPECT_EQ(manager->soundSpeaker()->outputAudioMixerGroup()->name(), "SoundFX");
  EXPECT_EQ(manager->soundSpeaker()->clip(), nullptr) << "effects are one-shots over the speaker";
  EXPECT_TRUE(manager->soundSpeaker()->isPlaying());

  manager->PauseMusic();
  Frames(2);
  EXPECT_FALSE(musicSpeaker->isPlaying());
  manager->ResumeMusic();
  Frames(2);
  EXPECT_TRUE(musicSpeaker->isPlaying());
  manager->ChangePitch(1.5f);
  EXPECT_FLOAT_EQ(musicSpeaker->pitch(), 1.5f);
  manager->StopMusic();
  // The click is about 0.2 s old and the coin about 0.1 s, both of 0.5 s, so the silence checked
  // below comes from the stop and not from the effects running out.
  manager->StopSFX();
  Frames(2);
  EXPECT_FALSE(musicSpeaker->isPlaying());
  EXPECT_FALSE(manager->soundSpeaker()->isPlaying());
}

}  // namespace

namespace {

// The content build's own table: every name but None has clips, and every one of them loads.
class ShippedTableTest : public AudioTest {};

// Uses the resource root that was in place before any test changed it. Each length query loads its
// name on first use, so the loop itself fills the map that is counted at the end.
TEST_F(ShippedTableTest, EveryNameHasItsClipsInTheShippedTable) {
  MakeServices();
  Engine::LogCapture log;
  for (eSoundName name : Engine::EnumValues<eSoundName>()) {
    if (name == eSoundName::None) continue;
    EXPECT_GT(manager->LengthOfAudioClip(name, 0), 0.0f) << Engine::EnumName(name);
  }
  // These lengths are pinned to the shipped recordings, so replacing one with a file of another
  // length means changing its number here.
  EXPECT_NEAR(manager->LengthOfAudioClip(eMusicName::BGM, 0), 67.2f, 0.01f);
  EXPECT_NEAR(manager->LengthOfAudioClip(eSoundName::LumoBeatNormal, 0), 9.6f, 1e-4f);
  EXPECT_NEAR(manager->LengthOfAudioClip(eSoundName::LumoBeatHorror, 0), 6.857f, 1e-4f);
  // The 56 names less None. The repeated Lumo queries add nothing, because those names are already
  // loaded.
  EXPECT_EQ(manager->SoundTracks.size(), 55u);
  // The loop measures only clip 0 of each name; an error logged while loading the others is caught
  // here.
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
}

}  // namespace
