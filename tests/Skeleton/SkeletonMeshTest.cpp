// Triangles for the renderer: one quad per shown attachment, in draw order.
#include <gtest/gtest.h>

#include "Platform/Skeleton/AnimationState.h"
#include "Platform/Skeleton/Skeleton.h"
#include "Platform/Skeleton/SkeletonMesh.h"
#include "SkeletonFixture.h"

namespace {

using Skeletal::SkeletonMesh;

// Each test gets a new skeleton and mesh from GoogleTest, so colours or draw orders changed in one
// test do not reach the next.
struct MeshTest : ::testing::Test {
  Skeletal::Skeleton skeleton{SkeletonTests::Fixture()};
  SkeletonMesh mesh;
  void SetUp() override {
    // The skin has to come first, because the setup pose looks attachment names up through it.
    // With only the default skin, "hat" and "hand" resolve to nothing and just the body would
    // show.
    skeleton.SetSkin("S0");
    skeleton.SetSlotsToSetupPose();
    skeleton.UpdateWorldTransform();
  }
};

TEST_F(MeshTest, OneQuadPerShownAttachmentInDrawOrder) {
  mesh.Build(skeleton);
  // hat, body, hand show; fx is empty.
  ASSERT_EQ(mesh.vertices().size(), 12u);
  // Three shown slots give 3 × 4 = 12 vertices and 3 × 6 = 18 indices. All three blend normally,
  // so they fit in one batch.
  ASSERT_EQ(mesh.indices().size(), 18u);
  ASSERT_EQ(mesh.batches().size(), 1u);
  EXPECT_EQ(mesh.atlas(), &skeleton.data().atlas());
  // The hat (16 × 16 on root = [0 -1 10; 2 0 20]) comes first: its bottom-left corner (-8, -8).
  EXPECT_NEAR(mesh.vertices()[0].position.x, 18, 1e-4f);
  // Traced through the root matrix: x = 0·(−8) − 1·(−8) + 10 = 18 and y = 2·(−8) + 0·(−8) + 20 =
  // 4.
  EXPECT_NEAR(mesh.vertices()[0].position.y, 4, 1e-4f);
  // hat-red is at (32, 0) 16 × 16 in a 64 × 64 atlas; bottom-left corner takes the region's bottom-left.
  EXPECT_FLOAT_EQ(mesh.vertices()[0].uv.x, 0.5f);
  // v grows downwards from the top of the atlas, so the region's bottom edge is 16/64 = 0.25 and
  // its top edge is 0. Vertex 2 is the opposite corner, with u = 48/64 = 0.75.
  EXPECT_FLOAT_EQ(mesh.vertices()[0].uv.y, 0.25f);
  EXPECT_FLOAT_EQ(mesh.vertices()[2].uv.x, 0.75f);
  EXPECT_FLOAT_EQ(mesh.vertices()[2].uv.y, 0.0f);
  // Two triangles per quad, sharing the diagonal.
  std::vector<uint32_t> second(mesh.indices().begin() + 6, mesh.indices().begin() + 12);
  EXPECT_EQ(second, (std::vector<uint32_t>{4, 5, 6, 6, 7, 4}));
  // The body slot's half alpha reaches its vertices.
  EXPECT_NEAR(mesh.vertices()[4].color.a, 128 / 255.0f, 1e-6f);
}

TEST_F(MeshTest, ColoursMultiplyTintSkeletonAndSlot) {
  skeleton.color = Engine::Color(1, 0.5f, 1, 0.5f);
  mesh.Build(skeleton, Engine::Color(0.5f, 1, 1, 1));
  // Vertex 4 opens the second quad, the body, after the hat's four.
  const Engine::Color body = mesh.vertices()[4].color;
  EXPECT_FLOAT_EQ(body.r, 0.5f);
  EXPECT_FLOAT_EQ(body.g, 0.5f);
  EXPECT_NEAR(body.a, 0.5f * 128 / 255.0f, 1e-6f);
}

TEST_F(MeshTest, TransparentSlotsAndSkeletonsDrawNothing) {
  skeleton.FindSlot("hat")->color.a = 0;
  mesh.Build(skeleton);
  // Body and hand remain, two triangles each.
  EXPECT_EQ(mesh.triangleCount(), 4);
  skeleton.color.a = 0;
  mesh.Build(skeleton);
  EXPECT_TRUE(mesh.empty());
}

TEST_F(MeshTest, DrawOrderAndBlendBatches) {
  skeleton.SetAttachment("fx", "spark");
  // The entries are slot indices in setup order: 0 hat, 1 body, 2 hand, 3 fx.
  skeleton.drawOrder() = {3, 2, 1, 0};  // fx (additive) first, then the rest
  mesh.Build(skeleton);
  ASSERT_EQ(mesh.batches().size(), 2u);
  EXPECT_EQ(mesh.batches()[0].blend, Skeletal::BlendMode::Additive);
  EXPECT_EQ(mesh.batches()[0].indexCount, 6u);
  EXPECT_EQ(mesh.batches()[1].blend, Skeletal::BlendMode::Normal);
  // Hand, body and hat follow one another with the same blend mode, so they merge: 3 × 6 = 18
  // indices, starting after the 6 of fx.
  EXPECT_EQ(mesh.batches()[1].firstIndex, 6u);
  EXPECT_EQ(mesh.batches()[1].indexCount, 18u);
}

TEST_F(MeshTest, TransformPlacesTheMesh) {
  mesh.Build(skeleton, Engine::Color::White(), Engine::Affine2D::TRS({100, 0}, 0, {0.5f, 0.5f}));
  // The skeleton-space corner (18, 4) is scaled before it is moved: 18 · 0.5 + 100 = 109 and 4 ·
  // 0.5 = 2.
  EXPECT_NEAR(mesh.vertices()[0].position.x, 100 + 9, 1e-4f);
  EXPECT_NEAR(mesh.vertices()[0].position.y, 2, 1e-4f);
}

TEST_F(MeshTest, RebuildingReusesItsBuffers) {
  Skeletal::AnimationState state(&skeleton.data());
  state.SetAnimation(0, "swing", true);
  mesh.Build(skeleton);
  // The addresses stand for the allocations: a buffer that had to grow would move and fail the
  // comparison below.
  const auto* vertices = mesh.vertices().data();
  const auto* indices = mesh.indices().data();
  // Thirty steps of 1/60 s play half of "swing". The hat fades but stays above zero alpha, so the
  // quad count holds at three.
  for (int i = 0; i < 30; ++i) {
    state.Update(1 / 60.0f);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    mesh.Build(skeleton);
  }
  EXPECT_EQ(mesh.vertices().data(), vertices);
  EXPECT_EQ(mesh.indices().data(), indices);
}

}  // namespace
