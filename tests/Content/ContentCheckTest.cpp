// Checks the generated Resources/ folder the way the game will use it: every table entry resolves, the
// loops have their bar's exact length, stay under full scale, join without a click and keep to the key,
// and every skeleton loads with the skins and animations the stage asks for.
#include <gtest/gtest.h>
#include <kiss_fftr.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Audio/AudioNames.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Skeleton/SkeletonData.h"

namespace {

namespace fs = std::filesystem;
using Korvel::Audio::eSoundName;

constexpr int64_t kNormalBarFrames = 460800;  // 16 beats at 100 BPM = 9.6 s at 48 kHz
constexpr int64_t kHorrorBarFrames = 329136;  // the horror bar of 6.857 s at 48 kHz

class ContentCheck : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* dir = std::getenv("THRUMBO_RESOURCES");
    root_ = dir ? fs::path(dir) : fs::path();
  }
  void SetUp() override {
    if (root_.empty() || !fs::exists(root_ / "AudioTable.json")) GTEST_SKIP() << "no generated Resources/";
    Engine::Resources::SetRoot(root_);
  }
  static nlohmann::json Table(const std::string& name) {
    std::ifstream in(root_ / (name + ".json"));
    return nlohmann::json::parse(in);
  }
  // A resource path names a file once one of the store's extensions is added.
  static bool Resolves(const std::string& path, const std::vector<std::string>& extensions) {
    for (auto& e : extensions)
      if (fs::is_regular_file(root_ / (path + e))) return true;
    return false;
  }
  static std::vector<std::string> Roster() {
    std::vector<std::string> names;
    const auto table = Table("CharacterResourceData");
    for (auto& entry : table["ListCharacterResourceInfo"]["list"])
      names.push_back(entry["value"]["Name"]);
    return names;
  }
  static Engine::AudioClipPtr Clip(const std::string& path) { return Engine::AudioClip::LoadFile(root_ / (path + ".ogg")); }

  static fs::path root_;
};
fs::path ContentCheck::root_;

// Pitch-class energy of a clip between 80 Hz and 2 kHz, summed over the whole clip; the long window keeps
// a bin narrower than a semitone down to the bass.
std::array<double, 12> Chroma(const Engine::AudioClip& clip) {
  const int n = 32768;
  std::array<double, 12> chroma{};
  kiss_fftr_cfg cfg = kiss_fftr_alloc(n, 0, nullptr, nullptr);
  std::vector<float> frame(n);
  std::vector<kiss_fft_cpx> spectrum(n / 2 + 1);
  const int ch = clip.channels();
  for (int64_t start = 0; start + n <= clip.samples(); start += n / 2) {
    for (int i = 0; i < n; ++i) {
      float mono = 0;
      for (int c = 0; c < ch; ++c) mono += clip.data()[(start + i) * ch + c];
      frame[i] = mono * static_cast<float>(0.5 - 0.5 * std::cos(2 * M_PI * i / n));
    }
    kiss_fftr(cfg, frame.data(), spectrum.data());
    for (int k = 1; k <= n / 2; ++k) {
      const double hz = k * 48000.0 / n;
      if (hz < 80 || hz > 2000) continue;
      const int midi = static_cast<int>(std::lround(69 + 12 * std::log2(hz / 440.0)));
      chroma[((midi % 12) + 12) % 12] += spectrum[k].r * spectrum[k].r + spectrum[k].i * spectrum[k].i;
    }
  }
  kiss_fftr_free(cfg);
  return chroma;
}

// Share of the chroma energy on the pitch classes of a scale.
double InScale(const std::array<double, 12>& chroma, const std::set<int>& scale) {
  double in = 0, all = 0;
  for (int pc = 0; pc < 12; ++pc) {
    all += chroma[pc];
    if (scale.count(pc)) in += chroma[pc];
  }
  return all > 0 ? in / all : 0;
}

// How much more of the chroma energy the best other transposition of a scale holds than the one on
// `tonic` (0 or less: no transposition beats it).
double Rival(const std::array<double, 12>& chroma, const std::set<int>& scaleOnC, int tonic) {
  auto share = [&](int t) {
    std::set<int> moved;
    for (int pc : scaleOnC) moved.insert((pc + t) % 12);
    return InScale(chroma, moved);
  };
  double best = 0;
  for (int t = 0; t < 12; ++t)
    if (t != tonic) best = std::max(best, share(t));
  return best - share(tonic);
}

