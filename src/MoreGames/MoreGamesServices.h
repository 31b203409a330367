#pragma once
// The cross-promotion as the splash scene builds it, under the keep-alive root: the web requester, the
// catalogue manager with its own canvas (the full-screen promotion shows there, over the scene and under the
// ad panels), and the native-ad card catalogue; and the templates of its pieces.
//
//   BuildMoreGamesServices(root)   the services; answers the manager
//   RegisterMoreGamesTemplates()   "MoreGames/MoreGameFull", "MoreGames/MoregameItem", "MoreGames/MoregameSlot"
//   DefaultCatalogue()             the authored catalogue: fictional games, without image links (nothing
//                                  is downloaded until the remote configuration names real pictures)
//   DefaultPubScaleCards()         the authored fallback cards, one per card size, with made pictures (nothing
//                                  to download, so an offline run still has a card of each size)
#include <vector>

#include "MoreGames/MoregameInfor.h"
#include "Platform/Engine/GameObject.h"

namespace Korvel::MoreGames {

class MoregameManager;

inline constexpr int kMoreGamesCanvasSortingOrder = 900;  // over the scenes' canvases, under the ads'

MoregameManager* BuildMoreGamesServices(Engine::GameObject* root);
void RegisterMoreGamesTemplates();
MoregameInfors DefaultCatalogue();
std::vector<MoreGamePubScale> DefaultPubScaleCards();

}  // namespace Korvel::MoreGames
