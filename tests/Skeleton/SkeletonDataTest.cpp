// Reading the skeleton format: from the resource store, and the mistakes it refuses.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Skeleton/Skeleton.h"
#include "Platform/Skeleton/SkeletonData.h"
#include "SkeletonFixture.h"
#include "Support/SourceTree.h"

namespace {

using nlohmann::json;
using Skeletal::SkeletonData;

// Builds skeleton data from JSON held in memory, from files under a temporary resource root and
// from the example in the format's README, then checks the parsed result or the logged refusal.
// Bad input makes both FromJson and Load answer null and log the reason, which a LogCapture picks
// up. The refusal cases each spoil one thing in the valid fixture document, so a complaint can be
// tied to its cause. The resource root is shared by the whole program, so the test that changes it
// puts the old one back.
TEST(SkeletonDataTest, FixtureParts) {
  auto data = SkeletonTests::Fixture();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->name(), "fixture");
  // Parents are stored as indices into the same list, and a parent must come before its child, so
  // this index is lower than the bone's own 2.
  EXPECT_EQ(data->bones()[2].parent, 1);
  EXPECT_EQ(data->FindSlot("fx"), 3);
  EXPECT_EQ(data->slots()[3].blend, Skeletal::BlendMode::Additive);
  EXPECT_EQ(data->slots()[1].color, Engine::Color::FromBytes(255, 255, 255, 128));
  ASSERT_NE(data->defaultSkin(), nullptr);
  EXPECT_EQ(data->skins().size(), 3u);
  // Durations: given, or the latest key or event.
  EXPECT_FLOAT_EQ(data->FindAnimation("swing")->duration, 1.0f);
  EXPECT_FLOAT_EQ(data->FindAnimation("wave")->duration, 0.5f);
  // An animation of zero length is valid: it simply holds a pose.
  EXPECT_FLOAT_EQ(data->FindAnimation("pose")->duration, 0.0f);
  // Events sorted by time whatever the file's order.
  EXPECT_EQ(data->FindAnimation("swing")->events.front().name, "tick");
  EXPECT_EQ(data->FindAnimation("fly"), nullptr);
  // An attachment's size defaults to its region's; the body's is given.
  const Skeletal::Skin* s0 = data->FindSkin("S0");
  // Attachments are found by slot index and name id together. Both belong to this data object and
  // have to be looked up in it.
  const auto* hand = s0->GetAttachment(data->FindSlot("hand"), data->AttachmentNameId("hand"));
  ASSERT_NE(hand, nullptr);
  EXPECT_FLOAT_EQ(hand->width, 8);
  // The image is centred on its bone, so a width of 8 puts this corner at x = 4.
  EXPECT_FLOAT_EQ(hand->corners[2].x, 4);
}

// One way to break a valid document. The edit is made in place on a copy private to the test, so
// cases cannot affect each other.
struct Damage {
  const char* label;
  std::function<void(json&)> spoil;
  const char* complaint;  // part of the logged line
};

class RefusedTest : public ::testing::TestWithParam<Damage> {};

TEST_P(RefusedTest, LogsOnceAndAnswersNull) {
  json j = SkeletonTests::FixtureJson();
  GetParam().spoil(j);
  // Capturing starts after the document is prepared, so only lines from the loader are counted.
  Engine::LogCapture capture;
  EXPECT_EQ(SkeletonData::FromJson(j, "spoilt"), nullptr);
  // Exactly one line is allowed: loading stops at the first mistake and does not go on to report
  // problems that follow from it.
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].level, Engine::LogLevel::Error);
  EXPECT_NE(capture.Lines()[0].text.find("Skeleton spoilt: "), std::string::npos);
  EXPECT_NE(capture.Lines()[0].text.find(GetParam().complaint), std::string::npos) << capture.Lines()[0].text;
}

