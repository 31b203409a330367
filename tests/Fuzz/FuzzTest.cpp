// Fuzz targets, one per reader of outside input, each run over its seed corpus and a few thousand seeded
// mutations (tests/Support/Fuzz.h; a longer run is one command there). A target only reads: it must
// neither crash nor throw, and what it accepts must hold up (a stored value decodes again to itself).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "App/CommandLine.h"
#include "Beat/MixCode.h"
#include "FirebaseServices/APIExtention.h"
#include "FirebaseServices/RemoteRecords.h"
#include "Foundation/SaveData/DataField.h"
#include "Foundation/SaveData/SaveUtility.h"
#include "GameData/CharacterResourceData.h"
#include "GameData/ItemResourceData.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Desktop/InputScript.h"
#include "Platform/Engine/Gradient.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Skeleton/SkeletonData.h"
#include "Platform/UI/Texture.h"
#include "Platform/Vendors/Firebase/detail/ServerDocument.h"
#include "Quiz/GuessEmoji/GuessEmojiQuestionData.h"
#include "Quiz/GuessVoice/GuessVoiceQuestionData.h"
#include "Support/Fuzz.h"
#include "Support/TempDataDir.h"

namespace {

using TestSupport::LoadCorpus;
using TestSupport::RunFuzz;
namespace SaveDetail = Korvel::SaveData::detail;

// Loaders log every refusal; thousands of refusals would only bury a real report.
class Fuzz : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Log::SetOutputEnabled(false); }
  // The switch is global, so it is turned back on here for the tests that run after this one.
  void TearDown() override { Engine::Log::SetOutputEnabled(true); }
};

// A value the store accepted, written again the way the store writes it, must read back to itself.
template <class T>
void DecodesAndHoldsUp(std::string_view text) {
  SaveDetail::ReadResult read = SaveDetail::DecodeValueText(text);
  T value{};
  // A refusal is a normal result for mutated input and ends the check quietly; only accepted
  // values are held to the round trip.
  if (!SaveDetail::DecodeStored(read, value)) return;
  // Rebuilds the wrapper of the stored form, an object with the single key "value", so the second
  // decode goes through the same path as the first.
  nlohmann::json document = nlohmann::json::object();
  document["value"] = SaveDetail::ToJsonValue(value);
  SaveDetail::ReadResult again = SaveDetail::DecodeValueText(Engine::Json::Dump(document));
  T second{};
  // A fatal assertion returns from this helper only, so the caller still goes on to the next type.
  ASSERT_TRUE(SaveDetail::DecodeStored(again, second)) << again.failure << " for " << text;
  // The comparison is on the dumped text, so T needs no equality operator of its own.
  ASSERT_EQ(Engine::Json::Dump(SaveDetail::ToJsonValue(second)), Engine::Json::Dump(document["value"])) << text;
}

TEST_F(Fuzz, SaveFile) {
  const int tried = RunFuzz(
      "save-file",
      [](std::string_view text) {
        // The same text is tried as every type, because one that is refused as a bool may be
        // accepted as a list or a dictionary.
        DecodesAndHoldsUp<bool>(text);
        DecodesAndHoldsUp<int>(text);
        DecodesAndHoldsUp<int64_t>(text);
        DecodesAndHoldsUp<float>(text);
        DecodesAndHoldsUp<std::vector<int>>(text);
        DecodesAndHoldsUp<std::vector<Korvel::SaveData::SkinAdsProgress>>(text);
        DecodesAndHoldsUp<Korvel::SaveData::LevelPlayInfoDict>(text);
        DecodesAndHoldsUp<Korvel::SaveData::GameModePlayInfoDict>(text);
      },
      LoadCorpus("save-file"));
  // Guards against a run that passes because it had hardly any input, for instance with an empty
  // corpus.
  EXPECT_GT(tried, 100);
}

TEST_F(Fuzz, RemoteConfig) {
  const int tried = RunFuzz(
      "remote-config",
      [](std::string_view text) {
        // Follows a value down the chain: server document, corrected string, JSON, typed record. A
        // failure at one step drops that value only, and the loop goes on with the next.
        auto answer = Vendors::Firebase::detail::ParseServerDocument(std::string(text));
        for (const auto& [key, value] : answer.values) {
          auto corrected = Korvel::FirebaseService::APIExtention::CorrectString(value);
          if (!corrected) continue;
          auto json = Engine::Json::Parse(*corrected);
          if (!json) continue;
          Engine::Json::Dump(*json);
          using namespace Korvel::FirebaseService;
// FIREBASE_REMOTE_KEYS applies this macro to its entries, so a record type added to that list is
// read here as well. The record is declared inside the if, which keeps repeated expansions in one
// block from clashing. The live parameter is taken only to fit the shape of the list.
#define FUZZ_READ_RECORD_(Record, live) \
  if (Record record; Engine::Json::TryRead(*json, record)) Engine::Json::ToText(record);
          FIREBASE_REMOTE_KEYS(FUZZ_READ_RECORD_)
#undef FUZZ_READ_RECORD_
        }
      },
      LoadCorpus("remote-config"));
  EXPECT_GT(tried, 100);
}

