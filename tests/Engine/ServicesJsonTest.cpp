/*
 * Checks how enums and records declared through the THRUMBO_ macros travel to JSON and back. The
 * sample types in Korvel::Sample go through the Enum functions and through Engine::Json's
 * TryParse, ToText, Parse and Dump. An enum is written as its integer and read from an integer or
 * a name. A record is an object keyed by member name, read as a whole or not at all, with absent
 * members taken from the defaults. The last part builds very deep documents to test the depth cap.
 * The tests share no mutable state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Json.h"

// Declared the way the game's folders will: records and enums in their own namespaces.
namespace Korvel::Sample {

// List order matters: EnumValues follows it and not the numbers, so index 3 is Skip (7) and
// Negative (-3) comes last. The jump from 2 to 7 leaves 3 as a value without a name, which
// EnumIsDefined must refuse.
#define SAMPLE_DATA_VALUES(X) \
  X(None, 0)                  \
  X(Coin, 1)                  \
  X(Diamond, 2)               \
  X(Skip, 7)                  \
  X(Negative, -3)
THRUMBO_ENUM(eSample, int, SAMPLE_DATA_VALUES)

#define SAMPLE_SMALL_VALUES(X) X(Low, 0) X(High, 200)
THRUMBO_ENUM(eSmall, unsigned char, SAMPLE_SMALL_VALUES)

struct Item {
  int Id = -1;
  // A default other than zero, so that reading {"Id":4} can be seen to give {4, 2} and not {4, 0}.
  int RewardAdCount = 2;
  bool operator==(const Item&) const = default;
};
// The member names given here become the JSON keys, so renaming a member changes the stored
// format.
THRUMBO_RECORD(Item, Id, RewardAdCount)

struct Config {
  // The tests rely on most of these defaults differing from what a zeroed Config would hold. That
  // tells a member filled from a fresh record apart from one that was merely cleared.
  bool CanShow = true;
  int Count = 5;
  float Interval = 30.5f;
  std::string Link = "https://example.org/game";
  std::vector<std::string> Versions{"1.0.0"};
  std::vector<Item> Items;
  eSample Kind = eSample::Coin;
};
THRUMBO_RECORD(Config, CanShow, Count, Interval, Link, Versions, Items, Kind)

class Holder {
 public:
#define HOLDER_STATE_VALUES(X) X(Idle, 0) X(Busy, 1)
  THRUMBO_CLASS_ENUM(State, int, HOLDER_STATE_VALUES)

  int Visible() const { return hidden_; }
  // Stands inside the class because the listed members are private; it leaves them private to
  // other code, hence Visible().
  THRUMBO_RECORD_INTRUSIVE(Holder, hidden_, state_)

 private:
  int hidden_ = 4;
  State state_ = State::Busy;
};

}  // namespace Korvel::Sample

namespace {

using namespace Korvel::Sample;
using nlohmann::json;

TEST(ServicesJsonEnum, NamesAndValuesComeFromTheOneList) {
  // As static_asserts these also prove that the lookups work in constant expressions; a lookup
  // that needed run-time work would stop the build.
  static_assert(Engine::EnumCount<eSample>() == 5);
  static_assert(Engine::EnumValues<eSample>()[3] == eSample::Skip);
  static_assert(Engine::EnumFindName(eSample::Diamond) == std::string_view("Diamond"));
  static_assert(Engine::EnumFromName<eSample>("Skip") == eSample::Skip);
  static_assert(static_cast<int>(eSample::Negative) == -3);

  struct Case {
    eSample value;
    const char* name;
  };
  const Case cases[] = {{eSample::None, "None"},
                        {eSample::Coin, "Coin"},
                        {eSample::Diamond, "Diamond"},
                        {eSample::Skip, "Skip"},
                        {eSample::Negative, "Negative"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Engine::EnumName(c.value), c.name);
    eSample parsed = eSample::None;
    EXPECT_TRUE(Engine::EnumTryParse(c.name, parsed)) << c.name;
    EXPECT_EQ(parsed, c.value) << c.name;
  }
  auto values = Engine::EnumValues<eSample>();
  EXPECT_EQ(std::vector<eSample>(values.begin(), values.end()),
            (std::vector<eSample>{eSample::None, eSample::Coin, eSample::Diamond, eSample::Skip, eSample::Negative}));
}

TEST(ServicesJsonEnum, UnknownValuesAndNames) {
  EXPECT_EQ(Engine::EnumName(static_cast<eSample>(42)), "42");
  EXPECT_EQ(Engine::EnumName(static_cast<eSample>(-8)), "-8");
  EXPECT_EQ(Engine::EnumName(static_cast<eSmall>(250)), "250");  // a char-sized enum prints a number
  EXPECT_FALSE(Engine::EnumIsDefined(static_cast<eSample>(3)));
  EXPECT_TRUE(Engine::EnumIsDefined(eSample::Skip));

  // Names match exactly: case counts, blanks are not trimmed, a prefix is not enough, and digits
  // are not taken as a value here, although JSON input does accept numbers.
  for (const char* bad : {"coin", "COIN", "", " Coin", "Coin ", "1", "Dia"}) {
    // Starts at Diamond and not at zero, so a failed parse that reset the value to None would
    // show.
    eSample out = eSample::Diamond;
    EXPECT_FALSE(Engine::EnumTryParse(bad, out)) << '"' << bad << '"';
    EXPECT_EQ(out, eSample::Diamond) << "a failed parse leaves the value alone";
  }
}

TEST(ServicesJsonEnum, ClassNestedEnumFindsItsTable) {
  EXPECT_EQ(Engine::EnumName(Holder::State::Busy), "Busy");
  Holder::State s{};
  EXPECT_TRUE(Engine::EnumTryParse("Idle", s));
  EXPECT_EQ(s, Holder::State::Idle);
}

TEST(ServicesJsonEnum, JsonIsTheIntegerValue) {
  EXPECT_EQ(json(eSample::Skip).dump(), "7");
  EXPECT_EQ(json(eSmall::High).dump(), "200");
  EXPECT_EQ(json(Holder::State::Busy).dump(), "1");

  struct Case {
    const char* text;
    bool ok;
    eSample expected;
  };
  // A number is accepted even when no entry has it, so 42 survives a read, while an unknown name
  // is refused. Booleans, null, arrays and fractions are refused rather than converted: true does
  // not become 1, nor 2.5 become 2.
  const Case cases[] = {
      {"2", true, eSample::Diamond},          {"-3", true, eSample::Negative}, {"\"Skip\"", true, eSample::Skip},
      {"42", true, static_cast<eSample>(42)},  // kept as a number; the name reads "42"
      {"\"Nope\"", false, eSample::None},     {"true", false, eSample::None},  {"null", false, eSample::None},
      {"[1]", false, eSample::None},          {"2.5", false, eSample::None},
  };
  for (const Case& c : cases) {
    eSample out = eSample::None;
    EXPECT_EQ(Engine::Json::TryParse(c.text, out), c.ok) << c.text;
    EXPECT_EQ(out, c.expected) << c.text;
  }
}

TEST(ServicesJsonRecord, RoundTripKeepsEveryMember) {
  // Each member gets a value other than its default. A member dropped on the way out or in would
  // come back as the default and fail its check below.
  Config written;
  written.CanShow = false;
  written.Count = -9;
  written.Interval = 0.25f;
  written.Link = "market://details?id=com.x";
  written.Versions = {"1.2.3", "1.2.4"};
  written.Items = {{3, 0}, {7, 1}};
  written.Kind = eSample::Skip;

  const std::string text = Engine::Json::ToText(written);
  EXPECT_NE(text.find("\"Kind\":7"), std::string::npos) << text;

  Config read;
  // Must stop the test on failure, or the checks below would only compare an untouched Config.
  ASSERT_TRUE(Engine::Json::TryParse(text, read));
  EXPECT_EQ(read.CanShow, false);
  EXPECT_EQ(read.Count, -9);
  EXPECT_FLOAT_EQ(read.Interval, 0.25f);
  EXPECT_EQ(read.Link, written.Link);
  EXPECT_EQ(read.Versions, written.Versions);
  EXPECT_EQ(read.Items, written.Items);
  EXPECT_EQ(read.Kind, eSample::Skip);
}

TEST(ServicesJsonRecord, MissingMembersKeepTheFreshRecordsValues) {
  Config out;
  out.Count = 99;  // not a fresh record: a missing member must not keep this
  ASSERT_TRUE(Engine::Json::TryParse(R"({"Link":"x","Items":[{"Id":4}]})", out));
  // Expected values come from a new Config, not from literals, so the defaults above can change
  // without touching this test.
  const Config fresh;
  EXPECT_EQ(out.Link, "x");
  EXPECT_EQ(out.Count, fresh.Count);
  EXPECT_EQ(out.CanShow, fresh.CanShow);
  EXPECT_FLOAT_EQ(out.Interval, fresh.Interval);
  EXPECT_EQ(out.Versions, fresh.Versions);
  EXPECT_EQ(out.Kind, fresh.Kind);
  // The size is asserted first because Items[0] on an empty vector is undefined behaviour.
  ASSERT_EQ(out.Items.size(), 1u);
  EXPECT_EQ(out.Items[0], (Item{4, 2})) << "a nested record takes its own defaults too";

  Config empty;
  ASSERT_TRUE(Engine::Json::TryParse("{}", empty));
  EXPECT_EQ(empty.Link, fresh.Link);
  EXPECT_EQ(empty.Versions, fresh.Versions);
}

TEST(ServicesJsonRecord, WrongTypedOrMalformedInputAnswersFalseAndLeavesTheRecord) {
  // The first eight are objects with one member of the wrong type; note that 1 is no bool and that
  // one bad Id inside Items fails the whole Config. "[]" and "42" are valid JSON but not objects,
  // and the last three do not parse.
  const char* cases[] = {
      R"({"Count":"five"})",
      R"({"CanShow":1})",
      R"({"Link":12})",
      R"({"Versions":"1.0"})",
      R"({"Items":[{"Id":"a"}]})",
      R"({"Items":{"Id":1}})",
      R"({"Kind":"Gold"})",
      R"({"Link":null})",
      "[]",
      "42",
      "{\"Count\":",
      "",
      "not json",
  };
  for (const char* text : cases) {
    Config out;
    // Neither value is a default, so both a half-finished read and a reset to a fresh record would
    // be noticed.
    out.Count = 123;
    out.Link = "kept";
    std::string error;
    EXPECT_FALSE(Engine::Json::TryParse(text, out, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(out.Count, 123) << text;
    EXPECT_EQ(out.Link, "kept") << text;
  }
}

TEST(ServicesJsonRecord, IntrusiveRecordReadsPrivateMembers) {
  Holder h;
  // Only hidden_ is given, so state_ stays Busy and is written as 1 below.
  ASSERT_TRUE(Engine::Json::TryParse(R"({"hidden_":11})", h));
  EXPECT_EQ(h.Visible(), 11);
  EXPECT_EQ(Engine::Json::ToText(h), R"({"hidden_":11,"state_":1})");
}

TEST(ServicesJsonText, ParseAndDumpNeverThrow) {
  EXPECT_FALSE(Engine::Json::Parse("{").has_value());
  EXPECT_EQ(Engine::Json::Parse("[1,2]")->size(), 2u);
  // The byte C3 announces a two-byte character whose second byte is absent. nlohmann's own dump()
  // throws on this by default, so Dump has to replace the broken part.
  json bad = std::string("caf\xC3");  // cut in the middle of a UTF-8 sequence
  std::string text;
  EXPECT_NO_THROW(text = Engine::Json::Dump(bad));
  EXPECT_TRUE(Engine::Json::Parse(text).has_value()) << "the replacement is valid JSON";
}

}  // namespace

namespace {

// Repeats all openers, then all closers: depth 3 gives "[[[]]]". Depth 0 gives an empty text.
std::string Nested(std::size_t depth, const char* open = "[", const char* close = "]") {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += open;
  for (std::size_t i = 0; i < depth; ++i) text += close;
  return text;
}

// Deep documents would overflow the stack in the recursive steps after parsing; the cap turns them down
// up front, and only brackets that nest count.
TEST(ServicesJsonText, NestingBeyondTheCapIsRefusedWithAReason) {
  struct Case {
    std::string name;
    std::string text;
    bool parses;
  };
  // Read from the header so that the boundary cases move along when the cap changes.
  const std::size_t cap = Engine::Json::kMaxDepth;
  std::string objects;
  // Builds cap + 1 objects around the number 1. With a cap of 2 this would be {"a":{"a":{"a":1}}}.
  for (std::size_t i = 0; i < cap + 1; ++i) objects += "{\"a\":";
  objects += "1" + std::string(cap + 1, '}');
  std::string siblings;
  // Ten thousand pairs, yet only two levels deep once wrapped. Each ends in a comma, so the case
  // below adds a last "[]" before closing the outer array.
  for (int i = 0; i < 10000; ++i) siblings += "[],";
  const Case cases[] = {
      {"arrays at the cap", Nested(cap), true},
      {"arrays one past the cap", Nested(cap + 1), false},
      {"seventy thousand arrays", Nested(70000), false},
      {"objects one past the cap", objects, false},
      {"brackets inside a string", "{\"a\": \"" + std::string(100000, '[') + "\"}", true},
      {"escaped quote keeps the string open",
       R"({"a": "\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", true},
      {"many shallow arrays side by side", "[" + siblings + "[]]", true},
  };
  for (const Case& c : cases) {
    std::string error;
    auto parsed = Engine::Json::Parse(c.text, &error);
    EXPECT_EQ(parsed.has_value(), c.parses) << c.name << ": " << error;
    if (!c.parses) {
      EXPECT_EQ(error, "nested deeper than " + std::to_string(cap) + " levels") << c.name;
    }
  }
  // NestingDepth is not bound by the cap: it reports the full depth of a text that Parse refuses.
  EXPECT_EQ(Engine::Json::NestingDepth(Nested(70000)), 70000u);
  Korvel::Sample::Config config;
  EXPECT_FALSE(Engine::Json::TryParse("{\"Items\": " + Nested(500) + "}", config)) << "records read through it too";
}

}  // namespace