// Drums, hiss and whispers spread over every pitch class; only a clip with a clear pitch can be in a key.
bool Pitched(const std::array<double, 12>& chroma) {
  double sum = 0, top = 0;
  for (double v : chroma) sum += v, top = std::max(top, v);
  return sum > 0 && top / (sum / 12) > 1.6;
}

TEST_F(ContentCheck, AudioTableNamesEverySoundAndEveryClipExists) {
  const auto table = Table("AudioTable");
  std::set<std::string> keys;
  for (auto& entry : table["soundTracksSerializers"]) {
    const std::string key = entry["key"];
    EXPECT_TRUE(keys.insert(key).second) << "twice: " << key;
    ASSERT_FALSE(entry["track"]["resourcePaths"].empty()) << key;
    for (auto& path : entry["track"]["resourcePaths"]) EXPECT_TRUE(Resolves(path, {".ogg", ".wav"})) << key << " -> " << path;
  }
  for (eSoundName name : Engine::EnumValues<eSoundName>()) {
    if (name == eSoundName::None) continue;
    EXPECT_TRUE(keys.count(Engine::EnumName(name))) << "no table entry for " << Engine::EnumName(name);
  }
  EXPECT_FALSE(keys.count("None"));
  ASSERT_EQ(table["musicTracksSerializers"].size(), 1u);
  EXPECT_EQ(table["musicTracksSerializers"][0]["key"], "BGM");
  for (auto& path : table["musicTracksSerializers"][0]["track"]["resourcePaths"]) EXPECT_TRUE(Resolves(path, {".ogg"})) << path;
}

TEST_F(ContentCheck, LoopsHaveTheirBarLengthAndNoClipping) {
  const auto roster = Roster();
  ASSERT_EQ(roster.size(), 20u);
  struct Case {
    const char* suffix;
    int64_t frames;
  };
  for (const Case c : {Case{"BeatNormal", kNormalBarFrames}, Case{"BeatHorror", kHorrorBarFrames}}) {
    for (size_t k = 4; k < roster.size(); ++k) {  // the four beat makers (0-3) play unpitched drums
      const std::string& name = roster[k];
      SCOPED_TRACE(name + c.suffix);
      auto clip = Clip("Sounds/Beat/" + name + c.suffix);
      ASSERT_TRUE(clip);
      EXPECT_EQ(clip->sourceFrequency(), 48000);
      EXPECT_EQ(clip->channels(), 2);
      EXPECT_EQ(clip->samples(), c.frames);
      const float* d = clip->data();
      const int64_t n = clip->samples() * 2;
      float peak = 0;
      double energy = 0, maxStep = 0;
      for (int64_t i = 0; i < n; ++i) {
        peak = std::max(peak, std::fabs(d[i]));
        energy += double(d[i]) * d[i];
        if (i >= 2) maxStep = std::max(maxStep, double(std::fabs(d[i] - d[i - 2])));
      }
      EXPECT_LE(peak, 1.0f);
      EXPECT_GT(std::sqrt(energy / n), 0.01) << "nearly silent";
      // The jump from the last frame back to the first is no bigger than the loop's own biggest step.
      for (int ch = 0; ch < 2; ++ch) EXPECT_LE(std::fabs(d[ch] - d[n - 2 + ch]), maxStep);
    }
  }
}

// Each mode's pitched loops sit in its scale: the scale holds most of their energy, and no other
// transposition of it holds clearly more (a loop moved by a tone loses a quarter of its share). Together they name the key, and so does the home music.
struct KeyCase {
  const char* suffix;
  std::set<int> scale;  // on its tonic
  int tonic;
};

TEST_F(ContentCheck, LoopsOfAModeShareItsKey) {
  const auto roster = Roster();
  const KeyCase cases[] = {{"BeatNormal", {0, 2, 4, 5, 7, 9, 11}, 0}, {"BeatHorror", {0, 2, 3, 5, 7, 8, 11}, 9}};
  for (const auto& c : cases) {
    std::set<int> scale;
    for (int pc : c.scale) scale.insert((pc + c.tonic) % 12);
    std::array<double, 12> all{};
    int pitched = 0;
    for (size_t k = 4; k < roster.size(); ++k) {  // the four beat makers (0-3) play unpitched drums
      const std::string& name = roster[k];
      SCOPED_TRACE(name + c.suffix);
      auto clip = Clip("Sounds/Beat/" + name + c.suffix);
      ASSERT_TRUE(clip);
      const auto chroma = Chroma(*clip);
      if (!Pitched(chroma)) continue;
      ++pitched;
      EXPECT_GE(InScale(chroma, scale), 0.7);
      EXPECT_LE(Rival(chroma, c.scale, c.tonic), 0.05);  // loops of few notes fit a neighbour key too
      const double total = std::accumulate(chroma.begin(), chroma.end(), 0.0);
      for (int pc = 0; pc < 12; ++pc) all[pc] += chroma[pc] / total;
    }
    EXPECT_GE(pitched, 12) << c.suffix << ": too few loops carry a pitch to judge";
    EXPECT_LE(Rival(all, c.scale, c.tonic), 0.0) << c.suffix;
  }
  auto bgm = Clip("Sounds/Music/BGM");
  ASSERT_TRUE(bgm);
  EXPECT_GE(bgm->length(), 60.0);
  EXPECT_LE(Rival(Chroma(*bgm), cases[0].scale, 0), 0.0);
}

