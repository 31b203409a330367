#pragma once
// The cross-promotion's small pieces: one icon item, and the scrollable strip of icons with its slots.
//
//   MoregameItemUi::LoadMoregame(game)   downloads the icon, shows it with the game's name; a click opens the
//                                        game's store page and reports "Moregame_Click"
//   MoregameScrollController             when it starts and the remote ShowMoregameVictory is set, one slot per
//                                        offered game whose icon arrived, then scrolled to the first slot
//   MoregameScrollSlotController::Setup(game, icon)   shows the icon and reports "Moregame_Icon_Impr"; a click
//                                        opens the game (its tracking link when set), "Moregame_Icon_Click"
#include <memory>
#include <string>
#include <vector>

#include "MoreGames/MoregameInfor.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Text;
class Texture;
}  // namespace Engine::UI

namespace Korvel::MoreGames {

class MoregameItemUi : public Engine::Component {
 public:
  MoregameInfor item;
  Engine::Ref<Engine::UI::Image> icon;
  Engine::Ref<Engine::UI::Text> nameText;
  Engine::Ref<Engine::UI::Button> button;

  void LoadMoregame(const MoregameInfor& game);

 protected:
  void Awake() override;
};

class MoregameScrollSlotController : public Engine::Component {
 public:
  MoregameInfor item;
  Engine::Ref<Engine::UI::Image> icon;
  Engine::Ref<Engine::UI::Button> button;

  void Setup(const MoregameInfor& game, std::shared_ptr<const Engine::UI::Texture> image);
  void OnClick();

 protected:
  void Awake() override;
};

class MoregameScrollController : public Engine::Component {
 public:
  static constexpr const char* kSlotTemplate = "MoreGames/MoregameSlot";
  Engine::Ref<Engine::UI::RectTransform> content;  // where the slots go
  std::vector<Engine::Ref<MoregameScrollSlotController>> slots;

  void Rebuild();

 protected:
  void Start() override;
};

// The templates of an icon item and of a strip slot.
void BuildMoregameItem(Engine::GameObject& root);
void BuildMoregameSlot(Engine::GameObject& root);

}  // namespace Korvel::MoreGames
