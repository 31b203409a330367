// The popup open/close protocol on the shared popup clips: blocker, booleans, rebind, hiding mid-way, shake.
#include <cmath>

#include "Canvas/DemoPopup.h"
#include "Canvas/PopupAnimatorController.h"
#include "CanvasFixture.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Scenes/Templates/PopupAnimation.h"
#include "Scenes/Templates/ScreenTemplates.h"

namespace CanvasTest {
namespace {

using Korvel::UIManager::DemoPopup;
using Korvel::UIManager::PopupAnimatorController;
namespace T = Thrumbo::Templates;

// Length of one step at 60 frames a second, used to convert between clip seconds and frame counts.
constexpr double kFrame = 1.0 / 60.0;

// Pushes the demo popup through a real manager and steps its animation frame by frame. Push sets
// the open boolean, the next frame enters the open clip, and the clip's start and end events show
// and hide the click blocker; closing runs the same way and ends with the popup hidden. PushPopup
// stores the controller that the reading helpers go through, so they may be called only after a
// push.
class PopupAnimatorTest : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    T::RegisterScreenTemplates();
    auto items = std::make_shared<CanvasPrefAssets>();
    items->uiAsset.push_back({"DemoPopup", eUIName::SettingPopup, eUIType::Popup, T::kDemoPopup});
    manager = MakeManager(items);
  }
  DemoPopup* PushPopup() {
    auto* popup = dynamic_cast<DemoPopup*>(manager->Push(eUIName::SettingPopup));
    // The non-fatal check is used because gtest's ASSERT macros need a function that returns void.
    EXPECT_NE(popup, nullptr);
    controller = popup->GetComponent<PopupAnimatorController>();
    return popup;
  }
  bool Blocker() const { return controller->blockClickObj->activeSelf(); }
  float ContentScale() const { return controller->mainContentRect->transform().localScale.x; }
  float Alpha() const { return controller->GetComponent<Engine::UI::CanvasGroup>()->alpha; }
  Engine::UI::Animator& Anim() const { return *controller->animator; }

  CanvasManager* manager = nullptr;
  PopupAnimatorController* controller = nullptr;
};

TEST_F(PopupAnimatorTest, OpensFromSixTenthsAndClosesBackThenHidesItself) {
  DemoPopup* popup = PushPopup();
  EXPECT_TRUE(Anim().GetBool("open"));
  EXPECT_FALSE(Anim().GetBool("close"));
  // Push has set the booleans already, but the state machine changes state only when a frame runs.
  Frames(1);
  EXPECT_EQ(Anim().currentStateName(), "Open");
  EXPECT_LT(ContentScale(), 0.7f);
  EXPECT_LT(Alpha(), 0.2f);
  FramesUntil([&] { return ContentScale() >= 1.0f; }, 30);
  EXPECT_FLOAT_EQ(ContentScale(), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);

  popup->CloseBtnClick();
  EXPECT_TRUE(Anim().GetBool("close"));
  EXPECT_FALSE(Anim().GetBool("open"));
  // The cast rounds the frame count down; the two extra frames cover the remainder and the change
  // of state.
  Frames(int(T::kCloseSeconds / kFrame) + 2);
  EXPECT_FALSE(Shown(popup)) << "the end of the close clip pops it";
  EXPECT_FALSE(Anim().GetBool("open") || Anim().GetBool("close")) << "back to idle";
  EXPECT_EQ(manager->DictUIDisabled[eUIName::SettingPopup].size(), 1u);
}

TEST_F(PopupAnimatorTest, TheClickBlockerShowsOnlyBetweenAStartAndAnEndEvent) {
  std::vector<std::string> events;
  DemoPopup* popup = PushPopup();
  // The blocker is read when the event fires, not here. std::to_string turns the bool into 0 or 1.
  // Setting the callbacks after the push is still in time, because the clip starts with the first
  // frame.
  controller->SetEventStartAnimOpenPopup([&] { events.push_back("open start, blocker " + std::to_string(Blocker())); });
  controller->SetEventEndAnimOpenPopup([&] { events.push_back("open end, blocker " + std::to_string(Blocker())); });
  controller->SetEventStartAnimClosePopup(
      [&] { events.push_back("close start, blocker " + std::to_string(Blocker())); });
  controller->SetEventEndAnimClosePopup([&] {
    events.push_back("close end, blocker " + std::to_string(Blocker()));
    popup->Close();
  });
  EXPECT_FALSE(Blocker()) << "pushed, not yet animating";

  int openFrames = 0;
  while (openFrames < 60) {
    Frames(1);
    ++openFrames;
    // Leaves before the check below, since the blocker is already hidden in the frame that brings
    // the end event. The limit of 60 stops the loop if that event never comes.
    if (events.size() == 2) break;
    EXPECT_TRUE(Blocker()) << "during the open clip, frame " << openFrames;
  }
  EXPECT_FALSE(Blocker());
  // Two frames of tolerance, about 0.033 seconds, for the start and the end falling between steps.
  EXPECT_NEAR(openFrames * kFrame, T::kOpenSeconds, 2 * kFrame);
  Frames(5);
  EXPECT_FALSE(Blocker()) << "open and idle";

  controller->CloseAnimator(true);
  Frames(2);
  EXPECT_TRUE(Blocker());
  FramesUntil([&] { return events.size() == 4; }, 60);
  EXPECT_FALSE(Blocker());
  EXPECT_EQ(events, (std::vector<std::string>{"open start, blocker 0", "open end, blocker 0", "close start, blocker 0",
                                              "close end, blocker 0"}))
      << "callbacks run before the blocker shows and after it hides";
}