// The large sizes probe number ranges: 4294967296 is one past the largest unsigned 32-bit value
// and 3000000000 is past the largest signed one. Sizes therefore have to be checked before they
// are narrowed to int.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedTest,
    ::testing::Values(
        Damage{"version", [](json& j) { j["version"] = 2; }, "\"version\" must be 1"},
        Damage{"parent_after_child", [](json& j) { std::swap(j["bones"][1], j["bones"][2]); }, "must come before"},
        Damage{"slot_bone", [](json& j) { j["slots"][0]["bone"] = "tail"; }, "unknown bone \"tail\""},
        Damage{"region", [](json& j) { j["skins"]["S0"]["hat"]["hat"]["region"] = "cap"; }, "unknown region \"cap\""},
        Damage{"region_outside", [](json& j) { j["atlas"]["regions"]["body"]["x"] = 60; }, "outside the atlas"},
        Damage{"region_end_past_int",
               [](json& j) {
                 // This x fits in a 32-bit int, but x + width = 2147483700 does not, since the
                 // limit is 2147483647. The bounds check must not let that sum wrap round to a
                 // negative number and pass.
                 j["atlas"]["regions"]["body"]["x"] = 2147483600;
                 j["atlas"]["regions"]["body"]["width"] = 100;
               },
               "outside the atlas"},
        Damage{"region_width_past_int", [](json& j) { j["atlas"]["regions"]["body"]["width"] = 4294967296.0; },
               "outside the atlas"},
        Damage{"region_negative_height", [](json& j) { j["atlas"]["regions"]["body"]["height"] = -5; },
               "outside the atlas"},
        Damage{"atlas_huge", [](json& j) { j["atlas"]["width"] = 3000000000.0; }, "\"width\" and \"height\""},
        Damage{"colour", [](json& j) { j["slots"][0]["color"] = "red"; }, "colour \"red\""},
        Damage{"bezier_x",
               [](json& j) {
                 // The first control x of 1.5 is the fault here. Only x is limited to 0-1, since a
                 // control y may go beyond it to overshoot.
                 j["animations"]["swing"]["bones"]["upper"]["rotate"][0]["curve"] = json::array({1.5, 0, 0.5, 1});
               },
               "0-1"},
        Damage{"same_time", [](json& j) { j["animations"]["swing"]["bones"]["upper"]["rotate"][1]["time"] = 0; },
               "same time"},
        Damage{"draw_order",
               [](json& j) {
                 // "hand" appears twice and "hat" is missing, yet the list still has four names.
                 // Checking the length alone would accept it.
                 j["animations"]["wave"]["drawOrder"][0]["order"] = json::array({"hand", "hand", "body", "fx"});
               },
               "every slot once"},
        Damage{"anim_bone", [](json& j) { j["animations"]["pose"]["bones"]["tail"] = json::object(); },
               "unknown bone \"tail\""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SkeletonDataTest, LoadsFromTheResourceStoreWithItsAtlas) {
  // The process id keeps test programs running at the same time out of each other's folder.
  auto root = std::filesystem::temp_directory_path() / ("skeleton-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Characters" / "Fix");
  {
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before anything loads it.
    std::ofstream(root / "Characters" / "Fix" / "fix.json") << SkeletonTests::FixtureJson().dump();
    std::ofstream(root / "Characters" / "Fix" / "broken.json") << "{ not json";
  }
  const auto previous = Engine::Resources::Root();
  Engine::Resources::SetRoot(root);
  Engine::LogCapture capture;
  auto data = SkeletonData::Load("Characters/Fix/fix");
  ASSERT_NE(data, nullptr);
  // The image name is resolved against the folder of the JSON file, not against the resource root.
  EXPECT_EQ(data->atlas().image, "Characters/Fix/fixture.png");
  EXPECT_EQ(data->atlas().file, root / "Characters" / "Fix" / "fixture.png");
  // This compares pointers: a second load has to return the same object, not an equal copy.
  EXPECT_EQ(SkeletonData::Load("Characters/Fix/fix"), data);  // shared, loaded once
  // A missing image is reported but does not stop the load, unlike the two failures below, which
  // answer null.
  EXPECT_TRUE(capture.ContainsSubstring("atlas image Characters/Fix/fixture.png is missing"));
  {
    // Dropping the earlier lines ensures that the message found next comes from the broken file.
    capture.Clear();
    EXPECT_EQ(SkeletonData::Load("Characters/Fix/broken"), nullptr);
    EXPECT_TRUE(capture.ContainsSubstring("not valid JSON"));
    EXPECT_EQ(SkeletonData::Load("Characters/Fix/none"), nullptr);
    EXPECT_TRUE(capture.ContainsSubstring("'Characters/Fix/none' not found"));
  }
  Engine::Resources::SetRoot(previous);
  std::filesystem::remove_all(root);
}

// The format's description carries a complete example; it must keep loading and mean what it says.
TEST(SkeletonDataTest, TheReadmeExampleLoads) {
  const auto readme = TestSupport::SourceRoot() / "src/Platform/Skeleton/README.md";
  std::ifstream in(readme);
  ASSERT_TRUE(in) << readme;
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  const size_t section = all.find("## Complete example");
  ASSERT_NE(section, std::string::npos);
  const size_t open = all.find("```json\n", section);
  // The opening fence is 8 characters long with its newline. The search starts after it, or it
  // would find the opening fence again instead of the closing one.
  const size_t close = all.find("```", open + 8);
  ASSERT_NE(open, std::string::npos);
  auto data = SkeletonData::FromJson(json::parse(all.substr(open + 8, close - open - 8)), "example");
  ASSERT_NE(data, nullptr);
  Skeletal::Skeleton hero(data);
  hero.SetSkin("S1");
  hero.SetSlotsToSetupPose();
  // The positions, rotation and bounds read below are world values, which this call works out from
  // the local pose.
  hero.UpdateWorldTransform();
  // The head bone ends up at the body bone's end, upright; the body image stands on the origin.
  EXPECT_NEAR(hero.FindBone("head")->worldPosition().x, 0, 1e-4f);
  EXPECT_NEAR(hero.FindBone("head")->worldPosition().y, 80, 1e-4f);
  EXPECT_NEAR(hero.FindBone("head")->worldRotation(), 0, 1e-3f);
  Engine::Rect bounds = hero.Bounds();
  EXPECT_NEAR(bounds.y, 0, 1e-4f);
  // The head image ends 16 · 1.2 = 19.2 above the head bone at 80, which puts the top edge at
  // 99.2.
  EXPECT_NEAR(bounds.yMax(), 80 + 16 * 1.2f, 1e-3f);
  ASSERT_NE(data->FindAnimation("idle"), nullptr);
  // Using at() makes an empty event list fail the test with an exception instead of reading past
  // the end.
  EXPECT_EQ(data->FindAnimation("idle")->events.at(0).name, "step");
}

}  // namespace
