/*
 * Builds an ad card that shows a more-games tile until a native ad is ready. The tree is slot,
 * then card, then the tile and the ad holder side by side, with the ad's own parts in a display
 * under the holder. Each level can be switched off without stopping the component above it: the
 * controller on the slot hides the card, and the holder swaps tile and display. Everything is
 * wired here and handed over by pointer.
 */
#include "Scenes/Templates/PubScaleCard.h"

#include "Canvas/ScreenKit.h"
#include "MoreGames/CheckLogo.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/Vendors/PubScale/PubScale.h"
#include "PubScale/PubscaleAdItemController.h"

namespace Thrumbo::Templates {

using namespace Thrumbo::Kit;
using Engine::GameObject;

// The slot takes its place and size from the definition and the card fills it, so hiding the card
// leaves the slot and its controller active. The answered controller belongs to the slot.
Korvel::Ads::PubscaleAdItemController* BuildPubScaleCard(GameObject* parent, const PubScaleCardDef& def) {
  GameObject* slot = Box(parent, {.name = def.name, .anchor = def.anchor, .at = def.at, .box = def.box})->gameObject();
  Engine::UI::RectTransform* cardRect = Box(slot, {.name = "Card", .stretch = true});
  GameObject* card = cardRect->gameObject();

  // The more-games tile stands in for the ad until the first one arrives.
  Engine::UI::Button* tile =
      Button(card, {.name = "MoreGameTile", .color = kCream, .rounded = true, .press = false, .stretch = true});
  Engine::UI::Image* tileImage =
      Icon(tile->gameObject(), {.name = "MoreGameImage", .color = Color::White(), .at = {0, 0}, .box = def.box});
  // An image with no sprite would draw as a plain white block over the tile, hence the clear
  // colour until there is a picture.
  tileImage->sprite = nullptr;
  tileImage->color = Color::Clear();  // shown once a card picture arrives
  Label(tile->gameObject(), {.name = "MoreGames",
                             .text = "More games",
                             .size = 20,
                             .color = kInk,
                             .anchor = {0.5f, 0},
                             .at = {0, 18},
                             .box = {300, 30}});

  // Made after the tile, so a shown ad lies over it.
  GameObject* holderObj = Box(card, {.name = "NativeAdHolder", .stretch = true})->gameObject();
  GameObject* display = Box(holderObj, {.name = "AdDisplay", .stretch = true})->gameObject();
  Panel(display, {.name = "Back", .color = kCream, .rounded = true, .stretch = true});
  const float w = def.box.x, h = def.box.y;
  Engine::UI::Image* icon = Icon(display, {.name = "Icon", .anchor = {0, 0.5f}, .at = {80, 10}, .box = {110, 110}});
  // Measured from the left edge, the icon covers 25 to 135 and this picture 20 to 170, so they
  // share one place. The group lets the big picture be faded as a whole, and CheckLogo gets both.
  GameObject* bigGroup =
      Box(display, {.name = "BigImage", .anchor = {0, 0.5f}, .at = {95, 10}, .box = {150, 80}})->gameObject();
  auto* group = bigGroup->AddComponent<Engine::UI::CanvasGroup>();
  Engine::UI::Image* big = Icon(bigGroup, {.name = "Picture", .stretch = true});
  GameObject* badge = Panel(display, {.name = "AdBadge",
                                      .art = "Slots/AdBadge",
                                      .fallback = kYellow,
                                      .raycast = false,
                                      .anchor = {0, 1},
                                      .at = {38, -24},
                                      .box = {56, 34}})
                          ->gameObject();
  const float textX = 80;
  // Centred at 80 and 200 narrower than the card, the text column starts 180 from the left edge,
  // 10 past the big picture, and ends 20 from the right, whatever the width. At 440 wide it is 240
  // wide and runs from -40 to 200. A card of 200 or less would leave no room for text.
  const float textW = w - 200;
  Engine::UI::Text* headline = Label(display, {.name = "Headline",
                                               .size = 22,
                                               .color = kInk,
                                               .align = Align::MiddleLeft,
                                               .at = {textX, h / 2 - 42},
                                               .box = {textW, 56}});
  Engine::UI::Text* advertiser = Label(display, {.name = "Advertiser",
                                                 .size = 17,
                                                 .color = kBlue,
                                                 .align = Align::MiddleLeft,
                                                 .at = {textX, h / 2 - 82},
                                                 .box = {textW, 26}});
  // Placed from the card's centre, while the headline and advertiser hang from the top and the
  // button stands on the bottom, so the height sets the gaps. At 240 high the advertiser ends 25
  // above the centre and this text starts 18 above it.
  Engine::UI::Text* body = Label(display, {.name = "Body",
                                           .size = 16,
                                           .color = kInk,
                                           .align = Align::UpperLeft,
                                           .bold = false,
                                           .at = {textX, -12},
                                           .box = {textW, 60}});
  Engine::UI::Button* cta = Button(display, {.name = "CallToAction",
                                             .text = "Install",
                                             .color = kGreen,
                                             .rounded = true,
                                             .textSize = 22,
                                             .at = {w / 2 - 100, -h / 2 + 36},
                                             .box = {170, 50}});

  auto* holder = holderObj->AddComponent<Vendors::PubScale::NativeAdHolder>();
  holder->adUnitId = def.adUnitId;
  holder->tag = def.tag;
  holder->refreshDelay = def.timeRefreshNativeAd;
  holder->adDisplay = display;
  // The tile is the holder's placeholder, so it has to stay outside the display that is switched
  // off below.
  holder->placeholder = tile->gameObject();
  holder->icon = icon;
  holder->bigImage = big;
  holder->headline = headline;
  holder->body = body;
  holder->advertiser = advertiser;
  holder->callToAction = cta;
  holder->callToActionText = cta->gameObject()->GetComponentInChildren<Engine::UI::Text>();
  holder->adBadge = badge;
  // Off only after all parts are made and wired; until an ad arrives the tile is what shows.
  display->SetActive(false);

  // On the holder's object, which is awake from the start: the display wakes only with its first ad.
  auto* logo = holderObj->AddComponent<Korvel::MoreGames::CheckLogo>();
  logo->nativeAdHolder = holder;
  logo->bigImageGroup = group;
  logo->iconImage = icon;

  auto* controller = slot->AddComponent<Korvel::Ads::PubscaleAdItemController>();
  controller->nativeAd = holder;
  // The card is hidden for remove-ads, and its rectangle is also the one checked for being
  // covered. The refresh time is the same value the holder got, so change both together.
  controller->objHideByRemoveAd = card;
  controller->timeRefreshNativeAd = def.timeRefreshNativeAd;
  controller->isFetchAdOnEnable = def.fetchOnEnable;
  controller->isNativeAdCanDisableByOtherObj = def.coverable;
  controller->rectTransformCheckCover = cardRect;
  controller->moreGameButton = tile;
  controller->imgPlaceHoldeMoreGame = tileImage;
  controller->indexMoreGamePubScale = def.indexMoreGame;
  return controller;
}

// Put this on a popup's visible panel rather than its full-screen root, which would overlap an ad
// card anywhere on the screen.
void AddNativeAdCover(GameObject* object) { object->AddComponent<Korvel::Ads::ObjectCanDisableNativeAD>(); }

}  // namespace Thrumbo::Templates
