/*
 * Shows promoted games in two forms, a single icon with a name and a strip of icon slots, and
 * builds the templates for both. The single item requests its own picture and passes a click to
 * MoregameManager::OnClick. The strip makes no request itself: Rebuild goes through the manager's
 * moregameCanUse, asks the manager for each picture, and hands it to a slot through Setup. A slot
 * opens its link itself and reports its impression and click.
 */
#include "MoreGames/MoregameItemUi.h"

#include "Canvas/ScreenKit.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "MoreGames/APICallWebController.h"
#include "MoreGames/MoregameManager.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Texture.h"

namespace Korvel::MoreGames {
namespace {

std::shared_ptr<const Engine::UI::Sprite> WholeSprite(const std::shared_ptr<const Engine::UI::Texture>& texture) {
  // The texture must not be null, since its size is read here; both callers test it first.
  return Engine::UI::Sprite::Create(texture, Engine::Rect(0, 0, float(texture->width()), float(texture->height())));
}

}  // namespace

// ---- icon item ----

void MoregameItemUi::Awake() {
  // The listener isn't removed anywhere in this class, so it holds a Ref and checks it in case a
  // click comes after the item is gone.
  Engine::Ref<MoregameItemUi> self(this);
  if (button)
    button->onClick.AddListener([self] {
      if (!self) return;
      if (auto* manager = MoregameManager::Instance()) manager->OnClick(self.get());
    });
}

void MoregameItemUi::LoadMoregame(const MoregameInfor& game) {
  // Stored before the request, so a click already carries this game while the icon is loading, or
  // when there is no requester.
  item = game;
  APICallWebController* web = APICallWebController::Instance();
  if (!web) return;
  Engine::Ref<MoregameItemUi> self(this);
  web->GetTexture(
      game.IconLink,
      [self](bool ok, std::shared_ptr<const Engine::UI::Texture> image) {
        if (!ok) {
          Engine::Log::Info("Get MoreGame icon is FAIL");
          return;
        }
        // A request that succeeded without a picture still sets the name; a failed one has
        // returned above and leaves the text as it was.
        if (!image) {
          Engine::Log::Info("MoreGame icon is NULL");
        } else if (self->icon) {
          self->icon->sprite = WholeSprite(image);
        }
        if (self->nameText) self->nameText->text = self->item.GameName;
      },
      this);
}

// ---- strip slot ----

void MoregameScrollSlotController::Awake() {
  Engine::Ref<MoregameScrollSlotController> self(this);
  if (button)
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
}

void MoregameScrollSlotController::Setup(const MoregameInfor& game, std::shared_ptr<const Engine::UI::Texture> image) {
  item = game;
  if (icon && image) icon->sprite = WholeSprite(image);
  // Each Setup counts as one impression, so rebuilding the strip reports its games again.
  TrackMoregame("Moregame_Icon_Impr", item.GameName);
}

void MoregameScrollSlotController::OnClick() {
  MoregameManager* manager = MoregameManager::Instance();
  // The manager decides which link to open, so without it nothing opens and the click isn't
  // reported either.
  if (!manager) return;
  Engine::Application::OpenURL(manager->LinkToOpen(item));
  TrackMoregame("Moregame_Icon_Click", item.GameName);
}

// ---- strip ----

void MoregameScrollController::Start() {
  auto* remote = Korvel::FirebaseService::FirebaseRemote::Instance();
  if (remote && remote->GetGameRemote().ShowMoregameVictory) Rebuild();
}

void MoregameScrollController::Rebuild() {
  for (auto& slot : slots) {
    if (slot) Engine::Destroy(slot->gameObject());
  }
  slots.clear();
  MoregameManager* manager = MoregameManager::Instance();
  Engine::GameObject* parent = content ? content->gameObject() : gameObject();
  if (!manager) return;
  for (const MoregameInfor& game : manager->moregameCanUse) {
    std::shared_ptr<const Engine::UI::Texture> image = manager->GetTextureWithMoreGameInfor(game);
    // A game without a picture gets no slot, so an index in `slots` need not match the index in
    // moregameCanUse.
    if (!image) continue;
    Engine::GameObject* copy = Engine::Resources::Instantiate(kSlotTemplate, parent);
    auto* slot = copy ? copy->GetComponent<MoregameScrollSlotController>() : nullptr;
    if (!slot) continue;
    slot->Setup(game, image);
    slots.emplace_back(slot);
  }
  // The first slot at the content's origin: the content moves by the slot's offset inside it.
  if (!slots.empty() && content) {
    // With the content at (0, 0) and the first slot at (75, -75), the content moves to (-75, 75).
    if (auto* first = slots.front()->gameObject()->GetComponent<Engine::UI::RectTransform>()) {
      content->SetAnchoredPosition(content->anchoredPosition() - first->anchoredPosition());
    }
  }
}

// ---- templates ----

void BuildMoregameItem(Engine::GameObject& root) {
  using namespace Thrumbo::Kit;
  auto* rect = root.AddComponent<Engine::UI::RectTransform>();
  rect->SetSizeDelta({135, 150});
  Engine::UI::Button* face = Button(&root, {.name = "Button", .color = kCream, .rounded = true, .box = {120, 120}});
  Engine::UI::Image* icon = Icon(face->gameObject(), {.name = "Icon", .box = {110, 110}});
  // The label starts empty because LoadMoregame fills it only once the icon request succeeds.
  Engine::UI::Text* name =
      Label(&root, {.name = "Name", .text = "", .size = 20, .anchor = {0.5f, 0}, .at = {0, 10}, .box = {135, 28}});
  auto* item = root.AddComponent<MoregameItemUi>();
  item->icon = icon;
  item->nameText = name;
  item->button = face;
}

void BuildMoregameSlot(Engine::GameObject& root) {
  using namespace Thrumbo::Kit;
  auto* rect = root.AddComponent<Engine::UI::RectTransform>();
  rect->SetSizeDelta({150, 150});
  Engine::UI::Button* face = Button(&root, {.name = "Button", .color = kCream, .rounded = true, .box = {140, 140}});
  Engine::UI::Image* icon = Icon(face->gameObject(), {.name = "Icon", .box = {128, 128}});
  // No label is built here: Setup shows just the icon and uses the game's name for tracking.
  auto* slot = root.AddComponent<MoregameScrollSlotController>();
  slot->icon = icon;
  slot->button = face;
}

}  // namespace Korvel::MoreGames
