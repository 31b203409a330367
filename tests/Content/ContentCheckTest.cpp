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

// An unset variable gives an empty path, which SetUp turns into a skipped test instead of a
// failure.
fs::path GeneratedResources() {
  const char* dir = std::getenv("THRUMBO_RESOURCES");
  return dir ? fs::path(dir) : fs::path();
}

// Each problem starts on a new indented line, so the result can follow a failure message directly;
// an empty list gives an empty string.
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
  // Float samples can hold values beyond 1.0, which the clipping case needs; an integer format
  // could not store its 1.5 peak.
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  SNDFILE* f = sf_open(file.string().c_str(), SFM_WRITE, &info);
  // In a helper this leaves only the helper: the caller carries on, with the failure recorded.
  ASSERT_TRUE(f);
  std::vector<float> data(static_cast<size_t>(frames) * 2);
  for (int64_t i = 0; i < frames; ++i) {
    double v = 0;
    // Note 69 is 440 Hz and each step multiplies by the twelfth root of 2, so note 60 is 440 *
    // 2^(-9/12), about 261.6 Hz. At 0.15 a note, a triad stays within 0.45 and cannot clip by
    // itself.
    for (int n : notes) v += 0.15 * std::sin(2 * M_PI * 440.0 * std::pow(2.0, (n - 69) / 12.0) * i / 48000.0);
    // The ramp climbs from -ramp at the first frame to almost +ramp at the last, so the loop jumps
    // by nearly twice ramp where it wraps.
    v += ramp * (2.0 * i / frames - 1);
    data[2 * i] = data[2 * i + 1] = static_cast<float>(v);
  }
  // Samples are interleaved, so index 1000 is the left channel of frame 500. A peak therefore
  // needs a loop of more than 500 frames.
  if (extraPeak > 0) data[1000] = extraPeak;
  sf_writef_float(f, data.data(), frames);
  sf_close(f);
}

void EditJson(const fs::path& file, const std::function<void(nlohmann::json&)>& edit) {
  std::ifstream in(file);
  auto json = nlohmann::json::parse(in);
  // The same path is opened for writing below, so the reader is closed first. Malformed JSON
  // throws in parse, before the file is touched.
  in.close();
  edit(json);
  std::ofstream(file) << json.dump();
}

std::string Slurp(const fs::path& file) {
  // Binary mode keeps each byte as it is, which the cases that cut or patch audio files at fixed
  // offsets rely on.
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void Spit(const fs::path& file, const std::string& bytes) {
  // remove_all accepts a missing path and also clears a folder of that name. Callers may pass
  // Slurp of the same file, since arguments are read before this runs.
  fs::remove_all(file);
  std::ofstream(file, std::ios::binary) << bytes;
}
// Applies edit to every element of the table's list at the path of members.
void EditEach(const fs::path& file, const std::vector<std::string>& path,
              const std::function<void(nlohmann::json&)>& edit) {
  EditJson(file, [&](nlohmann::json& j) {
    // A pointer can step down one key at a time, and the edits land in the document itself. A key
    // that does not exist is created as null, and looping over null edits nothing, so the path
    // must match the table.
    nlohmann::json* list = &j;
    for (auto& key : path) list = &(*list)[key];
    for (auto& entry : *list) edit(entry);
  });
}

class ContentCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = GeneratedResources();
    // The skip happens in SetUp, so no test body runs without a folder that holds AudioTable.json.
    if (root_.empty() || !fs::exists(root_ / "AudioTable.json"))
      GTEST_SKIP() << "no generated Resources/ (THRUMBO_RESOURCES)";
  }
  fs::path root_;
};

