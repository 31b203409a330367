/*
 * Checks the remote records without an engine or a store: how received text is cleaned, how a
 * version list is judged, and how records are read from and written to JSON. The cases are
 * independent and share no state. Together they fix the rules the store relies on when it replaces
 * a record: missing members become fresh values, a failed read changes nothing, and written text
 * follows declaration order.
 */
#include <string>
#include <vector>

#include "FirebaseServices/APIExtention.h"
#include "FirebaseServices/RemoteRecords.h"
#include "gtest/gtest.h"

namespace {

using namespace Korvel::FirebaseService;

TEST(RemoteRecords, CorrectStringDropsCarriageReturnsAndTurnsEmptyIntoNothing) {
  struct Case {
    std::optional<std::string_view> in;
    std::optional<std::string> out;
  };
  // Emptiness is judged before the carriage returns are dropped: "" gives nothing, while "\r" is
  // not empty on arrival and gives an empty string.
  const Case cases[] = {
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {"{\"CanShow\":true}", "{\"CanShow\":true}"},
      {"{\r\n  \"a\": 1\r\n}\r\n", "{\n  \"a\": 1\n}\n"},
      {"\r", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(APIExtention::CorrectString(c.in), c.out) << c.in.value_or("<null>");
}

TEST(RemoteRecords, ListVersionDecidesWhetherANewerVersionExists) {
  struct Case {
    std::vector<std::string> list;
    const char* running;
    bool newer;
  };
  // Versions are matched as whole text, not compared by size. Running 1.1 with 1.1 and 1.2 listed
  // is not outdated, whereas 1.3 against a list of 1.2 is, and so is 1.2 against 1.2.0. An empty
  // list announces nothing.
  const Case cases[] = {
      {{}, "1.2", false},       {{"1.2"}, "1.2", false}, {{"1.2"}, "1.3", true}, {{"1.1", "1.2"}, "1.1", false},
      {{"1.2.0"}, "1.2", true},
  };
  for (const Case& c : cases) {
    StoreConfig config;
    config.ListVersion = c.list;
    EXPECT_EQ(IsNewerVersionListed(config, c.running), c.newer) << c.running << " against " << c.list.size();
  }
}

// Members missing from the JSON take a fresh record's values; a wrong type fails the whole record.
TEST(RemoteRecords, MissingMembersTakeFreshValuesAndWrongTypesFail) {
  // The nines differ from a fresh record's zeros, so a 0 afterwards shows the old value was
  // replaced rather than kept.
  RateConfig rate{true, 9, 9, 9};
  ASSERT_TRUE(Engine::Json::TryParse(R"({"CanShow": false})", rate));
  EXPECT_FALSE(rate.CanShow);
  EXPECT_EQ(rate.CountShowBeatMode, 0);
  EXPECT_EQ(rate.CountShowGuessVoiceMode, 0);

  ItemBeatCharacterConfig list;
  ASSERT_TRUE(Engine::Json::TryParse(R"({"listItemBeatCharacter": [{"Id": 3, "RewardAdCount": 1}, {"Id": 4}]})", list));
  ASSERT_EQ(list.listItemBeatCharacter.size(), 2u);
  EXPECT_EQ(list.listItemBeatCharacter[1].Id, 4);
  EXPECT_EQ(list.listItemBeatCharacter[1].RewardAdCount, 0);

  ShowAdConfig show;
  // Set to the opposite of a fresh record's false, so a partly reset record would be noticed.
  show.InterResetBeat = true;
  EXPECT_FALSE(Engine::Json::TryParse(R"({"InterResetBeat": "no"})", show));
  EXPECT_TRUE(show.InterResetBeat) << "a failed read leaves the record as it was";
}

}  // namespace

namespace {

// Records are written member by member in the order they are declared, nested records and lists of them too
// (what --print-remote and the store's logs show), not sorted by name.
TEST(RemoteRecords, MembersAreWrittenInDeclarationOrder) {
  using namespace Korvel::FirebaseService;
  EXPECT_EQ(Engine::Json::ToText(RateConfig{true, 3, 4, 5}),
            R"({"CanShow":true,"CountShowBeatMode":3,"CountShowGuessEmojiMode":4,"CountShowGuessVoiceMode":5})");
  ItemBeatCharacterConfig list;
  // One item, with Id 7 and RewardAdCount 2.
  list.listItemBeatCharacter = {{7, 2}};
  EXPECT_EQ(Engine::Json::ToText(list), R"({"listItemBeatCharacter":[{"Id":7,"RewardAdCount":2}]})");
  // Read back whatever the order.
  RateConfig back;
  // The members arrive shuffled; reading goes by name, and writing restores the declared order.
  ASSERT_TRUE(Engine::Json::TryParse(
      R"({"CountShowGuessVoiceMode":5,"CanShow":true,"CountShowGuessEmojiMode":4,"CountShowBeatMode":3})", back));
  EXPECT_EQ(Engine::Json::ToText(back), Engine::Json::ToText(RateConfig{true, 3, 4, 5}));
}

}  // namespace