TEST_F(ContentCheck, TheAnswerClockLoopsOnWholeSeconds) {
  auto clip = Clip("Sounds/Effects/ClockCountdown");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples() % 48000, 0);
}

TEST_F(ContentCheck, CharacterTableIsCompleteAndEveryPictureExists) {
  const auto table = Table("CharacterResourceData");
  const auto& list = table["ListCharacterResourceInfo"]["list"];
  ASSERT_EQ(list.size(), 20u);
  for (size_t k = 0; k < list.size(); ++k) {
    const auto& info = list[k]["value"];
    SCOPED_TRACE(info["Name"].get<std::string>());
    EXPECT_EQ(list[k]["key"], k);
    EXPECT_EQ(info["audioBeatName"], static_cast<int>(Korvel::Audio::NormalBeatOf(static_cast<int>(k))));
    EXPECT_EQ(info["audioBeatHorrorName"], static_cast<int>(Korvel::Audio::HorrorBeatOf(static_cast<int>(k))));
    EXPECT_EQ(Engine::EnumName(Korvel::Audio::NormalBeatOf(static_cast<int>(k))), info["Name"].get<std::string>() + "BeatNormal");
    EXPECT_TRUE(Resolves(info["IconSelectBeat"], {".png"}));
    EXPECT_TRUE(Resolves(info["IconSelectBeatHorror"], {".png"}));
    EXPECT_TRUE(Resolves(info["DataAssetFollowBeat"], {".json"}));
  }
  EXPECT_TRUE(Resolves(table["DefaultDataAsset"], {".json"}));
  for (const char* question : {"GuessVoiceQuestionData", "GuessEmojiQuestionData"}) {
    const auto q = Table(question);
    const auto& entries = q.begin().value()["list"];
    EXPECT_GE(entries.size(), 16u) << question;
    for (auto& e : entries) {
      for (auto& [field, value] : e["value"].items()) {
        if (value.is_string()) {
          EXPECT_TRUE(Resolves(value, {".png"})) << question << " " << field << " " << value;
        }
      }
    }
  }
  const auto items = Table("ItemResourceData");
  for (auto& item : items["listItemResource"]) EXPECT_TRUE(Resolves(item["icon"], {".png"})) << item["nameItem"];
}

TEST_F(ContentCheck, EverySkeletonLoadsWithTheSkinsAndDancesOfTheStage) {
  const auto table = Table("CharacterResourceData");
  for (auto& entry : table["ListCharacterResourceInfo"]["list"]) {
    const std::string path = entry["value"]["DataAssetFollowBeat"];
    SCOPED_TRACE(path);
    auto data = Skeletal::SkeletonData::Load(path);
    ASSERT_TRUE(data);
    for (const char* skin : {"S0", "S1", "S2", "S3"}) EXPECT_TRUE(data->FindSkin(skin)) << skin;
    struct Dance {
      const char* name;
      double bpm;
    };
    for (const Dance d : {Dance{"idle", 0}, Dance{"animation", 100}, Dance{"animation2", 140}}) {
      const auto* animation = data->FindAnimation(d.name);
      ASSERT_TRUE(animation) << d.name;
      EXPECT_GT(animation->duration, 0.f);
      if (d.bpm > 0) {
        const double beats = animation->duration * d.bpm / 60.0;
        EXPECT_NEAR(beats, std::round(beats), 1e-3) << d.name << " is not a whole number of beats";
      }
    }
  }
  auto silhouette = Skeletal::SkeletonData::Load(table["DefaultDataAsset"]);
  ASSERT_TRUE(silhouette);
  EXPECT_TRUE(silhouette->FindSkin("default"));
  EXPECT_TRUE(silhouette->FindAnimation("idle"));
}

}  // namespace
