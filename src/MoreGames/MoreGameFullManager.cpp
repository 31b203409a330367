/*
 * Drives a full-screen picture with a close and a download button, and builds the object tree it
 * runs on. Awake wires the two buttons, OnEnable hides the close button and starts its delay, and
 * ShowMoregame chooses the content and stores the callback. That callback waits in callback_ until
 * OnClose takes it, calls it and destroys the object; OnDownload leaves it in place.
 */
#include "MoreGames/MoreGameFullManager.h"

#include "Canvas/ScreenKit.h"
#include "MoreGames/MoregameManager.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Texture.h"

namespace Korvel::MoreGames {
namespace {

std::shared_ptr<const Engine::UI::Sprite> WholeSprite(const std::shared_ptr<const Engine::UI::Texture>& texture) {
  // A null texture gives a null sprite, so Show then clears any earlier picture rather than
  // keeping it.
  if (!texture) return nullptr;
  return Engine::UI::Sprite::Create(texture, Engine::Rect(0, 0, float(texture->width()), float(texture->height())));
}

void Show(const Engine::Ref<Engine::UI::Image>& content, const std::shared_ptr<const Engine::UI::Texture>& image) {
  if (!content) return;
  content->sprite = WholeSprite(image);
  content->gameObject()->SetActive(true);
}

void Hide(const Engine::Ref<Engine::UI::Image>& content) {
  if (content) content->gameObject()->SetActive(false);
}

}  // namespace

void MoreGameFullManager::Awake() {
  Engine::Ref<MoreGameFullManager> self(this);
  if (closeButton)
    closeButton->onClick.AddListener([self] {
      if (self) self->OnClose();
    });
  if (downloadButton)
    downloadButton->onClick.AddListener([self] {
      if (self) self->OnDownload();
    });
}

void MoreGameFullManager::OnEnable() {
  if (closeButton) closeButton->gameObject()->SetActive(false);
  // Enabling again restarts the wait, so an older routine can't bring the button back before the
  // full delay has passed.
  StopCoroutine(reveal_);
  reveal_ = StartCoroutine(RevealClose());
}

Engine::Routine MoreGameFullManager::RevealClose() {
  co_await Engine::WaitForSeconds{kCloseDelaySeconds};
  if (closeButton) closeButton->gameObject()->SetActive(true);
}

void MoreGameFullManager::ShowMoregame(std::shared_ptr<const Engine::UI::Texture> image,
                                       std::function<void(bool)> callback, bool forceFirstTime, bool isPortrait) {
  // The close button's wait counts game time, so at scale 0 it would not end; a forced showing
  // sets the scale to 1.
  if (forceFirstTime) Engine::Time::SetTimeScale(1);
  callback_ = std::move(callback);
  // Both conditions must hold: on a 1920x1080 screen a portrait request still uses the landscape
  // content, while a square screen counts as upright. The other content is hidden, so a repeated
  // call doesn't leave both showing.
  if (isPortrait && Engine::Screen::height() >= Engine::Screen::width()) {
    Hide(landscapeContent);
    Show(portraitContent, image);
  } else {
    Hide(portraitContent);
    Show(landscapeContent, image);
  }
}

void MoreGameFullManager::OnClose() {
  // The callback is taken out before it is called, so if it leads back into OnClose there is
  // nothing to call a second time. The explicit null is needed because a moved-from std::function
  // has an unspecified state.
  auto callback = std::move(callback_);
  callback_ = nullptr;
  if (callback) callback(true);
  Engine::Destroy(gameObject());
}

void MoreGameFullManager::OnDownload() {
  if (auto* manager = MoregameManager::Instance()) manager->OnClick(this);
}

void BuildMoreGameFull(Engine::GameObject& root) {
  using namespace Thrumbo::Kit;
  root.AddComponent<Engine::UI::RectTransform>()->Stretch();
  Panel(&root, {.name = "Cover", .color = Color{0, 0, 0, 0.85f}, .stretch = true});
  Engine::UI::Image* landscape = Icon(
      &root, {.name = "LandscapeContent", .color = Color::White(), .raycast = true, .at = {0, 60}, .box = {1440, 810}});
  Engine::UI::Image* portrait = Icon(
      &root, {.name = "PortraitContent", .color = Color::White(), .raycast = true, .at = {0, 60}, .box = {500, 890}});
  Engine::UI::Button* download = Button(&root, {.name = "DownloadButton",
                                                .text = "Download",
                                                .color = kGreen,
                                                .rounded = true,
                                                .anchor = {0.5f, 0},
                                                .at = {0, 85},
                                                .box = {420, 110}});
  Engine::UI::Button* close = Button(&root, {.name = "CloseButton",
                                             .text = "X",
                                             .color = kRed,
                                             .rounded = true,
                                             .textSize = 48,
                                             .anchor = {1, 1},
                                             .at = {-90, -90},
                                             .box = {100, 100}});
  auto* full = root.AddComponent<MoreGameFullManager>();
  full->landscapeContent = landscape;
  full->portraitContent = portrait;
  full->downloadButton = download;
  full->closeButton = close;
  // The template starts with just the landscape content active; ShowMoregame settles which one
  // stays.
  portrait->gameObject()->SetActive(false);
}

}  // namespace Korvel::MoreGames
