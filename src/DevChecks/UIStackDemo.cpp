/*
 * Builds a small scene for trying the popup stack, toasts, dialogs and canvas fitting by hand. Its
 * registration carries a builder and a second callback that installs the UI and registers the menu
 * template. BuildScene lists the menu and the popup under two lent names, starts the canvas with
 * the menu and puts the dialog and toast layers on an overlay. After that the button clicks drive
 * everything, through the canvas manager, the event bus or the dialog, while a readout polls the
 * canvas fit in its Update.
 */
#include "DevChecks/UIStackDemo.h"

#include <cstdio>

#include "Canvas/CanvasFollowDevice.h"
#include "Canvas/CanvasManager.h"
#include "Canvas/DialogMessage.h"
#include "Canvas/ScreenKit.h"
#include "DevChecks/CheckScenes.h"
#include "Foundation/EventDispatcher.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Camera.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UI.h"
#include "Scenes/Templates/DemoScreens.h"
#include "Scenes/Templates/SceneCanvas.h"
#include "Scenes/Templates/ScreenTemplates.h"

namespace Thrumbo {
namespace {

using Korvel::UIManager::eUIName;
using Korvel::UIManager::eUIType;

// One key for two places: the registration in kScene and the menu's row in BuildScene. Both must
// use this constant, or the row would point at a template nobody registered.
constexpr const char* kMenuTemplate = "Screens/UIStackDemoMenu";
// The demo screens have no names of their own; this scene's list lends them two. The scene's list wins
// over the app table, so these stand in for the real home menu and settings popup here only.
constexpr eUIName kMenuName = eUIName::HomeMenu;
constexpr eUIName kPopupName = eUIName::SettingPopup;

// The text travels as a std::string inside the event's parameters, so they own it and the caller's
// string may go away. There is no sender, hence the null.
void Toast(const std::string& text) {
  Korvel::EventDispatcher::PostEvent(Korvel::EventID::ShowToast, nullptr, {std::string(text)});
}

// Says how the canvas is fitted: screen size and aspect, the scaler's match, the table row, camera size.
class FitReadout : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Text> label;
  void Update() override {
    auto* fit = Engine::FindObjectOfType<CanvasFollowDevice>();
    // Looked up again in every Update, so the readout simply keeps its last text while there is no
    // fitted canvas.
    if (!label || !fit) return;
    const auto* scaler = fit->Scaler();
    const auto* camera = Engine::UI::Camera::main();
    int row = fit->CurrentIndexCam();
    // The index may lie outside the table; a dash is shown then, and Resolutions is not read.
    const char* rowName = row >= 0 && row < int(fit->Resolutions.size()) ? fit->Resolutions[row].Name.c_str() : "-";
    char text[200];
    // snprintf cuts at 199 characters plus the terminator, so a long row name shortens the line
    // and cannot overrun the buffer.
    std::snprintf(text, sizeof text, "%d x %d   aspect %.2f   match %.2f   row %s   camera %.2f",
                  Engine::Screen::width(), Engine::Screen::height(), fit->Aspect(),
                  scaler ? scaler->matchWidthOrHeight : 0.0f, rowName, camera ? camera->orthographicSize : 0.0f);
    label->text = text;
  }
};

void BuildMenu(Engine::GameObject& root) {
  Engine::GameObject* column = Templates::BuildDemoMenu(root, "UI stack check");
  const Engine::Vec2 size = UIStackDemoLayout::kButtonSize;
  // Captures by reference because it runs only inside BuildMenu. The click actions outlive this
  // function, so they capture nothing.
  auto add = [&](const char* name, const char* text, const char* art, Engine::Color colour, auto action) {
    Kit::Button(column, {.name = name, .text = text, .art = art, .fallback = colour, .onClick = action, .box = size});
  };
  add("PopupButton", "Open popup", "Buttons/ButtonBlue", Kit::kBlue,
      [] { Korvel::UIManager::CanvasManager::Instance()->Push(kPopupName); });
  add("ToastButton", "Show a toast", "Buttons/ButtonGreen", Kit::kGreen, [] { Toast("Hello from the event bus"); });
  add("TwoToastsButton", "Two toasts", "Buttons/ButtonYellow", Kit::kYellow, [] {
    Toast("First toast");
    Toast("Second toast");
  });
  // The captions go in as No, Yes but the callbacks as Yes, No; swapping either pair makes the
  // toast report the wrong answer.
  add("DialogButton", "Yes / No dialog", "Buttons/ButtonPurple", Kit::kPurple, [] {
    DialogMessage::Instance()->OpenDialog(
        "Question", "Do you like the beat?", "No", "Yes", [] { Toast("You chose Yes"); },
        [] { Toast("You chose No"); });
  });
  add("OkDialogButton", "OK dialog", "Buttons/ButtonRed", Kit::kRed,
      [] { DialogMessage::Instance()->OpenDialog("Notice", "A dialog with one button", [] { Toast("OK pressed"); }); });

  Engine::GameObject* safe = root.Find("SafeArea");
  Engine::UI::Text* readout = Kit::Label(
      safe ? safe : &root, {.name = "FitReadout", .size = 28, .anchor = {0.5f, 0}, .at = {0, 60}, .box = {0, 90}});
  // As wide as the screen, so a portrait window wraps the line instead of cutting it.
  auto* readoutRect = readout->rectTransform();
  // With the anchors at both sides, the width in the size delta is added to the parent's: a parent
  // 1920 wide gives 1920 - 80 = 1840, a margin of 40 on each side.
  readoutRect->SetAnchors({0, 0}, {1, 0});
  readoutRect->SetSizeDelta({-80, 90});
  readout->gameObject()->AddComponent<FitReadout>()->label = readout;
}

void BuildScene(Engine::Scene&) {
  Templates::RegisterScreenTemplates();
  Templates::BuildSceneCamera();
  auto screens = std::make_shared<Korvel::UIManager::CanvasPrefAssets>();
  // Each row ties a name to a template. The popup's row must carry the same kPopupName that the
  // menu's first button pushes.
  screens->uiAsset.push_back({"DemoMenu", kMenuName, eUIType::Menu, kMenuTemplate});
  screens->uiAsset.push_back({"DemoPopup", kPopupName, eUIType::Popup, Templates::kDemoPopup});
  // None entries in a start list are skipped.
  Templates::BuildSceneCanvas({eUIName::None, kMenuName}, screens);

  Engine::GameObject* overlay = Templates::BuildOverlayCanvas("CanvasOverlay", 10);
  Templates::BuildDialog(overlay);
  Templates::BuildToastLayer(overlay);  // over the dialog, so its answer shows
}

const DevChecks::CheckScene kScene{"UIStackDemo", "popups, toasts, the dialog and the back key", BuildScene, [] {
                                     Engine::UI::Install();
                                     Engine::Resources::RegisterTemplate(kMenuTemplate, BuildMenu);
                                   }};

}  // namespace

void RegisterUIStackDemo() { kScene.Register(); }

}  // namespace Thrumbo
