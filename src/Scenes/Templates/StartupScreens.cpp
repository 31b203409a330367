#include "Scenes/Templates/StartupScreens.h"

#include "Canvas/ScreenKit.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Scenes/Templates/SceneCanvas.h"
#include "Startup/InternetChecker.h"

namespace Thrumbo::Templates {

using namespace Thrumbo::Kit;

InternetChecker* BuildInternetServices(Engine::GameObject* root) {
  auto* checker = Engine::GameObject::Create("InternetChecker", root)->AddComponent<InternetChecker>();
  Engine::GameObject* canvas = BuildOverlayCanvas("StartupCanvas", kStartupCanvasSortingOrder);
  canvas->SetParent(root);

  Engine::GameObject* popup = Box(canvas, {.name = "NoInternetPopup", .stretch = true})->gameObject();
  Panel(popup, {.name = "Dim", .color = kDim, .stretch = true});  // takes every click: the game waits
  Engine::GameObject* card =
      Panel(popup, {.name = "Card", .art = "Panels/PopupSmall", .fallback = kCream, .box = {860, 560}})->gameObject();
  Label(card, {.name = "Title", .text = "No internet", .size = 60, .color = kInk, .at = {0, 170}, .box = {760, 90}});
  Label(card, {.name = "Message",
               .text = "Thrumbo needs a network connection.\nConnect, then try again.",
               .size = 34,
               .color = kInk,
               .bold = false,
               .at = {0, 30},
               .box = {760, 140}});
  Engine::UI::Button* retry = Button(card, {.name = "RetryBtn",
                                            .text = "Retry",
                                            .art = "Buttons/ButtonGreen",
                                            .fallback = kGreen,
                                            .at = {0, -160},
                                            .box = {320, 120}});
  auto* component = popup->AddComponent<InternetPopUp>();
  component->retryButton = retry;
  popup->SetActive(false);
  checker->noInternetPopup = component;
  return checker;
}

}  // namespace Thrumbo::Templates