TEST_F(PopupAnimatorTest, APopupHiddenWithoutItsCloseAnimationOpensCleanlyNextTime) {
  // Both passes use one manager, so the second starts with the instance hidden by the first.
  for (int cutAfterFrames : {3, 40}) {  // mid-open, and fully open
    SCOPED_TRACE(cutAfterFrames);
    DemoPopup* popup = PushPopup();
    Frames(cutAfterFrames);
    // A pop by layer hides the popup at once, without the close clip and so without its end event;
    // the state that event would have cleaned up has to be reset on hiding.
    manager->Pop(eUIType::Popup);
    EXPECT_FALSE(Shown(popup));
    EXPECT_TRUE(Anim().GetBool("close")) << "hiding while open closes the state machine";
    EXPECT_FALSE(Anim().GetBool("open"));
    EXPECT_FLOAT_EQ(ContentScale(), 1.0f) << "rebound to the template's pose";
    EXPECT_FALSE(Blocker());

    EXPECT_EQ(PushPopup(), popup);
    EXPECT_TRUE(Anim().GetBool("open"));
    EXPECT_FALSE(Anim().GetBool("close"));
    EXPECT_FALSE(Blocker());
    Frames(1);
    EXPECT_EQ(Anim().currentStateName(), "Open");
    // After one frame the scale is still near the start of the clip. A clip that went on from
    // where it was cut would be further along.
    EXPECT_LT(ContentScale(), 0.7f) << "the open clip starts over";
    EXPECT_TRUE(Blocker());
    Frames(30);
    EXPECT_FLOAT_EQ(ContentScale(), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FALSE(Blocker());
    manager->Pop(eUIType::Popup);
  }
}

TEST_F(PopupAnimatorTest, PauseHoldsTheClipAndResumeGoesOn) {
  PushPopup();
  Frames(3);
  controller->PauseAnim();
  float held = ContentScale();
  Frames(10);
  EXPECT_FLOAT_EQ(ContentScale(), held);
  EXPECT_TRUE(Blocker()) << "no end event while paused";
  controller->ResumeAnim();
  // Three frames ran before the pause, so these twenty are enough only if the clip goes on to its
  // end.
  Frames(20);
  EXPECT_FLOAT_EQ(ContentScale(), 1.0f);
  controller->SetEnableAnimator(false);
  EXPECT_FALSE(controller->animator->enabled());
}

TEST_F(PopupAnimatorTest, ShakeStartsFromTheCentreKillsEarlierMotionAndSettlesThere) {
  PushPopup();
  Frames(30);
  Engine::UI::RectTransform& content = *controller->mainContentRect;
  // Moved well off centre first, so the jump back to zero at the start of the shake can be seen.
  content.SetAnchoredPosition({300, 0});
  controller->Shake(0.4f, {24, 24});
  EXPECT_EQ(content.anchoredPosition(), Engine::Vec2(0, 0));
  float furthest = 0;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    furthest = std::max(furthest, content.anchoredPosition().Length());
    // The strength is 24; the extra half unit is tolerance.
    EXPECT_LE(std::abs(content.anchoredPosition().x), 24.5f);
  }
  EXPECT_GT(furthest, 2.0f) << "it moved";
  // Twenty frames are about 0.33 of the 0.4 seconds, so the first shake is still running. Two
  // tweens on one object would both write its position, hence the count of one.
  controller->Shake(0.4f, {24, 24});  // a second shake replaces the first
  EXPECT_EQ(Tween::Count(Tween::Target(content.gameObject())), 1);
  // Forty frames are about 0.67 seconds, longer than the shake, so the content must be at rest.
  Frames(40);
  EXPECT_NEAR(content.anchoredPosition().x, 0, 1e-3);
  EXPECT_NEAR(content.anchoredPosition().y, 0, 1e-3);
}

}  // namespace
}  // namespace CanvasTest
