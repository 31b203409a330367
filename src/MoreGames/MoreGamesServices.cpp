#include "MoreGames/MoreGamesServices.h"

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

namespace Korvel::MoreGames {

MoregameInfors DefaultCatalogue() {
  MoregameInfors catalogue;
  catalogue.Moregames = {
      {.GameName = "Pebble Parade", .GameLink = "https://play.google.com/store/apps/details?id=com.thrumbo.pebbleparade"},
      {.GameName = "Lantern Loop", .GameLink = "https://play.google.com/store/apps/details?id=com.thrumbo.lanternloop"},
      {.GameName = "Moss & Mallet", .GameLink = "https://play.google.com/store/apps/details?id=com.thrumbo.mossmallet"},
  };
  return catalogue;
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
  scaler->referenceResolution = {1920, 1080};
  go->AddComponent<Engine::UI::GraphicRaycaster>();
  go->AddComponent<CanvasFollowDevice>()->changeCamSize = false;
  auto* manager = go->AddComponent<MoregameManager>();
  manager->MoregameInforsDF = DefaultCatalogue();

  Engine::GameObject::Create("MoreGameInPubScale", root)->AddComponent<MoreGameInPubScale>();
  return manager;
}

}  // namespace Korvel::MoreGames
