// The skeleton instance: world transforms, skins, setup pose.
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Skeleton/Skeleton.h"
#include "SkeletonFixture.h"

namespace {

using Skeletal::Skeleton;
using SkeletonTests::Fixture;

// √2/2, both the sine and the cosine of the lower bone's 45°.
constexpr float kHalfRoot2 = 0.70710678f;

// Compares with a tolerance, since the transforms pass through float sines and cosines.
void ExpectPoint(Engine::Vec2 actual, Engine::Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(SkeletonTest, FirstUse) {
  Skeleton skeleton(Fixture());
  ASSERT_TRUE(skeleton.SetSkin("S0"));
  skeleton.SetSlotsToSetupPose();
  skeleton.UpdateWorldTransform();
  EXPECT_EQ(skeleton.bones().size(), 3u);
  ASSERT_NE(skeleton.FindSlot("hat")->attachment, nullptr);
}

// Worked by hand: root = T(10,20) R(90) S(2,1) = [0 -1 10; 2 0 20]; upper = root · T(5,0) R(-90)
// = [1 0 10; 0 2 30]; lower = upper · T(3,1) R(45) = [s -s 13; 2s 2s 32] with s = √2/2.
TEST(SkeletonTest, WorldTransformsThroughAThreeBoneChain) {
  Skeleton skeleton(Fixture());
  skeleton.UpdateWorldTransform();
  const auto& bones = skeleton.bones();
  ExpectPoint(bones[0].worldPosition(), {10, 20});
  ExpectPoint(bones[1].worldPosition(), {10, 30});
  ExpectPoint(bones[2].worldPosition(), {13, 32});
  EXPECT_NEAR(bones[1].worldRotation(), 0, 1e-3f);
  // The root's (2, 1) scale stretches the chain along world y, so the lower bone's x axis becomes
  // (s, 2s). Its angle is therefore atan2(2, 1), about 63.4°, and not the 45° of its local
  // rotation.
  EXPECT_NEAR(bones[2].worldRotation(), std::atan2(2.0f, 1.0f) * Engine::kRad2Deg, 1e-3f);
  // A unit step along each local axis checks the matrix columns, scale and shear included, which
  // position and angle alone would not pin down.
  ExpectPoint(bones[2].world.Apply({1, 0}), {13 + kHalfRoot2, 32 + 2 * kHalfRoot2});
  ExpectPoint(bones[2].world.Apply({0, 1}), {13 - kHalfRoot2, 32 + 2 * kHalfRoot2});
}

TEST(SkeletonTest, PlacementMovesAndMirrorsTheWholeChain) {
  Skeleton skeleton(Fixture());
  skeleton.x = 100;
  skeleton.y = -50;
  skeleton.scaleX = -1;
  skeleton.UpdateWorldTransform();
  // Mirroring x then moving: (13, 32) → (-13 + 100, 32 - 50).
  ExpectPoint(skeleton.bones()[2].worldPosition(), {87, -18});
  // The root is placed by the same rule: (10, 20) → (−10 + 100, 20 − 50).
  ExpectPoint(skeleton.bones()[0].worldPosition(), {90, -30});
}

TEST(SkeletonTest, LocalPoseChangesReachChildren) {
  Skeleton skeleton(Fixture());
  skeleton.FindBone("upper")->rotation = 0;  // upper now points along the root's +x, which is world up
  skeleton.UpdateWorldTransform();
  // upper = [0 -1 10; 2 0 30]; lower = upper · T(3,1) R(45) → position (0·3 − 1·1 + 10, 2·3 + 30).
  ExpectPoint(skeleton.bones()[2].worldPosition(), {9, 36});
}

// One row of the combined-skin table: the skins to merge, in order, and what each slot should show
// afterwards.
struct SkinCase {
  const char* label;
  std::vector<std::string> names;
  const char* hatRegion;    // region the "hat" attachment shows, "" = nothing
  const char* gloveRegion;  // region of "glove" in the hand slot, "" = absent
  const char* handRegion;   // region of "hand" in the hand slot
  // The names that Combine is expected to report as unknown.
  std::vector<std::string> missing;
};

class CombinedSkinTest : public ::testing::TestWithParam<SkinCase> {};

// Turns a null attachment into an empty string, so "shows nothing" can be written as "" in the
// table and compared like any region name.
std::string RegionOf(const Skeleton& s, const Skeletal::RegionAttachment* a) {
  return a ? s.data().atlas().regions[a->region].name : std::string();
}

TEST_P(CombinedSkinTest, LaterSkinsWin) {
  const SkinCase& c = GetParam();
  Skeleton skeleton(Fixture());
  std::vector<std::string> missing;
  // Unknown names are collected in missing and skipped, and the names after them still apply:
  // {"S0", "nope", "S1"} ends with the same regions as {"S0", "S1"}.
  auto skin = Skeletal::Skin::Combine(skeleton.data(), c.names.front(), c.names, &missing);
  skeleton.SetSkin(skin);
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(skeleton.skin()->name(), c.names.front());
  EXPECT_EQ(missing, c.missing);
  const int hat = skeleton.data().FindSlot("hat");
  const int hand = skeleton.data().FindSlot("hand");
  // With {"S0", "S1"} the hat is in both skins and the later one gives hat-blue. "hand" exists
  // only in S0, so it survives as hand-a.
  EXPECT_EQ(RegionOf(skeleton, skeleton.slots()[hat].attachment), c.hatRegion);
  EXPECT_EQ(RegionOf(skeleton, skeleton.slots()[hand].attachment), c.handRegion);
  // No setup pose shows "glove", so it is resolved through the skin directly instead of being read
  // from the slot.
  EXPECT_EQ(RegionOf(skeleton, skeleton.ResolveAttachment(hand, skeleton.data().AttachmentNameId("glove"))),
            c.gloveRegion);
  // The default skin still backs every skin.
  EXPECT_EQ(RegionOf(skeleton, skeleton.slots()[skeleton.data().FindSlot("body")].attachment), "body");
}

// The label becomes the test's name suffix, so it has to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Skins, CombinedSkinTest,
    ::testing::Values(SkinCase{"S0", {"S0"}, "hat-red", "", "hand-a", {}},
                      SkinCase{"S0_S1", {"S0", "S1"}, "hat-blue", "hand-b", "hand-a", {}},
                      SkinCase{"S1_S0", {"S1", "S0"}, "hat-red", "hand-b", "hand-a", {}},
                      SkinCase{"S0_missing_S1", {"S0", "nope", "S1"}, "hat-blue", "hand-b", "hand-a", {"nope"}},
                      SkinCase{"missing_only", {"nope"}, "", "", "", {"nope"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SkeletonTest, SetSkinByNameReresolvesShownAttachments) {
  Skeleton skeleton(Fixture());
  Skeletal::Slot* hat = skeleton.FindSlot("hat");
  EXPECT_EQ(hat->attachment, nullptr);  // "hat" is in no default skin
  ASSERT_TRUE(skeleton.SetSkin("S1"));
  // Changing the skin is enough to update a slot that shows its setup attachment, without another
  // call to SetSlotsToSetupPose. The slot pointer taken at the start stays usable across the
  // changes.
  EXPECT_EQ(RegionOf(skeleton, hat->attachment), "hat-blue");
  ASSERT_TRUE(skeleton.SetSkin("S0"));
  EXPECT_EQ(RegionOf(skeleton, hat->attachment), "hat-red");
  EXPECT_FALSE(skeleton.SetSkin("S9"));
  // A failed lookup leaves the current skin in place.
  EXPECT_EQ(skeleton.skin()->name(), "S0");
}

TEST(SkeletonTest, SetAttachmentAndSetupPose) {
  Skeleton skeleton(Fixture());
  skeleton.SetSkin("S1");
  // S1 supplies "glove" for the hand slot, while "spark" further down is found through the default
  // skin. An attachment name counts only within its own slot, and an unknown slot name also gives
  // false.
  EXPECT_TRUE(skeleton.SetAttachment("hand", "glove"));
  EXPECT_FALSE(skeleton.SetAttachment("hand", "hat"));  // the hat belongs to another slot
  EXPECT_FALSE(skeleton.SetAttachment("tail", "glove"));
  EXPECT_TRUE(skeleton.SetAttachment("fx", "spark"));
  skeleton.FindSlot("body")->color = Engine::Color(1, 0, 0, 1);
  skeleton.FindBone("lower")->x = 99;
  skeleton.drawOrder() = {3, 2, 1, 0};
  // One call undoes changes to attachments, slot colours, bone poses and draw order, but keeps the
  // skin: "hand" still resolves against S1, and so to nothing.
  skeleton.SetToSetupPose();
  EXPECT_EQ(skeleton.FindSlot("hand")->attachment, nullptr);  // S1 has no "hand"
  EXPECT_EQ(skeleton.FindSlot("fx")->attachment, nullptr);
  EXPECT_EQ(skeleton.FindSlot("body")->color, Engine::Color::FromBytes(255, 255, 255, 128));
  EXPECT_EQ(skeleton.FindBone("lower")->x, 3);
  EXPECT_EQ(skeleton.drawOrder(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(SkeletonTest, BoundsCoverTheShownImages) {
  Skeleton skeleton(Fixture());
  skeleton.UpdateWorldTransform();
  // Only the body (4 × 8 in upper's space, upper = [1 0 10; 0 2 30]) shows without a skin.
  Engine::Rect b = skeleton.Bounds();
  // The image reaches 2 either side in x and 4 in y around its bone. With y doubled by the matrix
  // it covers 10 ± 2 and 30 ± 8, so the rectangle starts at (8, 22) and measures 4 × 16.
  EXPECT_NEAR(b.x, 8, 1e-4f);
  EXPECT_NEAR(b.y, 22, 1e-4f);
  EXPECT_NEAR(b.width, 4, 1e-4f);
  EXPECT_NEAR(b.height, 16, 1e-4f);
}

}  // namespace
