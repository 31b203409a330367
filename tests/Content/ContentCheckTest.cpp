// The content check over the generated Resources/ folder: the real build passes it, and each kind of
// damage a content change could do is caught and named.
#include "DevChecks/ContentCheck.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;

fs::path GeneratedResources() {
  const char* dir = std::getenv("THRUMBO_RESOURCES");
  return dir ? fs::path(dir) : fs::path();
}

std::string Lines(const std::vector<std::string>& problems) {
  std::string s;
  for (auto& p : problems) s += "\n  " + p;
  return s;
}

// A stand-in loop: a sustained triad (MIDI notes), optionally over a ramp, as a float WAV.
void WriteLoop(const fs::path& file, int64_t frames, std::vector<int> notes, float extraPeak = 0, float ramp = 0) {
  SF_INFO info{};
  info.samplerate = 48000;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  SNDFILE* f = sf_open(file.string().c_str(), SFM_WRITE, &info);
  ASSERT_TRUE(f);
  std::vector<float> data(static_cast<size_t>(frames) * 2);
  for (int64_t i = 0; i < frames; ++i) {
    double v = 0;
    for (int n : notes) v += 0.15 * std::sin(2 * M_PI * 440.0 * std::pow(2.0, (n - 69) / 12.0) * i / 48000.0);
    v += ramp * (2.0 * i / frames - 1);
    data[2 * i] = data[2 * i + 1] = static_cast<float>(v);
  }
  if (extraPeak > 0) data[1000] = extraPeak;
  sf_writef_float(f, data.data(), frames);
  sf_close(f);
}

void EditJson(const fs::path& file, const std::function<void(nlohmann::json&)>& edit) {
  std::ifstream in(file);
  auto json = nlohmann::json::parse(in);
  in.close();
  edit(json);
  std::ofstream(file) << json.dump();
}

class ContentCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = GeneratedResources();
    if (root_.empty() || !fs::exists(root_ / "AudioTable.json")) GTEST_SKIP() << "no generated Resources/ (THRUMBO_RESOURCES)";
  }
  fs::path root_;
};

