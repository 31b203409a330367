// The content tables as the game reads them: the generated character and item tables, their lookups, and
// the content configuration's references.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "Audio/AudioNames.h"
#include "GameData/CharacterResourceData.h"
#include "GameData/GameConfig.h"
#include "GameData/ItemResourceData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Support/EngineFixture.h"

namespace {

using Korvel::Audio::HorrorBeatOf;
using Korvel::Audio::NormalBeatOf;

// Checks the generated table against the naming functions of the audio code and against real asset
// files, so a table generated from stale data shows up here.
TEST(CharacterTableTest, TheGeneratedTableHoldsTwentyCharactersInIndexOrderWithTheirLoopsAndAssets) {
  auto table = CharacterResourceData::Load("CharacterResourceData");
  ASSERT_NE(table, nullptr);
  // Keys are compared as an ordered list, so a gap, an extra key or a different order fails, and
  // not just a wrong count.
  std::vector<int> keys = table->ListCharacterResourceInfo.Keys();
  std::vector<int> expected(20);
  for (int k = 0; k < 20; ++k) expected[k] = k;
  EXPECT_EQ(keys, expected) << "the picker builds one item per key 0 … n−1";

  for (int k = 0; k < 20; ++k) {
    const CharacterResourceInfo* info = table->GetCharacterResourceInfo(k);
    ASSERT_NE(info, nullptr) << k;
    EXPECT_FALSE(info->Name.empty()) << k;
    // The loop names must agree with NormalBeatOf and HorrorBeatOf for the same index; a row
    // shifted by one would play another character's loop.
    EXPECT_EQ(info->audioBeatName, NormalBeatOf(k)) << info->Name;
    EXPECT_EQ(info->audioBeatHorrorName, HorrorBeatOf(k)) << info->Name;
    // Two equal paths would show the same picture in both modes.
    EXPECT_NE(info->IconSelectBeat.path(), info->IconSelectBeatHorror.path()) << info->Name;
  }

  // One character through the loaders the screens use.
  const CharacterResourceInfo* first = table->GetCharacterResourceInfo(0);
  // Get resolves the path and loads the asset, so from here the files themselves are tested and
  // not just the references.
  auto icon = first->IconSelectBeat.Get();
  auto horrorIcon = first->IconSelectBeatHorror.Get();
  auto skeleton = first->DataAssetFollowBeat.Get();
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(horrorIcon, nullptr);
  ASSERT_NE(skeleton, nullptr);
  EXPECT_GT(icon->size().x, 0);
  // The skin and animation names are part of the content's contract: a skeleton exported under
  // other names would load and still fail here.
  EXPECT_NE(skeleton->FindSkin("S1"), nullptr);
  EXPECT_NE(skeleton->FindAnimation("animation2"), nullptr);

  auto empty = table->DefaultDataAsset.Get();
  ASSERT_NE(empty, nullptr) << table->DefaultDataAsset.path();
  EXPECT_NE(empty->FindSkin("default"), nullptr);
  EXPECT_NE(empty->FindAnimation("idle"), nullptr);
}

// Lookup goes by key and not by position. A small table with a gap at 1 tells the two apart.
TEST(CharacterTableTest, AKeyTheTableLacksYieldsNoEntry) {
  auto table = CharacterResourceData::FromJson(nlohmann::json::parse(R"({"ListCharacterResourceInfo": {"list": [
      {"key": 0, "value": {"Name": "Bongo", "audioBeatName": 8, "audioBeatHorrorName": 36}},
      {"key": 2, "value": {"Name": "Kiko", "DataAssetFollowBeat": "Skeletons/Kiko/Kiko"}}]}})"),
                                               "gap");
  ASSERT_NE(table, nullptr);
  // 1 is the gap, where a lookup by position would return Kiko; 3 lies past the last key, -1 is
  // below the first and 20 is far outside.
  for (int missing : {1, 3, -1, 20}) EXPECT_EQ(table->GetCharacterResourceInfo(missing), nullptr) << missing;
  ASSERT_NE(table->GetCharacterResourceInfo(2), nullptr);
  EXPECT_EQ(table->GetCharacterResourceInfo(2)->Name, "Kiko");
  // Entry 2 has no audioBeatName in the JSON, so the field keeps the value of a new record instead
  // of taking over the 8 from entry 0.
  EXPECT_EQ(table->GetCharacterResourceInfo(2)->audioBeatName, Korvel::Audio::eSoundName::None) << "absent: fresh";
  EXPECT_FALSE(table->GetCharacterResourceInfo(0)->DataAssetFollowBeat.IsSet());
  EXPECT_FALSE(table->DefaultDataAsset.IsSet());

  auto generated = CharacterResourceData::Load("CharacterResourceData");
  ASSERT_NE(generated, nullptr);
  // The generated keys run from 0 to 19, so 20 is the first index past the end.
  EXPECT_EQ(generated->GetCharacterResourceInfo(20), nullptr);
}

