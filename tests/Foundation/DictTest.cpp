// The keyed dictionary: its add rule, and the pair list it is stored as.
#include <gtest/gtest.h>

#include <utility>

#include <set>
#include <stdexcept>
#include <string>

#include "Analytics/AnalyticID.h"
#include "Foundation/Dict.h"
#include "Platform/Engine/Log.h"

using Korvel::Helper::Dict;

namespace {

using IntDict = Dict<int, std::string>;

// Checks Dict both as a keyed map and as the list of pairs it is stored as. WithKeys fills a
// dictionary in the given order with values made from the keys, so 3 holds "v3" and a value that
// ends up under the wrong key shows at once. The mirroring tests call OnBeforeSerialize and
// OnAfterDeserialize by hand, with list changed beforehand to put the two forms out of step.
IntDict WithKeys(std::initializer_list<int> keys) {
  IntDict d;
  for (int k : keys) d.Add(k, "v" + std::to_string(k));
  return d;
}

TEST(DictTest, AddingAPresentKeyLogsAndKeepsTheOldValue) {
  IntDict d = WithKeys({3});
  Engine::LogCapture log;
  d.Add(3, "new");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The dictionary already contains the key 3"));
  EXPECT_EQ(d[3], "v3");
  EXPECT_EQ(d.Count(), 1);
}

TEST(DictTest, EnumerationKeysAreNamedInTheDuplicateMessage) {
  Dict<AnalyticID::GameModeName, int> d;
  d.Add(AnalyticID::GameModeName::beat_horror, 1);
  Engine::LogCapture log;
  d.Add(AnalyticID::GameModeName::beat_horror, 2);
  EXPECT_TRUE(log.Contains("The dictionary already contains the key beat_horror"));
}

TEST(DictTest, LookupOfAMissingKeyIsTheCallersError) {
  IntDict d = WithKeys({1});
  EXPECT_THROW(std::string read = d[2], std::out_of_range);
  EXPECT_THROW((void)std::as_const(d)[2], std::out_of_range);
  std::string out = "untouched";
  EXPECT_FALSE(d.TryGetValue(2, out));
  // A failed TryGetValue leaves the output as it was, so a caller may put a default there first.
  EXPECT_EQ(out, "untouched");
  d.SetElementAtKey(2, "set");
  EXPECT_EQ(d.GetElementAtKey(2), "set");
  d.SetElementAtKey(2, "replaced");
  EXPECT_EQ(d[2], "replaced");
}

TEST(DictTest, AssigningThroughTheIndexerInsertsOrReplaces) {
  IntDict d = WithKeys({1});
  d[3] = "three";
  d[1] = "one";
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(d.Keys(), (std::vector<int>{1, 3})) << "a new key goes last, a replaced one keeps its place";
  EXPECT_EQ(d.GetElementAtKey(1), "one");
  EXPECT_EQ(d[3], "three");
  // The arrow works on the string inside the dictionary, which is why the later read sees
  // "three!".
  d[3]->append("!");
  EXPECT_EQ(d.GetElementAtKey(3), "three!") << "the indexer reaches the stored value, not a copy";
}

TEST(DictTest, PairOperationsUseTheKeyOnlyForRemovalButBothForContains) {
  IntDict d = WithKeys({1, 2});
  EXPECT_TRUE(d.Contains(IntDict::KeyValuePair{1, "v1"}));
  EXPECT_FALSE(d.Contains(IntDict::KeyValuePair{1, "other"}));
  EXPECT_TRUE(d.Contains(std::string("v2")));
  // The value in the pair does not match the stored "v1", yet the entry goes, because removal
  // looks at the key alone.
  EXPECT_TRUE(d.Remove(IntDict::KeyValuePair{1, "whatever"}));
  EXPECT_FALSE(d.ContainsKey(1));
  EXPECT_EQ(d.Keys(), (std::vector<int>{2}));
}

TEST(DictTest, RemovalKeepsTheOthersReachable) {
  IntDict d = WithKeys({1, 2, 3, 4});
  d.Remove(2);
  EXPECT_EQ(d.Keys(), (std::vector<int>{1, 3, 4}));
  // Removing 2 moves key 4 from fourth place to third, so a lookup that relied on the old position
  // would miss it or answer the wrong value.
  EXPECT_EQ(d[4], "v4");
  d.Add(2, "back");
  EXPECT_EQ(d[2], "back");
}

TEST(DictTest, MirroringFiveEntriesIntoAListOfEightLeavesExactlyFivePairs) {
  IntDict d = WithKeys({10, 11, 12, 13, 14});
  // The list starts longer than the map and full of stale pairs, so mirroring has to overwrite the
  // first five and cut off the other three.
  d.list.resize(8, IntDict::_SerialKVPair{99, "stale"});
  d.OnBeforeSerialize();
  ASSERT_EQ(d.list.size(), 5u);
  std::set<int> keys;
  for (const auto& pair : d.list) {
    keys.insert(pair.key);
    EXPECT_EQ(pair.value, "v" + std::to_string(pair.key));
  }
  EXPECT_EQ(keys, (std::set<int>{10, 11, 12, 13, 14}));
}

TEST(DictTest, MirroringGrowsTheListWhenItIsShort) {
  IntDict d = WithKeys({1, 2, 3});
  d.list.resize(1);
  d.OnBeforeSerialize();
  EXPECT_EQ(d.list.size(), 3u);
}

TEST(DictTest, RebuildingFromRepeatedKeysKeepsTheFirstPairWithoutAMessage) {
  IntDict d = WithKeys({5});
  // Key 1 appears twice, and the first pair wins as it does with Add, but without the error that
  // Add logs.
  d.list = {{1, "first"}, {2, "two"}, {1, "second"}};
  Engine::LogCapture log;
  d.OnAfterDeserialize();
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(d[1], "first");
  EXPECT_FALSE(d.ContainsKey(5)) << "the map is cleared before the rebuild";
}

TEST(DictTest, JsonIsThePairListWithEnumerationKeysAsIntegers) {
  Dict<AnalyticID::GameModeName, int> d;
  d.Add(AnalyticID::GameModeName::guess_voice, 7);
  d.Add(AnalyticID::GameModeName::beat_normal, 2);
  // Pairs are written in the order added, 4 before 1, not sorted by key. The keys are the numeric
  // values of the enumeration, so renumbering it would change the meaning of data already stored.
  EXPECT_EQ(nlohmann::json(d).dump(), R"({"list":[{"key":4,"value":7},{"key":1,"value":2}]})");

  Dict<AnalyticID::GameModeName, int> back;
  // Reading JSON follows the same rule for repeated keys: the pair with value 5 stays and the one
  // with 6 is dropped.
  ASSERT_TRUE(Engine::Json::TryParse(R"({"list":[{"key":1,"value":5},{"key":1,"value":6}]})", back));
  EXPECT_EQ(back.Count(), 1);
  EXPECT_EQ(back[AnalyticID::GameModeName::beat_normal], 5);
}

TEST(DictTest, GetRandomElementAnswersEveryEntryInTime) {
  IntDict d = WithKeys({1, 2, 3});
  std::set<int> seen;
  // The loop stops once all three keys are seen. If they are equally likely, missing one in 200
  // draws has a chance of about 3 × (2/3)^200, which is practically zero.
  for (int i = 0; i < 200 && seen.size() < 3; ++i) seen.insert(d.GetRandomElement().first);
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

}  // namespace
