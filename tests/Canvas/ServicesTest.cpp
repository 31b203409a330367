// The small UI services: back key, safe area, button scaler, toasts and the dialog.
#include "Canvas/AndroidBackButton.h"
#include "Canvas/ButtonScaler.h"
#include "Canvas/DialogMessage.h"
#include "Canvas/SafeArea.h"
#include "Canvas/ToastDisplayItemController.h"
#include "Canvas/ToastMgr.h"
#include "CanvasFixture.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/PointerEventData.h"
#include "Platform/UI/Text.h"
#include "Scenes/Templates/ScreenTemplates.h"

namespace CanvasTest {
namespace {

namespace T = Thrumbo::Templates;

// The tests feed services queued input or direct handler calls, run frames, then read the result.
// Input, Screen and Time are static engine state, so a setting made in a test lasts until
// something puts it back.
class ServicesTest : public CanvasFixture {};

// ---- back key ----

TEST_F(ServicesTest, TheEscapeKeyClicksTheBackButtonOncePerPress) {
  Engine::GameObject* go = Engine::GameObject::Create("Back");
  auto* button = go->AddComponent<Engine::UI::Button>();
  go->AddComponent<Korvel::UIManager::AndroidBackButton>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  // A queued key reaches the component when a frame runs. Five frames with the key down give one
  // click, so the button answers the press itself and not the held state.
  Engine::Input::QueueKey(Engine::KeyCode::Escape, true);
  Frames(5);  // held down
  EXPECT_EQ(clicks, 1);
  Engine::Input::QueueKey(Engine::KeyCode::Escape, false);
  Frames(1);
  EXPECT_EQ(clicks, 1) << "release does nothing";
  Engine::Input::QueueKey(Engine::KeyCode::Escape, true);
  // Both events wait in the queue before any frame runs, so the key is already up again when that
  // frame ends. The press must still count: 1 + 1 = 2.
  Engine::Input::QueueKey(Engine::KeyCode::Escape, false);
  Frames(2);
  EXPECT_EQ(clicks, 2) << "a press and release between frames still counts once";
  Engine::Input::QueueKey(Engine::KeyCode::Return, true);
  Frames(1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ServicesTest, EscapeClosesTheDemoPopupThroughItsCloseAnimation) {
  T::RegisterScreenTemplates();
  auto items = std::make_shared<CanvasPrefAssets>();
  // The entry ties the name SettingPopup to the demo popup's template, so the Push below builds
  // that template.
  items->uiAsset.push_back({"DemoPopup", eUIName::SettingPopup, eUIType::Popup, T::kDemoPopup});
  CanvasManager* manager = MakeManager(items);
  BaseUI* popup = manager->Push(eUIName::SettingPopup);
  Frames(30);
  Engine::Input::QueueKey(Engine::KeyCode::Escape, true);
  // The screen must outlive the key press while its closing animation runs: still shown after 2
  // frames, gone after 22.
  Frames(2);
  EXPECT_TRUE(Shown(popup)) << "closing, not yet closed";
  Frames(20);
  EXPECT_FALSE(Shown(popup));
}

// ---- safe area ----

TEST_F(ServicesTest, ThePanelsAnchorsFollowTheSafeAreaAndItsChanges) {
  Engine::Screen::SetSize(2000, 1000);
  // Anchors are fractions of the full screen. In x the area spans 100 to 1900 of 2000, giving 0.05
  // and 0.95; in y it spans 50 to 950 of 1000, giving the same pair.
  Engine::Screen::SetSafeArea(Engine::Rect{100, 50, 1800, 900});
  Engine::LogCapture log;
  // The scope is on the heap so that delete can end it in the middle of the test. Logging has to
  // be set before the component first applies the area, and that happens when the scope ends: the
  // anchors are checked with no frame run in between.
  Engine::BuildScope* build = new Engine::BuildScope;
  Engine::GameObject* go = Engine::GameObject::Create("Panel");
  auto* rect = go->AddComponent<Engine::UI::RectTransform>();
  auto* safe = go->AddComponent<SafeArea>();
  safe->Logging = true;
  delete build;
  EXPECT_NEAR(rect->anchorMin().x, 0.05f, 1e-6);
  EXPECT_NEAR(rect->anchorMin().y, 0.05f, 1e-6);
  EXPECT_NEAR(rect->anchorMax().x, 0.95f, 1e-6);
  EXPECT_NEAR(rect->anchorMax().y, 0.95f, 1e-6);
  EXPECT_TRUE(
      log.Contains(Engine::LogLevel::Info,
                   "New safe area applied to Panel: x=100, y=50, w=1800, h=900 on full extents w=2000, h=1000"));

  safe->ConformY = false;
  // The component picks up the new area by itself on the next frame. The right edge becomes 1900 /
  // 2000 = 0.95, and the y anchors span the full height.
  Engine::Screen::SetSafeArea(Engine::Rect{0, 0, 1900, 1000});
  Frames(1);
  EXPECT_NEAR(rect->anchorMax().x, 0.95f, 1e-6);
  EXPECT_NEAR(rect->anchorMin().y, 0.0f, 1e-6);
  EXPECT_NEAR(rect->anchorMax().y, 1.0f, 1e-6);
  // Logging is still on, so applying the area again in the next three frames would leave a line in
  // the cleared log.
  log.Clear();
  Frames(3);
  EXPECT_TRUE(log.Lines().empty()) << "nothing changed, nothing applied";
}

TEST_F(ServicesTest, ASafeAreaWithoutARectangleSaysSoAndRemovesItsObject) {
  Engine::LogCapture log;
  Engine::GameObject* go = Engine::GameObject::Create("Plain");
  // Without a build scope the component runs inside AddComponent, so the error is logged and the
  // object removed before the call returns.
  go->AddComponent<SafeArea>();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Cannot apply safe area - no RectTransform found on Plain"));
  EXPECT_FALSE(go->IsAlive());
}

// ---- button scaler ----

class CountingScaler : public ButtonScaler {
 public:
  int sounds = 0;

 protected:
  // Counts instead of playing; the base class still decides when a click sound is due.
  void PlayClickSound() override { ++sounds; }
};

TEST_F(ServicesTest, TheButtonScalesOnRealTimeAndClicksOnPressOnlyWhenAudioIsOn) {
  for (bool audio : {true, false}) {
    SCOPED_TRACE(audio);
    // SetUp runs once for the test, not once per pass, so the second pass clears the first one's
    // objects here.
    Engine::Runtime::Reset();
    Engine::GameObject* go = Engine::GameObject::Create("Button");
    auto* scaler = go->AddComponent<CountingScaler>();
    scaler->useAudio = audio;
    scaler->endScale = {0.8f, 0.8f, 1};
    // At time scale 0 scaled time stands still, so the scale can only move if the scaler counts
    // real time.
    Engine::Time::SetTimeScale(0);  // a paused game
    Engine::UI::PointerEventData data;
    scaler->OnPointerDown(data);
    EXPECT_EQ(scaler->sounds, audio ? 1 : 0);
    // At 1/60 s a frame, for example, two frames are 0.033 s of the 0.05 s press, and four are
    // 0.067 s, past its end.
    Frames(2);
    EXPECT_GT(go->transform().localScale.x, 0.8f) << "0.05 s is not over after two frames";
    Frames(2);
    EXPECT_FLOAT_EQ(go->transform().localScale.x, 0.8f);
    scaler->OnPointerUp(data);
    // The way back takes 0.1 s: four such frames are 0.067 s, seven are 0.117 s.
    Frames(4);
    EXPECT_LT(go->transform().localScale.x, 1.0f) << "0.1 s back";
    Frames(3);
    EXPECT_FLOAT_EQ(go->transform().localScale.x, 1.0f);
    EXPECT_EQ(scaler->sounds, audio ? 1 : 0) << "no sound on release";
    // The time scale is global, so it goes back to 1 for whatever runs next.
    Engine::Time::SetTimeScale(1);
  }
}

TEST_F(ServicesTest, WithoutTheScaleEffectTheButtonStaysPut) {
  Engine::GameObject* go = Engine::GameObject::Create("Button");
  auto* scaler = go->AddComponent<CountingScaler>();
  scaler->useScaleEffect = false;
  Engine::UI::PointerEventData data;
  scaler->OnPointerDown(data);
  Frames(10);
  EXPECT_EQ(go->transform().localScale, Engine::Vec3(1, 1, 1));
  // Sound does not depend on the scale effect. useAudio is left alone here, so this also pins its
  // default to on.
  EXPECT_EQ(scaler->sounds, 1);
}

// ---- toasts ----

class ToastTest : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    T::RegisterScreenTemplates();
    // The scope lasts to the end of SetUp, so the components start once the whole layer is built.
    Engine::BuildScope build;
    Engine::GameObject* canvas = Engine::GameObject::Create("Overlay");
    canvas->AddComponent<Engine::UI::Canvas>();
    toasts = T::BuildToastLayer(canvas);
  }
  // Toasts are requested through the event dispatcher, not by calling toasts, so the manager's
  // subscription is tested too.
  static void Post(Korvel::EventParams params) {
    Korvel::EventDispatcher::PostEvent(Korvel::EventID::ShowToast, nullptr, params);
  }
  int Active() const {
    int n = 0;
    // Finished items stay in the list as inactive objects, so the list's size tells how many were
    // built and this sum how many are showing.
    for (auto& item : toasts->listToastDisplayItem) n += item->gameObject()->activeSelf();
    return n;
  }
  std::string TextOf(size_t i) const { return toasts->listToastDisplayItem[i]->toastText->text; }
  ToastMgr* toasts = nullptr;
};

TEST_F(ToastTest, TwoToastsInQuickSuccessionUseTwoItemsThatHideAtTheEndAndAreReused) {
  Frames(1);
  Post({std::string("Success Reward")});
  Frames(1);
  // The first toast is still showing after one frame, so this one needs an item of its own.
  Post({std::string("Video Ads is unavailable at the moment"), std::string("ignored")});
  ASSERT_EQ(toasts->listToastDisplayItem.size(), 2u);
  EXPECT_EQ(Active(), 2);
  EXPECT_EQ(TextOf(0), "Success Reward");
  EXPECT_EQ(TextOf(1), "Video Ads is unavailable at the moment") << "only the first string shows";

  FramesUntil([&] { return Active() == 0; }, 300);
  EXPECT_EQ(Active(), 0) << "the toast animation ends in Disable";
  Post({std::string("again")});
  EXPECT_EQ(toasts->listToastDisplayItem.size(), 2u) << "an idle item is reused";
  EXPECT_EQ(Active(), 1);
  EXPECT_EQ(TextOf(0), "again");
  // An item whose animation stayed at its end would vanish almost at once; being active after 30
  // frames shows it was rewound.
  Frames(30);
  EXPECT_EQ(Active(), 1) << "the reused item plays its toast from the start";
  EXPECT_TRUE(FramesUntil([&] { return Active() == 0; }, 300));
}

TEST_F(ToastTest, AnEmptyToastShowsNothingAndADisabledManagerStopsListening) {
  Post({});
  EXPECT_TRUE(toasts->listToastDisplayItem.empty());
  toasts->SetEnabled(false);
  Post({std::string("unheard")});
  EXPECT_TRUE(toasts->listToastDisplayItem.empty());
  // Toasts posted while disabled are dropped, not kept: after enabling, the only item is the one
  // for 42.
  toasts->SetEnabled(true);
  Post({42});
  ASSERT_EQ(toasts->listToastDisplayItem.size(), 1u);
  EXPECT_EQ(TextOf(0), "42") << "arguments are taken as text";
}

// ---- dialog ----

class DialogTest : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    T::RegisterScreenTemplates();
    dialog = T::BuildDialog(nullptr);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use dialog
    // without a null check.
    ASSERT_NE(dialog, nullptr);
  }
  bool Panel() const { return dialog->dialogPanel->activeSelf(); }
  DialogMessage* dialog = nullptr;
};

