// The scene components: world skeleton with its renderer and ghost trail, and the UI skeleton.
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Skeleton/SkeletonGhost.h"
#include "Platform/Skeleton/UISkeleton.h"
#include "Platform/Skeleton/WorldSkeleton.h"
#include "Platform/UI/Camera.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UIFrame.h"
#include "SkeletonFixture.h"
#include "Support/EngineFixture.h"

namespace {

using Engine::GameObject;
using Skeletal::SkeletonGhost;
using Skeletal::UISkeleton;
using Skeletal::WorldSkeleton;

// Puts skeleton components on game objects, lets the engine run frames, and checks their clocks,
// the triangles they produce and the order in which those reach the draw list. MakeWorld prepares
// a world skeleton that is ready on return, Frames lets time pass, and PopulateMesh or
// BuildDrawList turns the current pose into triangles. A skeleton component plays the animation
// while a separate renderer draws it, so either can be switched off alone. Rebuilding a skeleton
// replaces its state, which matters when the request comes from one of that state's own callbacks.
constexpr double kFrame = 1.0 / 60.0;

class ComponentsTest : public TestSupport::EngineTest {
 protected:
  WorldSkeleton* MakeWorld(const char* animation = "swing") {
    // The settings are assigned after AddComponent but while this scope is open, and callers find
    // the skeleton initialised with them on return. A new setting therefore belongs before the
    // return.
    Engine::BuildScope scope;
    GameObject* o = GameObject::Create("hero");
    auto* s = o->AddComponent<WorldSkeleton>();
    s->skeletonData = SkeletonTests::Fixture();
    s->initialSkinName = "S0";
    s->startingAnimation = animation;
    s->worldScale = 0.5f;
    return s;
  }
  // Fills a fresh builder on each call, so counts from repeated calls do not add up. Three indices
  // make one triangle.
  static int Triangles(const Engine::UI::WorldRenderer& r) {
    Engine::UI::MeshBuilder mesh;
    r.PopulateMesh(mesh);
    return static_cast<int>(mesh.indices().size() / 3);
  }
};

TEST_F(ComponentsTest, WorldSkeletonPlaysAndDrawsThroughItsRenderer) {
  WorldSkeleton* s = MakeWorld();
  ASSERT_TRUE(s->valid());
  ASSERT_NE(s->meshRenderer(), nullptr);
  EXPECT_EQ(s->skeleton()->skin()->name(), "S0");
  std::vector<std::string> events;
  s->state()->AddListener(
      {.event = [&](Skeletal::TrackEntry&, const Skeletal::Event& e) { events.push_back(e.name); }});
  Frames(30);  // 0.5 s: swing at its peak
  EXPECT_NEAR(s->skeleton()->FindBone("upper")->rotation, -90 + 30, 1e-3f);
  EXPECT_EQ(events, (std::vector<std::string>{"step"}));  // "tick" fired while initialising, unheard

  Engine::UI::MeshBuilder mesh;
  s->meshRenderer()->PopulateMesh(mesh);
  // Each image is a quad of two triangles, so three images give 3 · 2 · 3 = 18 indices. They share
  // one texture and blend mode and so form a single run.
  ASSERT_EQ(mesh.indices().size(), 18u);  // hat, body, hand
  ASSERT_EQ(mesh.runs().size(), 1u);
  EXPECT_NE(mesh.runs()[0].texture, nullptr);
  // The hat's first corner, (18, 4) in skeleton units, at half a world unit per skeleton unit.
  EXPECT_NEAR(mesh.vertices()[0].position.x, 9, 1e-4f);
  EXPECT_NEAR(mesh.vertices()[0].position.y, 2, 1e-4f);
}

TEST_F(ComponentsTest, HiddenRendererDrawsNothingWhileTheSkeletonPlays) {
  GameObject::Create("camera")->AddComponent<Engine::UI::Camera>();
  WorldSkeleton* s = MakeWorld();
  Frames(1);
  Engine::UI::DrawList list;
  Engine::UI::BuildDrawList(list);
  EXPECT_EQ(list.triangleCount(), 6u);
  // Only the renderer is disabled. The skeleton component keeps its own enabled flag, so the bones
  // go on moving.
  s->meshRenderer()->SetEnabled(false);
  const float before = s->skeleton()->FindBone("upper")->rotation;
  Frames(10);
  EXPECT_NE(s->skeleton()->FindBone("upper")->rotation, before);
  // The same list is filled again and must drop to zero, so building replaces the earlier contents
  // instead of adding to them.
  Engine::UI::BuildDrawList(list);
  EXPECT_EQ(list.triangleCount(), 0u);
}

TEST_F(ComponentsTest, AdditiveSlotsAndSortingLayersReachTheFramesPicture) {
  GameObject::Create("camera")->AddComponent<Engine::UI::Camera>();
  WorldSkeleton* front = MakeWorld();
  WorldSkeleton* back = MakeWorld();
  // The offset along x is what lets the vertices tell the two skeletons apart further down.
  front->transform().localPosition = {3, 0, 0};
  Frames(1);
  ASSERT_TRUE(front->skeleton()->SetAttachment("fx", "spark"));
  // The first made draws first at equal layers; the later layer puts it on top instead.
  front->meshRenderer()->sortingLayerName = "UI";
  // The orders deliberately contradict the layers: -10 on the later layer must still draw over 10
  // on the earlier one, so order decides only within a layer.
  front->meshRenderer()->sortingOrder = -10;
  back->meshRenderer()->sortingOrder = 10;
  Engine::UI::DrawList list;
  Engine::UI::BuildDrawList(list);
  std::vector<std::pair<Engine::UI::BlendMode, uint32_t>> commands;
  for (const auto& c : list.commands())
    if (c.indexCount > 0) commands.emplace_back(c.blend, c.indexCount);
  using enum Engine::UI::BlendMode;
  // back: hat, body, hand; front: the same (one atlas: one run), then its additive spark on top.
  const std::vector<std::pair<Engine::UI::BlendMode, uint32_t>> want{{Normal, 36}, {Additive, 6}};
  ASSERT_EQ(commands, want);
  // The first skeleton drawn fills indices 0 to 17 with its three quads, so index 18 is the first
  // corner of the second one.
  auto x = [&](size_t index) { return list.vertices()[list.indices()[index]].position.x; };
  EXPECT_LT(x(0), x(18)) << "the skeleton on the earlier layer is drawn first";
}

TEST_F(ComponentsTest, TimeScaleAndDisablingStopTheClock) {
  WorldSkeleton* s = MakeWorld();
  s->timeScale = 2;
  Frames(15);  // 0.25 s at double speed
  EXPECT_NEAR(s->state()->GetCurrent(0)->trackTime(), 0.5, 1e-4);
  // Disabling freezes the track time and keeps the state; the animation is neither reset nor
  // cleared.
  s->SetEnabled(false);
  Frames(15);
  EXPECT_NEAR(s->state()->GetCurrent(0)->trackTime(), 0.5, 1e-4);
}

TEST_F(ComponentsTest, GhostsStayBehindAndFadeOut) {
  WorldSkeleton* s = MakeWorld("pose");
  SkeletonGhost* ghost = s->gameObject()->AddComponent<SkeletonGhost>();
  ghost->spawnInterval = 0.1f;
  ghost->maximumGhosts = 3;
  ghost->fadeSpeed = 2;
  s->meshRenderer()->sortingOrder = 5;
  Frames(6);  // 0.1 s: the first copy
  EXPECT_EQ(ghost->ghostCount(), 1);
  // The ghost places itself one below the skeleton's renderer, 5 − 1 = 4, so the copies appear
  // behind the live skeleton.
  EXPECT_EQ(ghost->sortingOrder, 4);
  Engine::UI::MeshBuilder first;
  ghost->PopulateMesh(first);
  ASSERT_EQ(first.indices().size(), 18u);
  const Engine::Vec2 corner = first.vertices()[0].position;

  s->transform().localPosition = {10, 0, 0};  // the skeleton moves on; the copy stays in the world
  Engine::UI::MeshBuilder moved;
  ghost->PopulateMesh(moved);
  // Mesh positions are local to the object, which has moved by +10, so a copy that stays put in
  // the world must read 10 less here.
  EXPECT_NEAR(moved.vertices()[0].position.x, corner.x - 10, 1e-4f);

  // Sixty frames hold ten spawn intervals of 0.1 s, far more than the limit of three copies.
  Frames(60);
  EXPECT_EQ(ghost->ghostCount(), 3);  // capped
  EXPECT_EQ(Triangles(*ghost), 3 * 6);

  // This stops new copies only. Those already present fade at their own pace: some are left after
  // 20 frames and none after 40.
  ghost->ghostingEnabled = false;
  Frames(20);
  EXPECT_GT(ghost->ghostCount(), 0);  // fading, not cut
  Frames(20);
  EXPECT_EQ(ghost->ghostCount(), 0);
  EXPECT_EQ(Triangles(*ghost), 0);
}

TEST_F(ComponentsTest, UISkeletonTintsAndReinitialisesWithNewData) {
  UISkeleton* ui;
  {
    Engine::BuildScope scope;
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    GameObject* o = GameObject::Create("character", canvas);
    ui = o->AddComponent<UISkeleton>();
    ui->skeletonData = SkeletonTests::Fixture();
    ui->initialSkinName = "S1";
    ui->startingAnimation = "wave";
  }
  ASSERT_TRUE(ui->valid());
  ui->color = Engine::Color(1, 1, 1, 0.5f);
  Frames(1);
  Engine::UI::MeshBuilder mesh;
  ui->PopulateMesh(mesh);
  ASSERT_EQ(mesh.indices().size(), 18u);  // hand shows the glove, first in wave's draw order
  // The component's colour multiplies into the vertices, so its alpha of 0.5 shows on an otherwise
  // opaque image.
  EXPECT_FLOAT_EQ(mesh.vertices()[0].color.a, 0.5f);
  // Canvas units are skeleton units, from the pivot.
  Engine::Vec2 hand = ui->skeleton()->FindBone("lower")->worldPosition();
  // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the quad, which
  // sits on the bone's origin.
  EXPECT_NEAR((mesh.vertices()[0].position.x + mesh.vertices()[2].position.x) / 2, hand.x, 1e-3f);

  ui->Clear();
  EXPECT_FALSE(ui->valid());
  ui->initialSkinName = "S0";
  ui->startingAnimation = "pose";
  // The skeleton data is not assigned again, so Clear has to leave the settings alone. This call
  // builds a new skeleton and state from them, with the changed skin and animation.
  ui->Initialize(true);
  ASSERT_TRUE(ui->valid());
  EXPECT_EQ(ui->skeleton()->skin()->name(), "S0");
  EXPECT_EQ(ui->state()->GetCurrent(0)->animation().name, "pose");
  Frames(1);
  EXPECT_NEAR(ui->skeleton()->FindBone("upper")->rotation, -90 + 30, 1e-4f);
}

TEST_F(ComponentsTest, ACallbackMayReinitialiseItsOwnSkeleton) {
  WorldSkeleton* s = MakeWorld("wave");
  int rebuilt = 0;
  // Initialize swaps out the state that is delivering this callback, so the old state, its entry
  // and this closure must outlive the call. Rebuilding twice checks that a second swap within the
  // same delivery works too.
  s->state()->GetCurrent(0)->onComplete = [&](Skeletal::TrackEntry&) {
    ++rebuilt;
    s->startingAnimation = "pose";
    s->Initialize(true);
    s->Initialize(true);
  };
  // One frame beyond the completion lets the rebuilt skeleton take its "pose" rotation.
  Frames(31);  // wave (0.5 s) completes at frame 30
  EXPECT_EQ(rebuilt, 1);
  ASSERT_TRUE(s->valid());
  EXPECT_EQ(s->state()->GetCurrent(0)->animation().name, "pose");
  EXPECT_NEAR(s->skeleton()->FindBone("upper")->rotation, -90 + 30, 1e-4f);
}

TEST_F(ComponentsTest, AnimationsOfOtherDataAreRefused) {
  WorldSkeleton* s = MakeWorld();
  // The same JSON gives equal names and bones but a separate data object, so the refusal has to
  // rest on which object owns the animation, not on its contents.
  auto other = Skeletal::SkeletonData::FromJson(SkeletonTests::FixtureJson(), "other");
  Engine::LogCapture capture;
  EXPECT_EQ(s->state()->SetAnimation(0, other->FindAnimation("wave"), true), nullptr);
  EXPECT_TRUE(capture.ContainsSubstring("belongs to other skeleton data"));
  // A refused call leaves the track as it was, with "swing" still playing.
  EXPECT_EQ(s->state()->GetCurrent(0)->animation().name, "swing");
}

}  // namespace