// An unset reference and a path without a file both yield null; the log is what tells an intended
// blank from lost content.
TEST(CharacterTableTest, AnEmptyReferenceGivesNothingQuietlyAndAMissingFileIsLogged) {
  Engine::Resources::ClearCache();  // the store logs a missing file once per process otherwise
  Engine::LogCapture log;
  AssetRef<Engine::UI::Sprite> none;
  EXPECT_EQ(none.Get(), nullptr);
  // Checked before the missing path is tried, since the same capture goes on collecting lines from
  // there.
  EXPECT_TRUE(log.Lines().empty());

  AssetRef<Engine::UI::Sprite> missing(std::string("Images/Icons/NoSuchIcon"));
  EXPECT_EQ(missing.Get(), nullptr);
  EXPECT_TRUE(log.ContainsSubstring("Images/Icons/NoSuchIcon"));
  EXPECT_EQ(CharacterResourceData::Load("NoSuchCharacterTable"), nullptr);
  EXPECT_TRUE(log.ContainsSubstring("NoSuchCharacterTable"));
}

// Types may repeat in the list. Both lookups stop at the first match, so the index and the record
// always describe the same entry.
TEST(ItemTableTest, LookupsFindTheFirstEntryOfATypeAndNothingForATypeWithoutOne) {
  auto table = ItemResourceData::FromJson(nlohmann::json::parse(R"({"listItemResource": [
      {"nameItem": "Coin", "type": 1}, {"nameItem": "Key", "type": 13}, {"nameItem": "Coin again", "type": 1}]})"),
                                          "items");
  ASSERT_NE(table, nullptr);
  // Coin stands at positions 0 and 2; the expected 0 and the name "Coin", not "Coin again", show
  // that the first one wins.
  EXPECT_EQ(table->GetIndexItemByType(ItemResourceType::Coin), 0);
  EXPECT_EQ(table->GetItemResourceInfo(ItemResourceType::Coin)->nameItem, "Coin");
  EXPECT_EQ(table->GetIndexItemByType(ItemResourceType::Key), 1);
  EXPECT_EQ(table->GetItemResourceInfo(ItemResourceType::Key)->nameItem, "Key");
  for (ItemResourceType absent : {ItemResourceType::None, ItemResourceType::Diamond, ItemResourceType::Hammer}) {
    EXPECT_EQ(table->GetItemResourceInfo(absent), nullptr) << Engine::EnumName(absent);
    // -1 is the answer for an absent type, so a caller has to test the index before using it on
    // the list.
    EXPECT_EQ(table->GetIndexItemByType(absent), -1) << Engine::EnumName(absent);
  }
}

TEST(ItemTableTest, TheGeneratedTableShowsBothCurrenciesAndEveryIconLoads) {
  auto table = ItemResourceData::Load("ItemResourceData");
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->GetItemResourceInfo(ItemResourceType::Coin), nullptr);
  ASSERT_NE(table->GetItemResourceInfo(ItemResourceType::Diamond), nullptr);
  // Every row is walked, so a newly added item without a loadable icon or without big icons fails
  // here under its own name.
  for (const ItemResourceInfo& item : table->listItemResource) {
    EXPECT_NE(item.icon.Get(), nullptr) << item.nameItem;
    EXPECT_FALSE(item.listIconBig.empty()) << item.nameItem;
    for (const auto& big : item.listIconBig) EXPECT_NE(big.Get(), nullptr) << item.nameItem;
  }
}

// One bad field refuses the whole table: the result is null and not a list with the bad row left
// out.
TEST(ItemTableTest, AMalformedTableIsRefusedWithOneLineNamingIt) {
  Engine::LogCapture log;
  // "type" is a word here where the tables above use numbers, which is what makes the read fail.
  EXPECT_EQ(ItemResourceData::FromJson(nlohmann::json::parse(R"({"listItemResource": [{"type": "Gold"}]})"), "broken"),
            nullptr);
  // ASSERT, because the next line indexes the first entry. One line exactly means the failure
  // isn't reported again further up.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
  EXPECT_TRUE(log.ContainsSubstring("Table broken: ")) << log.Lines()[0].text;
}

// Uses the engine fixture without a profile folder, since these references need no saved data.
class GameConfigTest : public TestSupport::EngineTest {};

TEST_F(GameConfigTest, WakingReadsTheReferencesTheGameConfigTableNamesAndKeepsOnesSetBefore) {
  // Outside a build scope the component wakes within AddComponent, so the paths can be read on the
  // next line.
  GameConfig* plain = Engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
  EXPECT_EQ(plain->CharacterResourceData.path(), "CharacterResourceData");
  EXPECT_EQ(plain->GuessVoiceQuestionData.path(), "GuessVoiceQuestionData");
  EXPECT_EQ(plain->GuessEmojiQuestionData.path(), "GuessEmojiQuestionData");
  ASSERT_NE(plain->CharacterResourceData.Get(), nullptr);
  EXPECT_EQ(plain->CharacterResourceData.Get()->ListCharacterResourceInfo.Count(), 20);
  // Clears the first configuration before a second is created; `plain` must not be used after
  // this.
  Engine::Runtime::Reset();

  auto own = std::make_shared<CharacterResourceData>();
  GameConfig* preset = nullptr;
  {
    // The scope holds back waking until the block closes. Without it the component would wake
    // before `own` is assigned, and the case of a reference set beforehand would not be tested.
    Engine::BuildScope build;
    preset = Engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
    preset->CharacterResourceData = AssetRef<CharacterResourceData>(own);
  }
  EXPECT_EQ(preset->CharacterResourceData.Get(), own);
  // The rule works per reference: setting one by hand doesn't stop the others from being filled
  // from the table.
  EXPECT_EQ(preset->GuessVoiceQuestionData.path(), "GuessVoiceQuestionData");
}

}  // namespace