TEST_F(DialogTest, TheTwoButtonFormAnswersYesAndNoAndHidesFirst) {
  EXPECT_FALSE(Panel());
  std::string answer;
  // The texts go no then yes, but the callbacks go yes then no. Each callback looks at the panel
  // as it runs, so an answer given before hiding would read "still shown".
  auto open = [&] {
    dialog->OpenDialog(
        "Title", "Message", "Nope", "Sure", [&] { answer = Panel() ? "yes, still shown" : "yes"; },
        [&] { answer = Panel() ? "no, still shown" : "no"; });
  };
  open();
  EXPECT_TRUE(Panel());
  EXPECT_TRUE(dialog->yesObj->activeSelf() && dialog->noObj->activeSelf());
  EXPECT_FALSE(dialog->okObj->activeSelf());
  EXPECT_EQ(dialog->tileText->text, "Title");
  EXPECT_EQ(dialog->messageText->text, "Message");
  EXPECT_EQ(dialog->noText->text, "Nope");
  EXPECT_EQ(dialog->yesText->text, "Sure");
  dialog->yesObj->GetComponent<Engine::UI::Button>()->onClick.Invoke();
  EXPECT_EQ(answer, "yes");
  open();
  dialog->noObj->GetComponent<Engine::UI::Button>()->onClick.Invoke();
  EXPECT_EQ(answer, "no");
  open();
  dialog->OnPressCloseButton();
  EXPECT_EQ(answer, "no");
  EXPECT_FALSE(Panel());
}

TEST_F(DialogTest, TheOneButtonFormShowsOnlyOkAndForgetsAnEarlierCancel) {
  int cancels = 0, oks = 0;
  // Leaves a cancel callback behind: the next dialog opens over this one before it is answered.
  dialog->OpenDialog(
      "T", "M", "No", "Yes", [] {}, [&] { ++cancels; });
  dialog->OpenDialog("Notice", "One button", [&] { ++oks; });
  EXPECT_TRUE(dialog->okObj->activeSelf());
  EXPECT_FALSE(dialog->yesObj->activeSelf() || dialog->noObj->activeSelf());
  dialog->okObj->GetComponent<Engine::UI::Button>()->onClick.Invoke();
  EXPECT_EQ(oks, 1);
  EXPECT_FALSE(Panel());
  dialog->OpenDialog("Notice", "One button", [&] { ++oks; });
  // Closing must run neither callback: oks stays at 1 from the earlier click, and the two-button
  // dialog's cancel must not fire.
  dialog->OnPressCloseButton();
  EXPECT_EQ(cancels, 0);
  EXPECT_EQ(oks, 1);
}

}  // namespace
}  // namespace CanvasTest
