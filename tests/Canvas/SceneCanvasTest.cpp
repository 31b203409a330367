// The scenes' canvases: the splash scene's stack, fitting and safe area, and the UI stack check scene
// driven through its own buttons.
#include "Canvas/CanvasFollowDevice.h"
#include "Canvas/DemoMenu.h"
#include "Canvas/DemoPopup.h"
#include "Canvas/DialogMessage.h"
#include "Canvas/SafeArea.h"
#include "Canvas/ToastDisplayItemController.h"
#include "Canvas/ToastMgr.h"
#include "CanvasFixture.h"
#include "DevChecks/UIStackDemo.h"
#include "Platform/Engine/Scene.h"
#include "Platform/UI/Button.h"
#include "Scenes/SplashScene.h"

namespace CanvasTest {
namespace {

// Loads whole scenes and checks that their canvases are wired up, in contrast to canvases built by
// hand. The splash scene is only inspected after a few frames; the check scene is operated by
// invoking its menu buttons, and the results are read from the manager, the toasts and the dialog.
// The steps of the second test build on each other, so their order matters.
class SceneCanvasTest : public CanvasFixture {
 protected:
  // Invokes the handler directly, with no pointer input, so it does not show that the button can
  // be hit on screen. The path starts at the demo menu, which must exist. A failed ASSERT leaves
  // only this helper, and the calling test runs on.
  static void Click(const char* path) {
    auto* menu = Engine::FindObjectOfType<Korvel::UIManager::DemoMenu>();
    ASSERT_NE(menu, nullptr);
    Engine::GameObject* button = menu->gameObject()->Find(path);
    ASSERT_NE(button, nullptr) << path;
    button->GetComponent<Engine::UI::Button>()->onClick.Invoke();
  }
};

TEST_F(SceneCanvasTest, TheSplashSceneHasItsOwnFittedStackWithASafeArea) {
  Thrumbo::RegisterSplashScene();
  Engine::SceneManager::LoadScene("SPL");
  Frames(3);
  CanvasManager* manager = CanvasManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->gameObject()->scene(), Engine::SceneManager::GetActiveScene()) << "a scene object, not a service";
  EXPECT_NE(manager->GetComponent<CanvasFollowDevice>(), nullptr);
  EXPECT_NE(manager->gameObject()->GetComponentInChildren<SafeArea>(), nullptr);
  EXPECT_EQ(manager->DictMenu.size(), 3u);
  EXPECT_EQ(manager->GetComponent<CanvasFollowDevice>()->CurrentIndexCam(), 3) << "1280 x 720 is 16:9";
}

TEST_F(SceneCanvasTest, TheCheckScenesButtonsPushThePopupPostToastsAndOpenTheDialog) {
  Thrumbo::RegisterUIStackDemo();
  Engine::SceneManager::LoadScene("UIStackDemo");
  Frames(3);
  CanvasManager* manager = CanvasManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->IsShowing(eUIName::HomeMenu)) << "the start list pushes the demo menu";

  Click("SafeArea/Buttons/PopupButton");
  BaseUI* popup = manager->FindEnabling(eUIName::SettingPopup);
  ASSERT_NE(dynamic_cast<Korvel::UIManager::DemoPopup*>(popup), nullptr);
  // Gives the open animation time to finish before the key arrives.
  Frames(30);
  // The key is only queued here; it takes effect in the frames that follow, which also play the
  // close animation.
  Engine::Input::QueueKey(Engine::KeyCode::Escape, true);
  Frames(30);
  EXPECT_FALSE(manager->IsShowing(eUIName::SettingPopup)) << "escape closed it";
  EXPECT_TRUE(manager->IsShowing(eUIName::HomeMenu));

  Click("SafeArea/Buttons/TwoToastsButton");
  ToastMgr* toasts = ToastMgr::Instance();
  ASSERT_NE(toasts, nullptr);
  EXPECT_EQ(toasts->listToastDisplayItem.size(), 2u);

  Click("SafeArea/Buttons/DialogButton");
  DialogMessage* dialog = DialogMessage::Instance();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->dialogPanel->activeSelf());
  // About two seconds at 60 frames a second.
  Frames(120);  // the two toasts end meanwhile
  dialog->yesObj->GetComponent<Engine::UI::Button>()->onClick.Invoke();
  // No frame runs in between: the click closes the panel at once.
  EXPECT_FALSE(dialog->dialogPanel->activeSelf());
  bool answered = false;
  // Items stay in the list after their toast has ended, so the text counts only on an item that is
  // active.
  for (auto& item : toasts->listToastDisplayItem)
    answered |= item->gameObject()->activeSelf() && item->toastText->text == "You chose Yes";
  EXPECT_TRUE(answered) << "the answer comes back as a toast";
}

}  // namespace
}  // namespace CanvasTest
