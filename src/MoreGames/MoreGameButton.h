#pragma once
// MoreGameButton — the legacy three-icon widget: reads a small document of games from `urlJson` and fills its
// slots, slot 0 with the featured game and slots 1 and 2 each with a random other one (they may repeat).
//
//   urlJson            the document's address (a setting; empty: no document, "Get URL MoreGame is FAIL")
//   slots              three slots, each an icon, a name and a button opening the store app's page
//   StoreLink(bundle)  "market://details?id=<bundle>"
#include <array>
#include <string>

#include "MoreGames/MoregameInfor.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Korvel::MoreGames {

class MoreGameButton : public Engine::Component {
 public:
  struct Slot {
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> name;
    Engine::Ref<Engine::UI::Button> button;
    std::string bundleID;
    int listener = -1;
  };

  std::string urlJson;
  std::array<Slot, 3> slots;

  void Fill(const ConfigData& data);
  static std::string StoreLink(const std::string& bundleID);

 protected:
  void Start() override;

 private:
  void FillSlot(std::size_t index, const MoreGameInfo& game);
};

}  // namespace Korvel::MoreGames