TEST_F(ContentCheckTest, TheGeneratedContentIsComplete) {
  const auto problems = Thrumbo::CheckContent(root_);
  EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST_F(ContentCheckTest, AMissingFolderIsOneProblem) {
  EXPECT_EQ(Thrumbo::CheckContent(root_ / "no-such-folder").size(), 1u);
}

struct Damage {
  const char* what;
  std::function<void(const fs::path& copy)> apply;
  const char* reported;  // a piece of the problem line that must appear
};

const std::vector<int> kCMajorTriad = {60, 64, 67};

const Damage kDamages[] = {
    {"a loop cut short",
     [](const fs::path& r) {
       fs::remove(r / "Sounds/Beat/PipBeatNormal.ogg");
       WriteLoop(r / "Sounds/Beat/PipBeatNormal.wav", 460000, kCMajorTriad);
     },
     "PipBeatNormal: 460000 frames"},
    {"a loop above full scale",
     [](const fs::path& r) {
       fs::remove(r / "Sounds/Beat/LumoBeatNormal.ogg");
       WriteLoop(r / "Sounds/Beat/LumoBeatNormal.wav", 460800, kCMajorTriad, 1.5f);
     },
     "LumoBeatNormal: clips"},
    {"a loop in another key",
     [](const fs::path& r) {
       fs::remove(r / "Sounds/Beat/CleffBeatNormal.ogg");
       WriteLoop(r / "Sounds/Beat/CleffBeatNormal.wav", 460800, {66, 70, 73});  // F sharp major
     },
     "CleffBeatNormal: not in C major"},
    {"a horror loop in the normal key's neighbour",
     [](const fs::path& r) {
       fs::remove(r / "Sounds/Beat/QuillBeatHorror.ogg");
       WriteLoop(r / "Sounds/Beat/QuillBeatHorror.wav", 329136, {63, 67, 70});  // E flat major
     },
     "QuillBeatHorror: not in A harmonic minor"},
    {"a jump where the loop wraps",
     [](const fs::path& r) {
       fs::remove(r / "Sounds/Beat/HumBeatNormal.ogg");
       WriteLoop(r / "Sounds/Beat/HumBeatNormal.wav", 460800, kCMajorTriad, 0, 0.3f);
     },
     "HumBeatNormal: clicks where it wraps"},
    {"a skeleton without the Christmas skin",
     [](const fs::path& r) { EditJson(r / "Skeletons/Nib/Nib.json", [](nlohmann::json& j) { j["skins"].erase("S2"); }); },
     "Nib.json: no skin S2"},
    {"a dance off the beat",
     [](const fs::path& r) {
       EditJson(r / "Skeletons/Zee/Zee.json", [](nlohmann::json& j) { j["animations"]["animation"]["duration"] = 2.5; });
     },
     "Zee.json: animation is not a whole number of beats"},
    {"a sound left out of the audio table",
     [](const fs::path& r) {
       EditJson(r / "AudioTable.json", [](nlohmann::json& j) {
         auto& list = j["soundTracksSerializers"];
         for (auto it = list.begin(); it != list.end(); ++it)
           if ((*it)["key"] == "CardShuffle") {
             list.erase(it);
             break;
           }
       });
     },
     "no entry for CardShuffle"},
    {"a picker icon missing",
     [](const fs::path& r) { fs::remove(r / "Images/Icons/Characters/ZeeHorror.png"); },
     "Zee IconSelectBeatHorror missing"},
    {"an emoji clue picture missing",
     [](const fs::path& r) { fs::remove(r / "Images/Emoji/Clues/Fizz2.png"); },
     "Images/Emoji/Clues/Fizz2 missing"},
    {"two characters sharing their clues",
     [](const fs::path& r) {
       EditJson(r / "GuessEmojiQuestionData.json", [](nlohmann::json& j) {
         auto& list = j["ListGuessEmojiQuestionInfo"]["list"];
         list[5]["value"]["QuestionPart1Sprite"] = list[4]["value"]["QuestionPart2Sprite"];
         list[5]["value"]["QuestionPart2Sprite"] = list[4]["value"]["QuestionPart1Sprite"];
       });
     },
     "character 5 repeats the clues of character 4"},
    {"an emoji question the voice quiz lacks",
     [](const fs::path& r) {
       EditJson(r / "GuessVoiceQuestionData.json", [](nlohmann::json& j) {
         auto& list = j["ListGuessVoiceQuestionInfo"]["list"];
         list.erase(list.size() - 1);
       });
     },
     "character 19 is not a voice question"},
    {"a voice question without a sound",
     [](const fs::path& r) {
       EditJson(r / "GuessVoiceQuestionData.json",
                [](nlohmann::json& j) { j["ListGuessVoiceQuestionInfo"]["list"][3]["value"]["SoundName"] = 0; });
     },
     "character 3 has no sound"},
};

// The damages leave each other's marks alone, so one copy carries them all and one check must name each.
TEST_F(ContentCheckTest, EachKindOfDamageIsReported) {
  TestSupport::TempDataDir temp;
  const fs::path copy = fs::path(temp.path()) / "Resources";
  fs::copy(root_, copy, fs::copy_options::recursive);
  for (const auto& damage : kDamages) damage.apply(copy);
  const auto problems = Thrumbo::CheckContent(copy);
  for (const auto& damage : kDamages) {
    const bool found = std::any_of(problems.begin(), problems.end(),
                                   [&](const std::string& p) { return p.find(damage.reported) != std::string::npos; });
    EXPECT_TRUE(found) << damage.what << ": expected \"" << damage.reported << "\" among:" << Lines(problems);
  }
}

}  // namespace
