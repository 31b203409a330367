#pragma once
// MoreGameFullManager — the full-screen promotion of the featured game (made from MoregameManager's template).
//
//   ShowMoregame(image, callback, force, portrait)   shows the picture in the portrait content when asked and
//                        the screen is upright, else in the landscape content; forced: game time runs (scale 1)
//   close button         appears 3 s after the promotion shows; calls back true and destroys the promotion
//   download button      opens the game through MoregameManager::OnClick
#include <functional>
#include <memory>

#include "MoreGames/MoregameInfor.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Routine.h"

namespace Engine::UI {
class Button;
class Image;
class Texture;
}  // namespace Engine::UI

namespace Korvel::MoreGames {

class MoreGameFullManager : public Engine::Component {
 public:
  static constexpr float kCloseDelaySeconds = 3.0f;

  MoregameInfor item;
  Engine::Ref<Engine::UI::Button> closeButton;
  Engine::Ref<Engine::UI::Button> downloadButton;
  Engine::Ref<Engine::UI::Image> landscapeContent;
  Engine::Ref<Engine::UI::Image> portraitContent;

  void ShowMoregame(std::shared_ptr<const Engine::UI::Texture> image, std::function<void(bool)> callback,
                    bool forceFirstTime, bool isPortrait);
  void OnClose();
  void OnDownload();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Routine RevealClose();
  std::function<void(bool)> callback_;
  Engine::Coroutine reveal_;
};

// The template the manager copies: a dim cover, both contents, the close and download buttons.
void BuildMoreGameFull(Engine::GameObject& root);

}  // namespace Korvel::MoreGames
