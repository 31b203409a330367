// Collection helpers, number abbreviation and the cyclic reader.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/AbbrevationUtility.h"
#include "Foundation/CircularArray.h"
#include "Foundation/Dict.h"
#include "Foundation/Utility.h"

using Korvel::Utility;

namespace {

// Exercises free-standing helpers on small inputs: number abbreviation from a table, random
// helpers by repeated sampling, and collection helpers by exact results. The random tests gather
// distinct outcomes in a set and compare the whole set, so a forbidden outcome fails as surely as
// a missing one. The failure cases also check what the target holds after the exception.
struct AbbreviationCase {
  int number;
  const char* text;
};

class AbbreviateNumberTest : public ::testing::TestWithParam<AbbreviationCase> {};

TEST_P(AbbreviateNumberTest, OneTruncatedDigitAfterThePoint) {
  EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(GetParam().number), GetParam().text);
}

// The digit is cut, not rounded: 1999 gives 1.9K, and 999999 stays 999.9K instead of becoming
// 1.0M. INT_MIN is included because its negation does not fit in an int.
INSTANTIATE_TEST_SUITE_P(Table, AbbreviateNumberTest,
                         ::testing::Values(AbbreviationCase{0, "0"}, AbbreviationCase{999, "999"},
                                           AbbreviationCase{1000, "1.0K"}, AbbreviationCase{1999, "1.9K"},
                                           AbbreviationCase{12345, "12.3K"}, AbbreviationCase{999999, "999.9K"},
                                           AbbreviationCase{1000000, "1.0M"}, AbbreviationCase{INT_MAX, "2.1B"},
                                           AbbreviationCase{-1500, "-1.5K"}, AbbreviationCase{INT_MIN, "-2.1B"}));

// Every outcome of many shuffles of a small list.
std::set<std::vector<char>> Outcomes(std::vector<char> start, int rounds = 300) {
  std::set<std::vector<char>> seen;
  for (int i = 0; i < rounds; ++i) {
    // Each round starts from a fresh copy, so an outcome is the result of one shuffle and not of
    // several in a row.
    std::vector<char> list = start;
    Utility::Shuffle(list);
    seen.insert(list);
  }
  return seen;
}

TEST(ShuffleTest, NoElementKeepsItsPlace) {
  EXPECT_EQ(Outcomes({'A', 'B'}), (std::set<std::vector<char>>{{'B', 'A'}}));
  // Of the six orders of three elements only BCA and CAB move every element. The many rounds are
  // there so that both turn up.
  EXPECT_EQ(Outcomes({'A', 'B', 'C'}), (std::set<std::vector<char>>{{'B', 'C', 'A'}, {'C', 'A', 'B'}}))
      << "only the two single cycles, and both of them";
  // A single element has nowhere to go, so it is the exception to the rule; an empty list must
  // simply come back empty.
  EXPECT_EQ(Outcomes({'A'}), (std::set<std::vector<char>>{{'A'}}));
  EXPECT_EQ(Outcomes({}), (std::set<std::vector<char>>{{}}));
}

TEST(GetRandomTest, EmptyOrAbsentCollectionsGiveTheDefault) {
  EXPECT_EQ(Utility::GetRandom(std::vector<int>{}), 0);
  const std::vector<std::string>* absent = nullptr;
  EXPECT_EQ(Utility::GetRandom(absent), "");
}

TEST(GetRandomTest, EveryElementComesUp) {
  const std::vector<int> values{4, 5, 6};
  std::set<int> seen;
  // Stops as soon as all three values have been seen; the cap of 300 draws ends the loop if one
  // never comes.
  for (int i = 0; i < 300 && seen.size() < 3; ++i) seen.insert(Utility::GetRandom(&values));
  EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
}

TEST(AddElementToArrayTest, PutsTheElementInFrontOfACopy) {
  const std::vector<std::string> original{"x", "y"};
  EXPECT_EQ(Utility::AddElementToArray(original, std::string("z")), (std::vector<std::string>{"z", "x", "y"}));
  // The result is a new vector, so the caller's own must stay as it was.
  EXPECT_EQ(original, (std::vector<std::string>{"x", "y"}));
}

TEST(AddRangeTest, ADuplicateKeyFailsAfterThePairsBeforeIt) {
  // The pair a is added, b collides and throws, and c is never reached. Nothing is rolled back,
  // and b keeps its old value 0 instead of taking 2.
  std::map<std::string, int> target{{"b", 0}};
  const std::vector<std::pair<std::string, int>> source{{"a", 1}, {"b", 2}, {"c", 3}};
  EXPECT_THROW(Utility::AddRange(&target, &source), std::invalid_argument);
  EXPECT_EQ(target, (std::map<std::string, int>{{"a", 1}, {"b", 0}}));
}

TEST(AddRangeTest, AbsentArgumentsAreNamed) {
  std::map<std::string, int> target;
  const std::vector<std::pair<std::string, int>> source;
  // Typed null pointers tell the call which kinds of target and source are meant.
  std::map<std::string, int>* noTarget = nullptr;
  const std::vector<std::pair<std::string, int>>* noSource = nullptr;
  try {
    Utility::AddRange(noTarget, &source);
    // Reached only when nothing was thrown; without it the test would pass silently in that case.
    ADD_FAILURE() << "no failure for an absent target";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "target");
  }
  try {
    Utility::AddRange(&target, noSource);
    ADD_FAILURE() << "no failure for an absent source";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "source");
  }
}

TEST(AddRangeTest, AppendsToPairListsAndDicts) {
  std::vector<std::pair<std::string, int>> list{{"a", 1}};
  // Repeats the key already in the list on purpose: a list of pairs accepts duplicates, so it
  // grows to two entries where a map would throw.
  const std::vector<std::pair<std::string, int>> more{{"a", 2}};
  Utility::AddRange(&list, &more);
  EXPECT_EQ(list.size(), 2u);

  Korvel::Helper::Dict<std::string, int> dict;
  Utility::AddRange(&dict, &more);
  EXPECT_EQ(dict["a"], 2);
}

TEST(CircularArrayTest, CyclesThroughTheElements) {
  KorvelSDK::Runtime::Core::Utils::CircularArray<int> cycle({10, 11, 12});
  ASSERT_TRUE(cycle.IsValid());
  std::vector<int> got;
  // Four reads over three elements, so the last one has to wrap around to 10.
  for (int i = 0; i < 4; ++i) got.push_back(cycle.GetNextValue());
  EXPECT_EQ(got, (std::vector<int>{10, 11, 12, 10}));
  EXPECT_FALSE(KorvelSDK::Runtime::Core::Utils::CircularArray<int>({}).IsValid());
}

}  // namespace