TEST_F(Fuzz, Tables) {
  const int tried = RunFuzz(
      "tables",
      [](std::string_view text) {
        auto json = Engine::Json::Parse(text);
        if (!json) return;
        // Every loader gets the same JSON, whatever table it was meant for, since each must cope
        // with a document of the wrong shape. The results are dropped; what counts is that nothing
        // crashes or throws.
        CharacterResourceData::FromJson(*json, "fuzz");
        ItemResourceData::FromJson(*json, "fuzz");
        GuessVoice::GuessVoiceQuestionData::FromJson(*json, "fuzz");
        GuessEmoji::GuessEmojiQuestionData::FromJson(*json, "fuzz");
        Engine::Gradient gradient;
        Engine::Gradient::FromJson(*json, gradient);
      },
      LoadCorpus("tables"));
  EXPECT_GT(tried, 100);
}

TEST_F(Fuzz, SkeletonAndAtlas) {
  const int tried = RunFuzz(
      "skeleton",
      [](std::string_view text) {
        auto json = Engine::Json::Parse(text);
        if (!json) return;
        auto data = Skeletal::SkeletonData::FromJson(*json, "fuzz", std::filesystem::temp_directory_path(), "");
        if (!data) return;
        for (const auto& region : data->atlas().regions) {
          ASSERT_GE(region.x, 0);
          // Added in 64 bits, because a huge offset plus a width could overflow a 32-bit sum and
          // slip under the limit: 2147483647 + 1 must count as too large.
          ASSERT_LE(int64_t(region.x) + region.width, data->atlas().width) << "a region past its atlas was accepted";
          ASSERT_LE(int64_t(region.y) + region.height, data->atlas().height);
        }
      },
      LoadCorpus("skeleton"));
  EXPECT_GT(tried, 100);
}

TEST_F(Fuzz, InputScriptLines) {
  const int tried = RunFuzz(
      "input-script",
      [](std::string_view text) {
        auto script = Engine::Desktop::InputScript::Parse(text);
        if (!script) return;
        // Parsing may refuse a script as a whole, but one that it accepts must not hold a negative
        // frame.
        for (const auto& entry : script->entries()) ASSERT_GE(entry.frame, 0);
      },
      LoadCorpus("input-script"));
  EXPECT_GT(tried, 100);
}

TEST_F(Fuzz, CommandLineValues) {
  const int tried = RunFuzz(
      "command-line",
      [](std::string_view text) {
        std::vector<std::string> args;
        std::istringstream words{std::string(text)};
        // Splits on whitespace alone, so quotes have no special meaning and an argument here never
        // contains a space.
        for (std::string word; words >> word;) args.push_back(word);
        auto options = Thrumbo::ParseCommandLine(args);
        // The width limit is a promise for accepted options only; with an error set, the other
        // fields are not looked at.
        if (options.error.empty()) {
          ASSERT_LE(options.windowWidth, 4096);
        }
      },
      LoadCorpus("command-line"));
  EXPECT_GT(tried, 100);
}

// Pictures and sounds are read from files: each input is written to one and loaded as the game would.
TEST_F(Fuzz, PictureAndSoundHeaders) {
  // Declared outside the target so that one directory serves the whole run; each input overwrites
  // the same file in it.
  TestSupport::TempDataDir dir;
  const std::string sound = dir.File("sound.wav");
  const int tried = RunFuzz(
      "media",
      [&](std::string_view bytes) {
        // A view over the input's bytes, not a copy, so it is valid only while this input is.
        const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        if (auto size = Engine::UI::Texture::ReadPngSize(data)) {
          ASSERT_GT(size->first, 0);
        }
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file. Truncation keeps the tail of a longer earlier input
        // from staying behind.
        std::ofstream(sound, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
        if (auto clip = Engine::AudioClip::LoadFile(sound)) {
          ASSERT_LE(clip->length(), Engine::AudioClip::kMaxSeconds);
        }
      },
      LoadCorpus("media"), {.runs = 400});
  // The floor is lower than for the other targets because this run asks for only 400 mutations.
  EXPECT_GT(tried, 50);
}

// A pasted mix code: what is taken encodes back to a code that reads as the same mix.
TEST_F(Fuzz, MixCodes) {
  const int tried = RunFuzz(
      "mix-code",
      [](std::string_view text) {
        // The 20 is the number of characters allowed: accepted slots must lie in 0 to 19. Both
        // decodes need the same limit for the comparison to be fair.
        auto mix = Thrumbo::MixCode::Decode(text, 20);
        if (!mix) return;
        auto again = Thrumbo::MixCode::Decode(Thrumbo::MixCode::Encode(*mix), 20);
        ASSERT_TRUE(again);
        // Compares the mixes and not the code texts, since a pasted text need not be spelled the
        // way Encode writes it.
        ASSERT_TRUE(*again == *mix);
        for (const auto& slot : mix->slots) ASSERT_LT(slot.character, 20);
      },
      LoadCorpus("mix-code"));
  EXPECT_GT(tried, 100);
}

}  // namespace
