/*
 * Checks how screen layouts make room for a banner: one component moves its own rectangle, another
 * shows a strip and places a child at the banner's height. No real banner is requested; the tests
 * post the BannerShowing event themselves and read the rectangles afterwards. The result also
 * depends on the remove-ads flag and on the last posted banner state, which layouts share.
 */
#include <string>

#include "Ads/AdsManager.h"
#include "Ads/CanvasDetechBanner.h"
#include "Ads/IngameRemoveBannerController.h"
#include "AdsFixture.h"
#include "Platform/UI/RectTransform.h"

namespace AdsTests {
namespace {

using Korvel::Ads::CanvasDetechBanner;
using Korvel::Ads::IngameRemoveBannerController;

class BannerLayoutTest : public AdsTest {
 protected:
  Engine::UI::RectTransform* rect = nullptr;
  CanvasDetechBanner* detech = nullptr;

  template <class Setup>
  void MakeLayout(Setup setup) {
    MakeServices();
    ASSERT_TRUE(StartUp());
    Engine::BuildScope build;
    Engine::GameObject* go = Engine::GameObject::Create("Layout");
    rect = go->AddComponent<Engine::UI::RectTransform>();
    rect->Stretch();
    detech = go->AddComponent<CanvasDetechBanner>();
    // Runs while the build scope is still open, so the fields are set before the layout wakes and
    // uses them.
    setup(*detech);
  }
  // Hides the fixture's Banner() without arguments, which returns the simulated panel.
  void Banner(bool shown) { Korvel::EventDispatcher::PostEvent(Korvel::EventID::BannerShowing, nullptr, {shown}); }
  float Bottom() const { return rect->offsetMin().y; }
};

// The inset stays after the banner hides unless remove-ads was bought.
TEST_F(BannerLayoutTest, TheInsetFollowsTheBannerAndStaysWithoutRemoveAds) {
  MakeLayout([](CanvasDetechBanner& d) { d.bottom = 150; });
  EXPECT_FLOAT_EQ(Bottom(), 0);
  Banner(true);
  EXPECT_FLOAT_EQ(Bottom(), 150);
  EXPECT_FLOAT_EQ(rect->offsetMax().y, 0);
  Banner(false);
  EXPECT_FLOAT_EQ(Bottom(), 150) << "the room stays while ads may come back";
  api->SetIsRemoveAds(true);
  // The purchase is followed by a new show and hide, because it is the hide that gives the room
  // back.
  Banner(true);
  Banner(false);
  EXPECT_FLOAT_EQ(Bottom(), 0);
}

TEST_F(BannerLayoutTest, KeepPositionReturnsHalfASecondLaterUnlessTheBannerComesBack) {
  MakeLayout([](CanvasDetechBanner& d) {
    d.bottom = 150;
    d.keepPosition = true;
  });
  api->SetIsRemoveAds(true);  // after the layout woke: it keeps its delayed return
  Banner(true);
  Banner(false);
  StepSeconds(0.375);
  EXPECT_FLOAT_EQ(Bottom(), 150);
  Banner(true);  // back within the half second: the return is called off
  // Eight frames, well past the half second counted from the first hide, so a return still pending
  // would show up here as 0.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(Bottom(), 150);
  Banner(false);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Bottom(), 0);
}

TEST_F(BannerLayoutTest, ALayoutOpenedWhileABannerIsUpStartsInsetAndAnchorsJump) {
  MakeLayout([](CanvasDetechBanner& d) {
    d.useForAnchor = true;
    d.anchorPosBanner = {0, 200};
    d.anchorPosNormal = {0, 20};
  });
  Banner(true);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 200);
  // In anchor mode the position goes back at once, even though remove-ads was not set.
  Banner(false);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 20);
  Banner(true);
  Engine::UI::RectTransform* late = nullptr;
  {
    Engine::BuildScope build;
    late = Engine::GameObject::Create("LateLayout")->AddComponent<Engine::UI::RectTransform>();
    late->Stretch();
    // No event is posted after this layout is built, so its inset can come only from the state
    // left by the last Banner(true).
    late->gameObject()->AddComponent<CanvasDetechBanner>()->bottom = 145;
  }
  EXPECT_FLOAT_EQ(late->offsetMin().y, 145) << "the shared last state applies at once";
}

TEST_F(BannerLayoutTest, TheStripAboveTheBannerShowsWhileOneIsUp) {
  MakeServices();
  ASSERT_TRUE(StartUp());
  IngameRemoveBannerController* controller = nullptr;
  Engine::GameObject* panel = nullptr;
  Engine::UI::RectTransform* child = nullptr;
  {
    Engine::BuildScope build;
    Engine::GameObject* go = Engine::GameObject::Create("RemoveBanner");
    controller = go->AddComponent<IngameRemoveBannerController>();
    panel = Engine::GameObject::Create("MainBannerPanel", go);
    child = Engine::GameObject::Create("Child", panel)->AddComponent<Engine::UI::RectTransform>();
    controller->mainBannerPanelObj = panel;
    controller->childRectTrans = child;
    panel->SetActive(false);
  }
  Step();
  // Set by hand ahead of the event, since no banner was requested that would set it.
  api->adsManager->bannerAdShowing = true;
  Banner(true);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FLOAT_EQ(child->anchoredPosition().y, api->adsManager->GetBannerSize().y);
  api->adsManager->bannerAdShowing = false;
  Banner(false);
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace AdsTests
