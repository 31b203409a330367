#pragma once
// MoreGameInPubScale — the cross-promotion cards shown inside native-ad slots, built from four parallel remote
// lists (image link, size name, store link, id) once the remote configuration is final.
//
//   Instance()                         the scene singleton
//   listMoreGamePubScale               one card per index (empty when a list is empty or the lengths differ:
//                                      "Missing Link In More Game PubScale")
//   listDefaultMoreGamePubScale        authored fallback cards
//   GetMoreGamePubScale(index, size)   the card at the index, else the first default card of that size, else null
//
// A card whose size name is unknown stays empty; a card whose picture fails takes the first default card
// of its size (image, link and id), or stays without them.
#include <string>
#include <vector>

#include "Foundation/SingletonBehaviour.h"
#include "MoreGames/MoregameInfor.h"
#include "Platform/Engine/Routine.h"

namespace Korvel::MoreGames {

class MoreGameInPubScale : public SingletonBehaviour<MoreGameInPubScale> {
 public:
  std::vector<std::string> listImageLink;
  std::vector<std::string> listSizeImage;
  std::vector<std::string> listGameLink;
  std::vector<std::string> listIdGame;
  std::vector<MoreGamePubScale> listDefaultMoreGamePubScale;
  std::vector<MoreGamePubScale> listMoreGamePubScale;

  const MoreGamePubScale* GetMoreGamePubScale(int index, TypeSizeImgMoreGamePubScale size) const;
  void BuildCards();

 protected:
  void Start() override;

 private:
  Engine::Routine WaitRemoteThenBuild();
  void LoadCard(std::size_t index);
  const MoreGamePubScale* FirstDefault(TypeSizeImgMoreGamePubScale size) const;
};

}  // namespace Korvel::MoreGames
