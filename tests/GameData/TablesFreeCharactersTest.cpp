// The content configuration's unlock rules: the free-character pass at start-up and the ad mark.
#include <gtest/gtest.h>

#include <vector>

#include "GameData/TablesFixture.h"

namespace TablesTests {
namespace {

// A plain alias of the tables fixture, so the unlock rules report under a suite name of their own.
class FreeCharacterTest : public TablesTest {};

TEST_F(FreeCharacterTest, AFreeNormalCharacterIsUnlockedForTheNormalModeOnlyOnceTheRemoteValuesArrive) {
  // The shipped defaults want an ad for character 3; the server makes it free in the normal list only.
  Serve(R"({"ItemBeatCharacterConfig": {"listItemBeatCharacter": [{"Id": 3, "RewardAdCount": 0},
                                                                {"Id": 4, "RewardAdCount": 2}]},
            "ItemBeatHorrorCharacterConfig": {"listItemBeatCharacter": [{"Id": 3, "RewardAdCount": 1}]}})");
  // Holding the fetch keeps the service in its waiting state for the ten frames below, so the
  // defaults and the served values can be seen one after the other.
  Firebase::Testing::SetFetchOutcome(Firebase::Testing::FetchOutcome::Hold);
  auto [profile, remote, config] = MakeServices(List({{3, 1}}), List({{3, 1}}), Characters(5));

  for (int i = 0; i < 10; ++i) Frame();
  ASSERT_FALSE(RemoteDataArrived());
  EXPECT_FALSE(profile->CheckCharacterBeatUnlock(3, GameModeName::beat_normal)) << "waiting for the remote values";
  EXPECT_TRUE(config->IsCharacterBeatRewardAd(3, GameModeName::beat_normal)) << "the defaults' ad mark meanwhile";

  Firebase::Testing::ReleaseHeldFetches();
  ASSERT_TRUE(FramesUntilRemoteData());
  // Frame steps the engine first and waits for completions after, so the arrival flag can turn
  // true behind the step. One more frame lets the pass see it.
  Frame();
  EXPECT_EQ(profile->ListCharacterBeatUnlockedID(), (std::vector<int>{3}));
  EXPECT_TRUE(profile->ListCharacterBeatHorrorUnlockedID().empty());
  // Read from the file straight after the pass, with no save call in between; an unlock kept just
  // in memory would fail here.
  EXPECT_EQ(Stored("ListCharacterBeatUnlockedID"), R"({"value":[3]})") << "written through at once";
  EXPECT_EQ(Stored("ListCharacterBeatHorrorUnlockedID"), R"({"value":[]})");
  // Character 3 now has count 0 in the normal list and is unlocked there, while its horror count
  // of 1 still asks for an ad.
  EXPECT_FALSE(config->IsCharacterBeatRewardAd(3, GameModeName::beat_normal));
  EXPECT_TRUE(config->IsCharacterBeatRewardAd(3, GameModeName::beat_horror));
}

TEST_F(FreeCharacterTest, ThePassOnlyAddsAndSkipsIndexesTheCharacterTableLacks) {
  // 7 is free but the table has 0-4; -1 counts as free; 4 wants an ad but was unlocked by one earlier.
  auto [profile, remote, config] =
      MakeServices(List({{1, 0}, {7, 0}, {2, -1}, {4, 1}}), List({{0, 0}, {9, 0}, {1, 3}}), Characters(5));
  // Unlocked before the first frame, so the pass finds 4 already in the list and has to leave it
  // there.
  profile->UnlockCharacterBeat(4, GameModeName::beat_normal);

  ASSERT_TRUE(FramesUntilRemoteData());
  Frame();
  // The comparison covers order too: 4 was there first, then 1 (count 0) and 2 (count -1) are
  // appended in list order. 7 has count 0 but no table entry.
  EXPECT_EQ(profile->ListCharacterBeatUnlockedID(), (std::vector<int>{4, 1, 2}));
  // 0 is free and in the table, 9 is free but outside 0-4, and 1 has a count of 3.
  EXPECT_EQ(profile->ListCharacterBeatHorrorUnlockedID(), (std::vector<int>{0}));
}

TEST_F(FreeCharacterTest, WithoutACharacterTableNothingIsUnlockedAndTheReasonIsLogged) {
  Engine::LogCapture log;
  auto [profile, remote, config] = MakeServices(List({{0, 0}}), List({{0, 0}}), nullptr);
  // Assigned after MakeServices has closed its build scope, when the component has already woken,
  // so waking can't replace the name that leads to no table.
  config->CharacterResourceData = AssetRef<CharacterResourceData>("NoSuchTable");
  ASSERT_TRUE(FramesUntilRemoteData());
  Frame();
  EXPECT_TRUE(profile->ListCharacterBeatUnlockedID().empty());
  EXPECT_TRUE(profile->ListCharacterBeatHorrorUnlockedID().empty());
  // The whole line is matched, mode name included, so the text and the mode it reports are both
  // part of what is checked.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "GameConfig: no character table; no free character unlocked for beat_normal"));
}

// One row of the ad-mark table; `why` is printed when the row fails, so it should state the rule
// the row stands for.
struct RewardAdCase {
  int id;
  GameModeName mode;
  bool expected;
  const char* why;
};

// The mark is true when the id has a count above 0 in the list the mode reads and the character
// isn't unlocked. An id absent from that list gives false.
TEST_F(FreeCharacterTest, TheAdMarkNeedsAPositiveCountInTheModesListAndNoUnlock) {
  auto [profile, remote, config] = MakeServices(List({{0, 0}, {1, 2}, {2, 1}}), List({{0, 3}, {1, 0}}), Characters(5));
  // Character 2 has a count of 1, so without this unlock its row below would expect true.
  profile->UnlockCharacterBeat(2, GameModeName::beat_normal);
  // No frame has run: the pass has not started, so only the rule itself is seen here.
  const RewardAdCase cases[] = {
      {0, GameModeName::beat_normal, false, "free in the normal list"},
      {1, GameModeName::beat_normal, true, "a count above 0, still locked"},
      {2, GameModeName::beat_normal, false, "already unlocked"},
      {3, GameModeName::beat_normal, false, "in no list"},
      {0, GameModeName::beat_horror, true, "the horror list has its own counts"},
      {1, GameModeName::beat_horror, false, "free in the horror list"},
      {2, GameModeName::beat_horror, false, "not in the horror list"},
      {0, GameModeName::guess_voice, true, "every mode but beat_normal reads the horror list"},
      {1, GameModeName::guess_voice, false, "every mode but beat_normal reads the horror list"},
  };
  // EXPECT and not ASSERT, so one wrong row doesn't hide the rows after it.
  for (const auto& c : cases)
    EXPECT_EQ(config->IsCharacterBeatRewardAd(c.id, c.mode), c.expected)
        << "id " << c.id << " in " << Engine::EnumName(c.mode) << ": " << c.why;
}

}  // namespace
}  // namespace TablesTests
