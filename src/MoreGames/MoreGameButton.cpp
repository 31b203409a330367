/*
 * Turns a downloaded JSON document into three clickable store entries. Start requests the text and
 * parses it, Fill picks a game for each slot, and FillSlot sets the name and click target at once
 * while the icon arrives by a second request. Both requests name the widget as owner, so their
 * callbacks don't run after it is destroyed.
 */
#include "MoreGames/MoreGameButton.h"

#include "Foundation/Random.h"
#include "MoreGames/APICallWebController.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Texture.h"

namespace Korvel::MoreGames {

std::string MoreGameButton::StoreLink(const std::string& bundleID) { return "market://details?id=" + bundleID; }

void MoreGameButton::Start() {
  APICallWebController* web = APICallWebController::Instance();
  if (!web || urlJson.empty()) {
    Engine::Log::Info("Get URL MoreGame is FAIL");
    return;
  }
  Engine::Ref<MoreGameButton> self(this);
  web->GetRequest(
      urlJson,
      [self](bool ok, const std::string& body) {
        if (!ok) {
          Engine::Log::Info("Get URL MoreGame is FAIL");
          return;
        }
        if (body.empty()) {
          Engine::Log::Info("URL MoreGame is NULL");
          return;
        }
        ConfigData data;
        std::string error;
        if (!Engine::Json::TryParse(body, data, &error)) {
          Engine::Log::Error("MoreGame document: " + error);
          return;
        }
        self->Fill(data);
      },
      this);
}

void MoreGameButton::Fill(const ConfigData& data) {
  FillSlot(0, data.featured);
  // With no other games, slot 0 is still filled, slots 1 and 2 stay as they were, and no index is
  // drawn from an empty list.
  if (data.moreGames.empty()) return;
  for (std::size_t i = 1; i < slots.size(); ++i) {
    FillSlot(i, data.moreGames[static_cast<std::size_t>(Korvel::Random::Range(0, int(data.moreGames.size())))]);
  }
}

void MoreGameButton::FillSlot(std::size_t index, const MoreGameInfo& game) {
  Slot& slot = slots[index];
  slot.bundleID = game.bundleID;
  if (slot.name) slot.name->text = game.name;
  if (slot.button) {
    // Fill can run again, so the previous click listener is removed first; otherwise one tap would
    // open both the old and the new game's page. -1 means none was added yet.
    if (slot.listener >= 0) slot.button->onClick.RemoveListener(slot.listener);
    // The link is captured by value because `game` can refer into the parsed document, which is
    // gone once Start's callback returns.
    const std::string link = StoreLink(game.bundleID);
    slot.listener = slot.button->onClick.AddListener([link] { Engine::Application::OpenURL(link); });
  }
  APICallWebController* web = APICallWebController::Instance();
  if (!web) return;
  Engine::Ref<Engine::UI::Image> icon = slot.icon;
  web->GetTexture(
      game.icon,
      [icon](bool ok, std::shared_ptr<const Engine::UI::Texture> image) {
        if (!ok) {
          Engine::Log::Info("Get MoreGame icon is FAIL");
        } else if (!image) {
          Engine::Log::Info("MoreGame icon is NULL");
        } else if (icon) {
          icon->sprite =
              Engine::UI::Sprite::Create(image, Engine::Rect(0, 0, float(image->width()), float(image->height())));
        }
      },
      this);
}

}  // namespace Korvel::MoreGames
