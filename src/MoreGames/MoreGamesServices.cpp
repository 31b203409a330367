/*
 * Assembles the cross-promotion objects under a given root and supplies the authored data they
 * start with. BuildMoreGamesServices registers the templates first, then creates the web
 * requester, the catalogue manager on its own canvas, and the card list with its defaults. The
 * card list reaches the requester through its singleton, and goes straight to a default card when
 * there is none.
 */
#include "MoreGames/MoreGamesServices.h"

#include <array>
#include <cstdint>

#include "Canvas/CanvasFollowDevice.h"
#include "MoreGames/APICallWebController.h"
#include "MoreGames/MoreGameFullManager.h"
#include "MoreGames/MoreGameInPubScale.h"
#include "MoreGames/MoregameItemUi.h"
#include "MoreGames/MoregameManager.h"
#include "Platform/Engine/Resources.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Texture.h"

namespace Korvel::MoreGames {

MoregameInfors DefaultCatalogue() {
  MoregameInfors catalogue;
  // Just the names and store links are set; the other fields keep their defaults, so no entry here
  // is featured or asks for the portrait picture.
  catalogue.Moregames = {
      {.GameName = "Pebble Parade",
       .GameLink = "https://play.google.com/store/apps/details?id=com.thrumbo.pebbleparade"},
      {.GameName = "Lantern Loop", .GameLink = "https://play.google.com/store/apps/details?id=com.thrumbo.lanternloop"},
      {.GameName = "Moss & Mallet", .GameLink = "https://play.google.com/store/apps/details?id=com.thrumbo.mossmallet"},
  };
  return catalogue;
}

namespace {

// A quarter-size picture of the card's shape: a vertical blend between two colours.
std::shared_ptr<const Engine::UI::Texture> MadeCardPicture(int width, int height, std::array<uint8_t, 3> top,
                                                           std::array<uint8_t, 3> bottom) {
  // Four bytes per pixel, with the width widened first so the product isn't computed in int. The
  // 182x148 card takes 107744 bytes.
  std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    // t runs from 0 on the first row to 1 on the last; the test avoids dividing by zero for a
    // single row. In the 67-row card, row 33 has t = 0.5, so red, going from 96 to 52, is 74
    // there.
    const float t = height > 1 ? float(y) / float(height - 1) : 0.0f;
    for (int x = 0; x < width; ++x) {
      uint8_t* px = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      for (int c = 0; c < 3; ++c) px[c] = static_cast<uint8_t>(top[c] + (bottom[c] - top[c]) * t);
      px[3] = 255;
    }
  }
  return Engine::UI::Texture::FromPixels(width, height, std::move(rgba));
}

}  // namespace

std::vector<MoreGamePubScale> DefaultPubScaleCards() {
  // Each picture is a quarter of the size its type names: 728x592 becomes 182x148 and 960x268
  // becomes 240x67. With one card per size, FirstDefault finds a match for either.
  return {
      {.type = TypeSizeImgMoreGamePubScale::S728x592,
       .spriteGame = MadeCardPicture(182, 148, {255, 196, 92}, {214, 88, 64}),
       .linkGame = "https://play.google.com/store/apps/details?id=com.thrumbo.pebbleparade",
       .idGame = "com.thrumbo.pebbleparade"},
      {.type = TypeSizeImgMoreGamePubScale::S960x268,
       .spriteGame = MadeCardPicture(240, 67, {96, 176, 255}, {52, 72, 168}),
       .linkGame = "https://play.google.com/store/apps/details?id=com.thrumbo.lanternloop",
       .idGame = "com.thrumbo.lanternloop"},
  };
}

void RegisterMoreGamesTemplates() {
  Engine::Resources::RegisterTemplate(MoregameManager::kFullTemplate, BuildMoreGameFull);
  Engine::Resources::RegisterTemplate(MoregameManager::kItemTemplate, BuildMoregameItem);
  Engine::Resources::RegisterTemplate(MoregameScrollController::kSlotTemplate, BuildMoregameSlot);
}

MoregameManager* BuildMoreGamesServices(Engine::GameObject* root) {
  RegisterMoreGamesTemplates();
  Engine::GameObject::Create("APICallWebController", root)->AddComponent<APICallWebController>();

  Engine::GameObject* go = Engine::GameObject::Create("MoregameManager", root);
  go->layer = 5;  // the UI layer
  auto* canvas = go->AddComponent<Engine::UI::Canvas>();
  canvas->renderMode = Engine::UI::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = kMoreGamesCanvasSortingOrder;
  auto* scaler = go->AddComponent<Engine::UI::CanvasScaler>();
  scaler->uiScaleMode = Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // The full-screen template's boxes are measured in these units: its 1440x810 landscape picture
  // covers three quarters of the reference width and height.
  scaler->referenceResolution = {1920, 1080};
  go->AddComponent<Engine::UI::GraphicRaycaster>();
  go->AddComponent<CanvasFollowDevice>()->changeCamSize = false;
  auto* manager = go->AddComponent<MoregameManager>();
  manager->MoregameInforsDF = DefaultCatalogue();

  Engine::GameObject::Create("MoreGameInPubScale", root)
      ->AddComponent<MoreGameInPubScale>()
      ->listDefaultMoreGamePubScale = DefaultPubScaleCards();
  return manager;
}

}  // namespace Korvel::MoreGames
