// The sound and music names: their values are fixed by the data, and every character loop name has its
// clip in the content build (the names key the audio table).
#include <gtest/gtest.h>

#include "Audio/AudioNames.h"
#include "Platform/Engine/Resources.h"

using Korvel::Audio::eMusicName;
using Korvel::Audio::eSoundName;

namespace {

struct NameCase {
  const char* name;
  int value;
};

TEST(AudioNames, MembersHaveTheirFixedValues) {
  EXPECT_EQ(Engine::EnumCount<eSoundName>(), 56u);
  EXPECT_EQ(Engine::EnumCount<eMusicName>(), 2u);
  EXPECT_EQ(Engine::EnumToUnderlying(eMusicName::BGM), 1);
  const NameCase table[] = {{"None", 0},          {"ButtonClick", 1},      {"CollectDiamond", 3},
                            {"SuccessReward", 7}, {"BongoBeatNormal", 8},  {"SizzleBeatNormal", 27},
                            {"SpendCoin", 28},    {"EarnCoin", 30},        {"ClockCountdown", 32},
                            {"CardShuffle", 35},  {"BongoBeatHorror", 36}, {"SizzleBeatHorror", 55}};
  for (const auto& row : table) {
    auto value = Engine::EnumFromName<eSoundName>(row.name);
    ASSERT_TRUE(value.has_value()) << row.name;
    EXPECT_EQ(Engine::EnumToUnderlying(*value), row.value) << row.name;
  }
}

TEST(AudioNames, CharacterKHasNormalLoopEightPlusKAndHorrorLoopThirtySixPlusK) {
  for (int k = 0; k < Korvel::Audio::kCharacterCount; ++k) {
    const std::string normal = Engine::EnumName(Korvel::Audio::NormalBeatOf(k));
    const std::string horror = Engine::EnumName(Korvel::Audio::HorrorBeatOf(k));
    EXPECT_EQ(Engine::EnumToUnderlying(Korvel::Audio::NormalBeatOf(k)), 8 + k);
    EXPECT_EQ(Engine::EnumToUnderlying(Korvel::Audio::HorrorBeatOf(k)), 36 + k);
    ASSERT_TRUE(normal.ends_with("BeatNormal")) << normal;
    EXPECT_EQ(horror, normal.substr(0, normal.size() - 6) + "Horror") << "the same character in both ranges";
    // The content build names its loops after the roster, in the same order.
    EXPECT_FALSE(Engine::Resources::Resolve("Sounds/Beat/" + normal, {".ogg", ".wav"}).empty()) << normal;
    EXPECT_FALSE(Engine::Resources::Resolve("Sounds/Beat/" + horror, {".ogg", ".wav"}).empty()) << horror;
  }
  EXPECT_EQ(Korvel::Audio::NormalBeatOf(20), eSoundName::None);
  EXPECT_EQ(Korvel::Audio::HorrorBeatOf(-1), eSoundName::None);
}

}  // namespace