TEST_F(ContentCheckTest, TheGeneratedContentIsComplete) {
  const auto problems = Thrumbo::CheckContent(root_);
  EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST_F(ContentCheckTest, AMissingFolderIsOneProblem) {
  // A missing root must end the check with a single line, not one for each file not found below
  // it.
  EXPECT_EQ(Thrumbo::CheckContent(root_ / "no-such-folder").size(), 1u);
}

// One way to spoil the content, with the text the check must answer with. The text is matched
// literally as part of a problem line, so rewording a message in the check means changing it here
// too.
struct Damage {
  const char* what;
  std::function<void(const fs::path& copy)> apply;
  const char* reported;  // a piece of the problem line that must appear
};

const std::vector<int> kCMajorTriad = {60, 64, 67};

const Damage kDamages[] = {
    {"a loop cut short",
     [](const fs::path& r) {
       // The Ogg file goes first, so the WAV is the only file left with the loop's name.
       fs::remove(r / "Sounds/Beat/PipBeatNormal.ogg");
       // The full-length normal loops below have 460800 frames, 9.6 s at 48 kHz. This one is 800
       // frames, about 17 ms, short.
       WriteLoop(r / "Sounds/Beat/PipBeatNormal.wav", 460000, kCMajorTriad);
     },
     "PipBeatNormal: 460000 frames"},
    {"a loop above full scale",
     [](const fs::path& r) {
       fs::remove(r / "Sounds/Beat/LumoBeatNormal.ogg");
       // Length and key are right and only one sample is above 1.0, so a single clipped sample has
       // to be enough.
       WriteLoop(r / "Sounds/Beat/LumoBeatNormal.wav", 460800, kCMajorTriad, 1.5f);
     },
     "LumoBeatNormal: clips"},
    {"a loop in another key",
     [](const fs::path& r) {
       fs::remove(r / "Sounds/Beat/CleffBeatNormal.ogg");
       // F sharp, A sharp and C sharp: none of the three belongs to C major.
       WriteLoop(r / "Sounds/Beat/CleffBeatNormal.wav", 460800, {66, 70, 73});  // F sharp major
     },
     "CleffBeatNormal: not in C major"},
    {"a horror loop in the normal key's neighbour",
     [](const fs::path& r) {
       fs::remove(r / "Sounds/Beat/QuillBeatHorror.ogg");
       // E flat, G and B flat all lie outside A harmonic minor, which has A, B, C, D, E, F and G
       // sharp.
       WriteLoop(r / "Sounds/Beat/QuillBeatHorror.wav", 329136, {63, 67, 70});  // E flat major
     },
     "QuillBeatHorror: not in A harmonic minor"},
    {"a jump where the loop wraps",
     [](const fs::path& r) {
       fs::remove(r / "Sounds/Beat/HumBeatNormal.ogg");
       // The ramp alone jumps from near 0.3 to -0.3 at the wrap. The peak stays within 0.45 + 0.3
       // = 0.75, so clipping is not what gets reported.
       WriteLoop(r / "Sounds/Beat/HumBeatNormal.wav", 460800, kCMajorTriad, 0, 0.3f);
     },
     "HumBeatNormal: clicks where it wraps"},
    {"a skeleton without the Christmas skin",
     [](const fs::path& r) {
       EditJson(r / "Skeletons/Nib/Nib.json", [](nlohmann::json& j) { j["skins"].erase("S2"); });
     },
     "Nib.json: no skin S2"},
    {"a dance off the beat",
     [](const fs::path& r) {
       // The second "animation" is the animation's own name, which the message repeats.
       EditJson(r / "Skeletons/Zee/Zee.json",
                [](nlohmann::json& j) { j["animations"]["animation"]["duration"] = 2.5; });
     },
     "Zee.json: animation is not a whole number of beats"},
    {"a sound left out of the audio table",
     [](const fs::path& r) {
       EditJson(r / "AudioTable.json", [](nlohmann::json& j) {
         auto& list = j["soundTracksSerializers"];
         for (auto it = list.begin(); it != list.end(); ++it)
           if ((*it)["key"] == "CardShuffle") {
             // erase invalidates the iterator, so the loop has to stop right after it.
             list.erase(it);
             break;
           }
       });
     },
     "no entry for CardShuffle"},
    {"a picker icon missing", [](const fs::path& r) { fs::remove(r / "Images/Icons/Characters/ZeeHorror.png"); },
     "Zee IconSelectBeatHorror missing"},
    {"an emoji clue picture missing", [](const fs::path& r) { fs::remove(r / "Images/Emoji/Clues/Fizz2.png"); },
     "Images/Emoji/Clues/Fizz2 missing"},
    {"two characters sharing their clues",
     [](const fs::path& r) {
       EditJson(r / "GuessEmojiQuestionData.json", [](nlohmann::json& j) {
         auto& list = j["ListGuessEmojiQuestionInfo"]["list"];
         // The two pictures are crossed over, part 2 of character 4 becoming part 1 of character
         // 5, so the check must find the same pair in either order.
         list[5]["value"]["QuestionPart1Sprite"] = list[4]["value"]["QuestionPart2Sprite"];
         list[5]["value"]["QuestionPart2Sprite"] = list[4]["value"]["QuestionPart1Sprite"];
       });
     },
     "character 5 repeats the clues of character 4"},
    {"an emoji question the voice quiz lacks",
     [](const fs::path& r) {
       EditJson(r / "GuessVoiceQuestionData.json", [](nlohmann::json& j) {
         auto& list = j["ListGuessVoiceQuestionInfo"]["list"];
         // The emoji table keeps its question for the removed character, so that is the one
         // reported. The expected text relies on the last voice entry being character 19. Erasing
         // at the end also leaves index 3 in place for the next case.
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
    {"a loop cut short inside its Ogg stream",
     [](const fs::path& r) {
       // Only the first 300 bytes remain, so the stream starts like an Ogg file but breaks off.
       Spit(r / "Sounds/Beat/DotBeatNormal.ogg", Slurp(r / "Sounds/Beat/DotBeatNormal.ogg").substr(0, 300));
     },
     "DotBeatNormal.ogg: does not decode"},
    {"a loop with flipped bits in its Ogg header",
     [](const fs::path& r) {
       std::string b = Slurp(r / "Sounds/Beat/KikoBeatNormal.ogg");
       // An Ogg page header takes 27 bytes plus its segment table, one byte for a single short
       // packet. The flipped bytes 28 to 35 are then the start of the codec's first packet, while
       // the page framing stays readable.
       for (size_t i = 28; i < 36; ++i) b[i] = char(b[i] ^ 0xFF);
       Spit(r / "Sounds/Beat/KikoBeatNormal.ogg", b);
     },
     "KikoBeatNormal.ogg: does not decode"},
    {"a loop whose header claims 2^31 samples a second",
     [](const fs::path& r) {
       fs::remove(r / "Sounds/Beat/TockBeatHorror.ogg");
       WriteLoop(r / "Sounds/Beat/TockBeatHorror.wav", 1000, kCMajorTriad);
       std::string b = Slurp(r / "Sounds/Beat/TockBeatHorror.wav");
       // Bytes 24 to 27 of the WAV header hold the sample rate, lowest byte first, so these four
       // read as 0x7fffffff, or 2147483647.
       b.replace(24, 4, std::string("\xff\xff\xff\x7f", 4));
       Spit(r / "Sounds/Beat/TockBeatHorror.wav", b);
     },
     "TockBeatHorror.wav: does not decode"},
    {"an atlas region whose end passes the largest int",
     [](const fs::path& r) {
       EditJson(r / "Skeletons/Bongo/Bongo.json", [](nlohmann::json& j) {
         auto& region = j["atlas"]["regions"].begin().value();
         // 2147483600 + 100 is 53 more than the largest int, 2147483647, so a bounds test that
         // adds in int would overflow.
         region["x"] = 2147483600;
         region["width"] = 100;
       });
     },
     "Bongo.json: does not load"},
    {"an atlas that gives another size than its picture's",
     [](const fs::path& r) {
       // Adding to the stored width keeps the case valid whatever size the picture has.
       EditJson(r / "Skeletons/Dot/Dot.json",
                [](nlohmann::json& j) { j["atlas"]["width"] = j["atlas"]["width"].get<int>() + 2; });
     },
     "Dot.json: atlas says"},
    {"an item icon that is a folder",
     [](const fs::path& r) {
       fs::remove(r / "Images/Icons/Coin.png");
       // A plain existence test would pass here, since the path exists; the check has to ask for a
       // regular file.
       fs::create_directories(r / "Images/Icons/Coin.png");
     },
     "icon of Coin missing"},
    {"a table that is a folder",
     [](const fs::path& r) {
       fs::remove(r / "PoolingTable.json");
       fs::create_directories(r / "PoolingTable.json");
     },
     "PoolingTable.json: a folder"},
};

// The damages leave each other's marks alone, so one copy carries them all and one check must name each.
TEST_F(ContentCheckTest, EachKindOfDamageIsReported) {
  TestSupport::TempDataDir temp;
  const fs::path copy = fs::path(temp.path()) / "Resources";
  // The damage goes to a copy, so the generated folder stays whole for the other tests.
  fs::copy(root_, copy, fs::copy_options::recursive);
  // All damage is done before the single check. A new case must not hide another's message, for
  // example by breaking a table that an earlier case edits.
  for (const auto& damage : kDamages) damage.apply(copy);
  const auto problems = Thrumbo::CheckContent(copy);
  for (const auto& damage : kDamages) {
    const bool found = std::any_of(problems.begin(), problems.end(),
                                   [&](const std::string& p) { return p.find(damage.reported) != std::string::npos; });
    EXPECT_TRUE(found) << damage.what << ": expected \"" << damage.reported << "\" among:" << Lines(problems);
  }
}

// Tables of the right syntax but no sense (empty, all null, -1 or the largest int everywhere, the wrong
// shape) are each reported, never taken for complete, and never stop the check.
TEST_F(ContentCheckTest, TablesOfNullsAndOutOfRangeValuesAreReported) {
  TestSupport::TempDataDir temp;
  const fs::path r = fs::path(temp.path()) / "Resources";
  fs::copy(root_, r, fs::copy_options::recursive);
  // Each case spoils a different table, and the lambdas only run in the loop below. The check must
  // therefore get past each bad table to name the next.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] {
         EditEach(r / "CharacterResourceData.json", {"ListCharacterResourceInfo", "list"},
                  [](auto& e) { e = nullptr; });
       },
       "CharacterResourceData.json: character 0 has no name"},
      {[&] { Spit(r / "ItemResourceData.json", "[]"); }, "ItemResourceData.json: not a JSON object"},
      {[&] {
         EditEach(r / "GuessVoiceQuestionData.json", {"ListGuessVoiceQuestionInfo", "list"},
                  [](auto& e) { e["value"]["SoundName"] = -1; });
       },
       "GuessVoiceQuestionData.json: character 0 has no sound (-1)"},
      {[&] {
         // The entry itself stays an object and only its value is null, unlike the character table
         // above, where whole entries are null.
         EditEach(r / "GuessEmojiQuestionData.json", {"ListGuessEmojiQuestionInfo", "list"},
                  [](auto& e) { e["value"] = nullptr; });
       },
       "GuessEmojiQuestionData.json: question 0 is not a record"},
      {[&] { EditEach(r / "AudioTable.json", {"soundTracksSerializers"}, [](auto& e) { e["key"] = 2147483647; }); },
       "AudioTable.json: an entry without a key"},
      {[&] {
         EditEach(r / "CanvasPrefTable.json", {"Serializers"}, [](auto& e) { e["settingUI"]["UIType"] = 2147483647; });
       },
       "has no screen type (2147483647)"},
      {[&] { EditEach(r / "PoolingTable.json", {"Serializers"}, [](auto& e) { e["key"] = -1; }); },
       "PoolingTable.json: -1 is not a pool name"},
  };
  // Every table is spoiled before the check runs, so one result must hold all the expected lines.
  for (const auto& [damage, reported] : cases) damage();
  const auto problems = Thrumbo::CheckContent(r);
  for (const auto& [damage, reported] : cases) {
    const bool found = std::any_of(problems.begin(), problems.end(),
                                   [&](const std::string& p) { return p.find(reported) != std::string::npos; });
    EXPECT_TRUE(found) << "expected \"" << reported << "\" among:" << Lines(problems);
  }
}

}  // namespace
