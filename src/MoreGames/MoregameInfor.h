#pragma once
// The cross-promotion's records: the catalogue of promoted games (the remote key "moregameInfor"), the
// native-ad cards, and the legacy widget's document.
//
//   MoregameInfor / MoregameInfors        one promoted game / the catalogue ({"Moregames": [...]})
//   TypeSizeImgMoreGamePubScale           the two card sizes, by member name in the remote lists
//   MoreGamePubScale                      one built card (image, store link, id)
//   MoreGameInfo / ConfigData             the legacy three-icon widget's document
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Json.h"

namespace Engine::UI {
class Texture;
}

namespace Korvel::MoreGames {

struct MoregameInfor {
  std::string GameName;          // display name, also the analytics value
  std::string IconLink;          // square icon image
  std::string GameLink;          // store link (or, on Android, a bare package name)
  std::string FullLink;          // landscape full-screen image
  std::string FullPortraitLink;  // portrait full-screen image
  std::string AdjustLink;        // tracking link; opened instead of the store link when set
  bool Portrait = false;         // the full-screen promotion uses the portrait image
  bool Feature = false;          // the featured game
};
THRUMBO_ORDERED_RECORD(MoregameInfor, GameName, IconLink, GameLink, FullLink, FullPortraitLink, AdjustLink, Portrait,
                       Feature)

struct MoregameInfors {
  std::vector<MoregameInfor> Moregames;
};
THRUMBO_ORDERED_RECORD(MoregameInfors, Moregames)

#define MOREGAMES_CARD_SIZE_VALUES(X) X(S728x592, 0) X(S960x268, 1)
THRUMBO_ENUM(TypeSizeImgMoreGamePubScale, int, MOREGAMES_CARD_SIZE_VALUES)

struct MoreGamePubScale {
  TypeSizeImgMoreGamePubScale type = TypeSizeImgMoreGamePubScale::S728x592;
  std::shared_ptr<const Engine::UI::Texture> spriteGame;  // the whole downloaded picture; null: none
  std::string linkGame;
  std::string idGame;
};

struct MoreGameInfo {
  std::string bundleID;
  std::string name;
  std::string icon;
  std::string cover;
};
THRUMBO_ORDERED_RECORD(MoreGameInfo, bundleID, name, icon, cover)

struct ConfigData {
  MoreGameInfo featured;
  std::vector<MoreGameInfo> moreGames;
};
THRUMBO_ORDERED_RECORD(ConfigData, featured, moreGames)

}  // namespace Korvel::MoreGames
