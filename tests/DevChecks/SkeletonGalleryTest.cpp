// The gallery scene: every character on show plays one of the three animations, and at any moment the
// staggered cells show every skin and every animation.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Animation/SpineUIAnimationController.h"
#include "DevChecks/SkeletonGallery.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Scene.h"
#include "Support/EngineFixture.h"

namespace {

class SkeletonGalleryTest : public TestSupport::EngineTest {};

TEST_F(SkeletonGalleryTest, TwentyCharactersShowEverySkinAndAnimation) {
  Thrumbo::RegisterSkeletonGallery();
  Engine::SceneManager::LoadScene("SkeletonGallery");
  Frames(200);
  auto controllers = Engine::FindObjectsOfType<Korvel::SpineAnimation::SpineUIAnimationController>();
  ASSERT_EQ(controllers.size(), 20u);
  std::set<std::string> skins, animations;
  for (auto* c : controllers) {
    ASSERT_TRUE(c->HaveSkeleton());
    const Skeletal::UISkeleton& s = *c->spineSkeleton;
    const Skeletal::TrackEntry* e = s.state()->GetCurrent(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->animation().name, c->currentAnimationState());
    animations.insert(e->animation().name);
    skins.insert(s.skeleton()->skin()->name());
  }
  EXPECT_EQ(skins, (std::set<std::string>{"S0", "S1", "S2", "S3"}));
  EXPECT_EQ(animations, (std::set<std::string>{"idle", "animation", "animation2"}));
}

}  // namespace
