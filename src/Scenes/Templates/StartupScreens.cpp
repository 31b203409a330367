/*
 * Creates the start-up services under one root and, for three of them, a hidden popup on a shared
 * overlay canvas. The popup builders follow one path: PopupCard makes the full-screen object and
 * its card, texts and buttons go on the card, the popup is switched off, and the service receives
 * a reference to it. Nothing is shown here; a popup stays hidden until something activates it
 * later.
 */
#include "Scenes/Templates/StartupScreens.h"

#include "Canvas/ScreenKit.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Scenes/Templates/SceneCanvas.h"
#include "Startup/ATTPopup.h"
#include "Startup/GDPRPopup.h"
#include "Startup/InternetChecker.h"
#include "Startup/NewVersionChecker.h"

namespace Thrumbo::Templates {

using namespace Thrumbo::Kit;

namespace {

// A hidden full-screen popup: a dim layer that takes every click (the game waits) and a card.
Engine::GameObject* PopupCard(Engine::GameObject* canvas, const std::string& name, Engine::Vec2 size,
                              Engine::GameObject** popupOut) {
  // Two objects come out of this function. The outer one, given through popupOut, is what gets
  // switched on and off, so the dim layer and the card appear and vanish together; the returned
  // card is where the content goes.
  Engine::GameObject* popup = Box(canvas, {.name = name, .stretch = true})->gameObject();
  // Created before the card, so that the card, as the later sibling, is drawn over it.
  Panel(popup, {.name = "Dim", .color = kDim, .stretch = true});
  *popupOut = popup;
  return Panel(popup, {.name = "Card", .art = "Panels/PopupSmall", .fallback = kCream, .box = size})->gameObject();
}

// The checker must not be null, as the finished popup is written into it at the end.
void BuildInternetPopup(InternetChecker* checker, Engine::GameObject* canvas) {
  Engine::GameObject* popup = nullptr;
  Engine::GameObject* card = PopupCard(canvas, "NoInternetPopup", {860, 560}, &popup);
  // The title is centred at 170 and 90 high, so it ends at 125; the message, centred at 30 and 140
  // high, starts at 100, which leaves 25 between them. Changing one height means checking its
  // neighbours.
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
  // The component sits on the outer popup rather than on the card, and is added once the button it
  // refers to exists.
  auto* component = popup->AddComponent<InternetPopUp>();
  component->retryButton = retry;
  // Switched off only after the component has its button, so whoever activates the popup later
  // finds it fully wired.
  popup->SetActive(false);
  checker->noInternetPopup = component;
}

void BuildUpdatePopup(NewVersionChecker* checker, Engine::GameObject* canvas) {
  Engine::GameObject* popup = nullptr;
  Engine::GameObject* card = PopupCard(canvas, "NewVersionUpdatePopup", {900, 600}, &popup);
  Label(card, {.name = "Title", .text = "New version", .size = 60, .color = kInk, .at = {0, 190}, .box = {800, 90}});
  Label(card, {.name = "Message",
               .text = "A new version of Thrumbo is out.\nUpdate to keep playing with the latest beats.",
               .size = 34,
               .color = kInk,
               .bold = false,
               .at = {0, 50},
               .box = {800, 150}});
  // Side by side; a forced update hides "Later" and centres "Update".
  Engine::UI::Button* update = Button(card, {.name = "UpdateBtn",
                                             .text = "Update",
                                             .art = "Buttons/ButtonGreen",
                                             .fallback = kGreen,
                                             .at = {170, -170},
                                             .box = {300, 120}});
  // The two centres are 340 apart and each button is 300 wide, so a gap of 40 remains between
  // them.
  Engine::UI::Button* later = Button(card, {.name = "LaterBtn",
                                            .text = "Later",
                                            .art = "Buttons/ButtonBlue",
                                            .fallback = kBlue,
                                            .at = {-170, -170},
                                            .box = {300, 120}});
  // Both buttons are handed over because the component has to move one and hide the other for a
  // forced update.
  auto* component = popup->AddComponent<NewVersionUpdatePopup>();
  component->updateBtn = update;
  component->laterBtn = later;
  popup->SetActive(false);
  checker->newVersionUpdatePopup = component;
}

// The pre-permission screen: on this platform nothing ever shows it, but its button does what it says.
void BuildTrackingPermission(ATTPopup* att, Engine::GameObject* canvas) {
  Engine::GameObject* popup = nullptr;
  Engine::GameObject* card = PopupCard(canvas, "ATTPrePermission", {900, 560}, &popup);
  Label(card, {.name = "Message",
               .text = "Allow tracking on the next screen\nfor ads that suit you better.",
               .size = 36,
               .color = kInk,
               .at = {0, 80},
               .box = {800, 160}});
  Engine::UI::Button* next = Button(card, {.name = "NextBtn",
                                           .text = "Next",
                                           .art = "Buttons/ButtonGreen",
                                           .fallback = kGreen,
                                           .at = {0, -150},
                                           .box = {320, 120}});
  // The listener keeps a raw pointer, so the ATTPopup must live as long as this button.
  // BuildStartupServices puts both under the same root.
  next->onClick.AddListener([att] { att->NextClick(); });
  popup->SetActive(false);
  // This service takes the plain object instead of a component, since showing and hiding it is all
  // that ATTPopup does with it.
  att->attPreObject = popup;
}

}  // namespace

// The canvas has to come first because the popups hang from it. Each service is then created and
// passed straight to its popup builder, which fills in the service's popup field.
void BuildStartupServices(Engine::GameObject* root) {
  Engine::GameObject* canvas = BuildOverlayCanvas("StartupCanvas", kStartupCanvasSortingOrder);
  // BuildOverlayCanvas creates its object without a parent, so it is attached here and then stays
  // with the services under root.
  canvas->SetParent(root);
  BuildInternetPopup(Engine::GameObject::Create("InternetChecker", root)->AddComponent<InternetChecker>(), canvas);
  // The consent step gets no popup on the shared canvas from this function.
  Engine::GameObject::Create("GDPRPopup", root)->AddComponent<GDPRPopup>();
  BuildTrackingPermission(Engine::GameObject::Create("ATTPopup", root)->AddComponent<ATTPopup>(), canvas);
  BuildUpdatePopup(Engine::GameObject::Create("NewVersionChecker", root)->AddComponent<NewVersionChecker>(), canvas);
}

}  // namespace Thrumbo::Templates
